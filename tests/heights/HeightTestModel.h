#pragma once
// Builders of survey objects for the height tests (points, height tasks, levelling lines
// entered as a user types the section rows), a report sink that keeps every AddText item, a
// prompt that keeps the icons, and the comparison with expected statement files.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/ControlPoint.h"
#include "model/HeightTask.h"
#include "model/SurveyObject.h"
#include "report/ReportSink.h"
#include "report/ReportText.h"
#include "support/RecordingPrompt.h"
#include "support/TestData.h"

namespace height_test {

inline constexpr uint32_t kInitial = point_flags::kInitial;
inline constexpr uint32_t kHeightGiven = point_flags::kHeightGiven;

inline CControlPoint* AddPoint(CSurveyObject& object, const std::string& name, double h, uint32_t flags = 0) {
    CControlPoint* point = object.m_Points.Lookup(name, true);
    point->m_dH = h;
    point->m_nFlags = flags;
    return point;
}

inline CHeightTask& AddTask(CSurveyObject& object, const std::string& name = "", uint16_t state = 0) {
    auto task = std::make_unique<CHeightTask>();
    task->m_strName = name;
    task->m_nTaskFlag = state;
    return *object.m_HeightTasks.Add(std::move(task));
}

struct CRow {
    std::string m_strPoint;
    double m_dDiff = 0.0;    // millimetres
    double m_dLength = 1.0;  // km or set-ups
};

inline CHeightLine& AddLine(CHeightTask& task, std::initializer_list<CRow> rows, double m = 1.0,
                            bool switchedOff = false) {
    auto line = std::make_unique<CHeightLine>();
    line->m_dWeight = m;
    for (const CRow& row : rows) {
        CHeightSection section;
        section.m_strPoint = row.m_strPoint;
        section.m_dHeightDiff = row.m_dDiff;
        section.m_dLength = row.m_dLength;
        line->m_Sections.push_back(section);
    }
    CHeightLine* added = task.m_Lines.Add(std::move(line));
    if (switchedOff) added->m_nState |= 0x0001;
    return *added;
}

inline double H(const CSurveyObject& object, const std::string& name) {
    return object.m_Points.Find(name)->m_dH;
}
inline uint32_t Flags(const CSurveyObject& object, const std::string& name) {
    return object.m_Points.Find(name)->m_nFlags;
}

// Keeps the items exactly as passed, the lines they make, and the calls of the other members.
class CRecordingSink : public CReportSink {
public:
    void Clear() override {
        m_Items.clear();
        m_Lines.Clear();
        ++m_nClears;
    }
    void AddText(const std::string& text) override {
        m_Items.push_back(text);
        m_Lines.AddText(text);
    }
    void Refresh() override { ++m_nRefreshes; }
    void Show() override { ++m_nShows; }

    std::vector<std::string> m_Items;
    CReportText m_Lines;
    int m_nClears = 0;
    int m_nRefreshes = 0;
    int m_nShows = 0;
};

class CIconPrompt : public CRecordingPrompt {
public:
    EPromptAnswer Ask(const std::string& text, const std::string& caption, EPromptButtons buttons,
                      EPromptIcon icon) override {
        m_Icons.push_back(icon);
        return CRecordingPrompt::Ask(text, caption, buttons, icon);
    }
    void Inform(const std::string& text, const std::string& caption, EPromptIcon icon) override {
        m_Icons.push_back(icon);
        CRecordingPrompt::Inform(text, caption, icon);
    }
    std::vector<EPromptIcon> m_Icons;
};

inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream stream(text);
    while (std::getline(stream, line)) lines.push_back(line);
    return lines;
}

inline std::string ReadTextFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// The whole text against tests/data/heights/<name>/expected.txt: any difference, length
// included, fails and names the first differing line.
inline ::testing::AssertionResult MatchesExpectedFile(const std::string& actual, const std::string& name) {
    const std::string path = TestDataPath("heights/" + name + "/expected.txt");
    std::ifstream probe(path, std::ios::binary);
    if (!probe) return ::testing::AssertionFailure() << "missing expected file " << path;
    const std::string expected = ReadTextFile(path);
    if (expected == actual) return ::testing::AssertionSuccess();
    const std::vector<std::string> want = SplitLines(expected);
    const std::vector<std::string> got = SplitLines(actual);
    for (size_t i = 0; i < want.size() || i < got.size(); ++i) {
        const std::string* w = i < want.size() ? &want[i] : nullptr;
        const std::string* g = i < got.size() ? &got[i] : nullptr;
        if (w != nullptr && g != nullptr && *w == *g) continue;
        return ::testing::AssertionFailure()
               << name << ": first difference at line " << (i + 1) << "\n  expected: "
               << (w != nullptr ? "[" + *w + "]" : "(end of file)") << "\n  actual:   "
               << (g != nullptr ? "[" + *g + "]" : "(end of text)") << "\n(" << want.size() << " lines expected, "
               << got.size() << " written)";
    }
    return ::testing::AssertionFailure() << name << ": the texts differ only in their line ends";
}

}  // namespace height_test
