#pragma once
// Helpers of the project computation tests: catalogues filled directly, a sink that keeps the
// items as given and the lines they make, angle checks, and the comparison of a report with
// its expected file under tests/data/project/<case>/expected.txt.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/angles/AngleValue.h"
#include "core/text/Format.h"
#include "core/angles/PlaneGeometry.h"
#include "model/PointCatalog.h"
#include "report/ReportSink.h"
#include "report/ReportText.h"
#include "support/GoldenText.h"
#include "support/TestData.h"

namespace project_test {

inline CControlPoint* AddPoint(CPointCatalog& catalog, const std::string& name, double x, double y,
                               uint32_t flags = point_flags::kInitial) {
    CControlPoint* point = catalog.Lookup(name, true);
    point->m_dX = x;
    point->m_dY = y;
    point->m_nFlags = flags;
    return point;
}

inline CControlPoint MakePoint(double x, double y) {
    CControlPoint point("P");
    point.m_dX = x;
    point.m_dY = y;
    return point;
}

struct CDms {
    int32_t m_nDegrees;
    int32_t m_nMinutes;
    int32_t m_nSeconds;  // whole seconds, as statements print them
};

// Degrees, minutes and whole seconds of the angle equal the expected ones.
inline ::testing::AssertionResult HasDms(const CAngleValue& angle, CDms expected) {
    const int32_t seconds = static_cast<int32_t>(angle.m_dSeconds);
    if (angle.m_nDegrees == expected.m_nDegrees && angle.m_nMinutes == expected.m_nMinutes &&
        seconds == expected.m_nSeconds)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "angle " << angle.m_nDegrees << " " << angle.m_nMinutes << " "
                                         << angle.m_dSeconds << ", expected " << expected.m_nDegrees << " "
                                         << expected.m_nMinutes << " " << expected.m_nSeconds;
}

class CRecordingSink : public CReportSink {
public:
    void Clear() override {
        m_Items.clear();
        m_Lines.Clear();
        m_Calls.push_back("Clear");
    }
    void AddText(const std::string& text) override {
        m_Items.push_back(text);
        m_Lines.AddText(text);
    }
    void Refresh() override { m_Calls.push_back("Refresh"); }
    void Show() override { m_Calls.push_back("Show"); }

    std::vector<std::string> m_Items;
    std::vector<std::string> m_Calls;
    CReportText m_Lines;
};

// Every line of a box ("+..." or "|...") is as wide, in characters, as the box's first rule.
inline ::testing::AssertionResult BoxLinesAligned(const std::vector<std::string>& lines) {
    size_t width = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty() || (line[0] != '+' && line[0] != '|')) {
            width = 0;
            continue;
        }
        if (width == 0) width = Utf8Length(line);
        if (Utf8Length(line) != width)
            return ::testing::AssertionFailure() << "line " << (i + 1) << " has " << Utf8Length(line)
                                                 << " characters, the box " << width << ": [" << line << "]";
    }
    return ::testing::AssertionSuccess();
}

// The whole text against tests/data/project/<name>/expected.txt.
inline ::testing::AssertionResult MatchesExpectedFile(const std::string& actual, const std::string& name) {
    return MatchesGoldenFile(actual, "project/" + name + "/expected.txt", name);
}

}  // namespace project_test
