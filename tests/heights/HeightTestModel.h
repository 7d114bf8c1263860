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
#include "model/records/HeightTask.h"
#include "model/SurveyObject.h"
#include "report/ReportSink.h"
#include "report/ReportText.h"
#include "support/GoldenText.h"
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

using CIconPrompt = CRecordingPrompt;

// The whole text against tests/data/heights/<name>/expected.txt.
inline ::testing::AssertionResult MatchesExpectedFile(const std::string& actual, const std::string& name) {
    return MatchesGoldenFile(actual, "heights/" + name + "/expected.txt", name);
}

}  // namespace height_test
