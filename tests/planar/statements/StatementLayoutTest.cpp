// Every line inside a statement box is exactly as wide as the box's rule, counted in
// characters, whatever the script and length of the point names (as long as they fit their
// fields) and whatever the angle mode and decimals.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "model/settings/ObjectSettings.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/statements/PlanStatements.h"
#include "planar/StatementTestSupport.h"

using namespace statement_test;

namespace {

// Checks the lines of one or more statements: a rule sets the width of the box that follows;
// every line starting with "|" must have that width, except the spacer line ("|" and 38 blanks)
// that closes each point of the coordinate statement. Returns the number of box lines checked.
size_t CheckBoxes(const std::vector<std::string>& lines, const std::vector<size_t>& ruleWidths,
                  const std::string& what) {
    const std::string spacer = "|" + std::string(38, ' ');
    size_t width = 0;
    size_t checked = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        if (line[0] == '+') {
            width = Utf8Length(line);
            EXPECT_NE(std::find(ruleWidths.begin(), ruleWidths.end(), width), ruleWidths.end())
                << what << " line " << i + 1 << ": unexpected rule [" << line << "]";
            continue;
        }
        if (line[0] != '|') continue;
        if (line == spacer && ruleWidths.front() == 82) continue;
        EXPECT_NE(width, 0u) << what << " line " << i + 1 << " before any rule";
        EXPECT_EQ(Utf8Length(line), width) << what << " line " << i + 1 << ": [" << line << "]";
        ++checked;
    }
    return checked;
}

struct CScript {
    const char* m_pszName;
    const char* m_Letters[4];  // one letter per point, so names of one letter still differ
};

const CScript kScripts[] = {
    {"latin", {"W", "Q", "M", "Z"}},
    {"cyrillic", {"Ж", "Щ", "Ё", "ы"}},
};

std::string Repeat(const char* letter, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += letter;
    return text;
}

// Initial P0 and P1, determined P2 and P3; a station at P2 with three directions (closing
// pair), an angle at P3, direction angles and distances on every kind of side.
std::unique_ptr<CTestNetwork> NamedNetwork(const CScript& script, size_t length, std::string names[4]) {
    for (int k = 0; k < 4; ++k) names[k] = Repeat(script.m_Letters[k], length);
    auto net = std::make_unique<CTestNetwork>();
    net->AddCatalogPoint(names[0], 6012.345, 4020.11, point_flags::kInitial);
    net->AddCatalogPoint(names[1], 6480.902, 4377.458, point_flags::kInitial);
    net->AddCatalogPoint(names[2], 6230.517, 4412.844, point_flags::kComputed);
    net->AddCatalogPoint(names[3], 6402.016, 4650.771, 0);
    CNetPoint* p[4];
    for (int k = 0; k < 4; ++k) p[k] = net->P(names[k]);
    CPlanNetwork& network = net->Net();
    CNetStation* station = network.AddStation(p[2], 5.0);
    network.AddDirection(station, p[0], 0.0);
    network.AddDirection(station, p[3], Radians(173, 16, 12));
    network.AddDirection(station, p[1], Radians(111, 0, 32));
    network.AddAngle(p[1], p[3], p[2], Radians(308, 7, 1.5), 5.0);
    network.AddDirectionAngle(p[0], p[1], Radians(37, 19, 50), 10.0);
    network.AddDirectionAngle(p[1], p[3], Radians(106, 6, 3), 10.0);
    network.AddDistance(p[0], p[2], 449.25, 0.01);
    network.AddDistance(p[2], p[3], 293.301, 0.01);
    return net;
}

struct CLayoutSettings {
    uint16_t m_nAngleFormat;
    uint16_t m_nAngleDecimals;
    uint16_t m_nLinearDecimals;
    uint16_t m_nCoordDecimals;
};

const CLayoutSettings kLayoutSettings[] = {
    {0, 1, 3, 3}, {1, 1, 3, 3}, {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 2, 4, 4}, {1, 2, 4, 4},
};

CObjectSettings ToSettings(const CLayoutSettings& layout) {
    CObjectSettings settings;
    settings.m_nAngleFormat = layout.m_nAngleFormat;
    settings.m_nAngleDecimals = layout.m_nAngleDecimals;
    settings.m_nLinearDecimals = layout.m_nLinearDecimals;
    settings.m_nCoordDecimals = layout.m_nCoordDecimals;
    return settings;
}

TEST(StatementLayout, CoordinateBoxLinesHaveTheRuleWidth) {
    for (const CScript& script : kScripts)
        for (size_t length = 1; length <= 12; ++length)
            for (const CLayoutSettings& layout : kLayoutSettings) {
                std::string names[4];
                auto net = NamedNetwork(script, length, names);
                CReportText report;
                WriteCoordinateStatement(net->Net(), report, ToSettings(layout));
                const std::string what = Format("%s names of %d, mode %d, A%d L%d C%d", script.m_pszName,
                                                static_cast<int>(length), layout.m_nAngleFormat,
                                                layout.m_nAngleDecimals, layout.m_nLinearDecimals,
                                                layout.m_nCoordDecimals);
                // Two headers, and per point a line per side: 2 + (2 + 3) + (3 + 2).
                EXPECT_EQ(CheckBoxes(report.GetLines(), {82}, what), 12u) << what;
            }
}

TEST(StatementLayout, MeasurementBoxLinesHaveTheRuleWidth) {
    for (const CScript& script : kScripts)
        for (size_t length = 1; length <= 10; ++length)
            for (const CLayoutSettings& layout : kLayoutSettings) {
                std::string names[4];
                auto net = NamedNetwork(script, length, names);
                CReportText report;
                WriteMeasurementStatement(net->Net(), report, ToSettings(layout));
                const std::string what = Format("%s names of %d, mode %d, A%d L%d", script.m_pszName,
                                                static_cast<int>(length), layout.m_nAngleFormat,
                                                layout.m_nAngleDecimals, layout.m_nLinearDecimals);
                // Angles: 2 headers + 3 + 1 rows; direction angles: 2 + 2; distances: 2 + 2.
                EXPECT_EQ(CheckBoxes(report.GetLines(), {83, 70}, what), 14u) << what;
            }
}

TEST(StatementLayout, PrecisionBoxLinesHaveTheRuleWidth) {
    for (const CScript& script : kScripts)
        for (size_t length = 1; length <= 12; ++length) {
            CNetPoint points[3];
            for (int k = 0; k < 3; ++k) points[k].m_strName = Repeat(script.m_Letters[k], length);
            CPrecisionEstimate estimate;
            estimate.m_dMu = 0.987654;
            estimate.m_Rows = {
                {&points[0], &points[1], true, 0.0123, 0.0081, 0.0092, 0.0102, 44044.1, 4.6789},
                {&points[0], &points[2], false, 0.0, 0.0, 0.0, 0.0113, 25955.6, 17.25},
                {&points[1], &points[0], true, 0.0211, 0.015, 0.0148, 0.0102, 44044.1, 4.6789},
                // Ms/S of a short, precise side: beyond 100000 on nearly every real network.
                {&points[2], &points[0], true, 0.0021, 0.0015, 0.0014, 0.0003, 1234567.8, 0.4},
            };
            CReportText report;
            WritePrecisionStatement(estimate, report);
            const std::string what = Format("%s names of %d", script.m_pszName, static_cast<int>(length));
            EXPECT_EQ(CheckBoxes(report.GetLines(), {107}, what), 7u) << what;
        }
}

}  // namespace
