// The survey statements against golden files, and the box geometry of every statement line:
// rules and rows as wide as the box, and the column separators of each row under those of the
// head, counted in characters (the names are Cyrillic).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "model/settings/ObjectSettings.h"
#include "report/ReportText.h"
#include "support/TestData.h"
#include "survey/PerpStatement.h"
#include "survey/PerpSurvey.h"
#include "survey/PolarSurvey.h"
#include "survey/TacheometricStatement.h"
#include "SurveyTestSupport.h"

using namespace survey_test;

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// Positions (in characters) of the '|' of a line.
std::vector<size_t> Bars(const std::string& line) {
    std::vector<size_t> bars;
    size_t chars = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if ((c & 0xC0) == 0x80) continue;
        if (c == '|') bars.push_back(chars);
        ++chars;
    }
    return bars;
}

// Box lines as wide as the rule above them; row separators under the head's last line.
void CheckBoxGeometry(const std::vector<std::string>& lines) {
    size_t width = 0;
    std::vector<size_t> columns;
    bool inRows = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty() || (line[0] != '+' && line[0] != '|')) {
            width = 0;
            inRows = false;
            continue;
        }
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + line);
        if (line[0] == '+') {
            if (width == 0) width = Utf8Length(line);
            else inRows = !columns.empty();
            EXPECT_EQ(line.find_first_not_of('-', 1), line.size() - 1);
        } else {
            ASSERT_NE(width, 0u) << "a box line without a rule above it";
            if (inRows) EXPECT_EQ(Bars(line), columns) << "row out of the head's columns";
            else columns = Bars(line);
        }
        EXPECT_EQ(Utf8Length(line), width);
    }
}

void CompareWithGolden(const CReportText& report, const std::string& name) {
    const std::string path = TestDataPath("survey/" + name + "/expected.txt");
    // A new case's file is written on request, then read line by line against the formats
    // before it is kept.
    if (std::getenv("TAV_WRITE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << report.JoinedLines();
    }
    const std::vector<std::string> expected = ReadLines(path);
    const std::vector<std::string>& actual = report.GetLines();
    ASSERT_FALSE(expected.empty()) << "missing golden file " << path;
    for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual[i], expected[i]) << name << ": first difference at line " << (i + 1);
    ASSERT_EQ(actual.size(), expected.size()) << name << ": line count";
    CheckBoxGeometry(actual);
}

CPerpTask PerpTask() {
    CPerpTask task;
    task.m_strStart = "Репер-1";
    task.m_strEnd = "B2";
    task.m_dStartX = 5000.0;
    task.m_dStartY = 3000.0;
    task.m_dEndX = 5060.0;
    task.m_dEndY = 3080.0;
    auto add = [&](const char* name, double sb, double sp, double h) {
        CPerpPoint p;
        p.m_strName = name;
        p.m_dSb = sb;
        p.m_dSp = sp;
        p.m_dH = h;
        task.m_Points.push_back(p);
    };
    add("угол дома", 12.5, 3.2, 101.25);
    add("K7", -4.0, -2.75, 0.0);
    add("Опора", 0.0, 0.0, 99.9);
    CPerpPoint xy;
    xy.m_strName = "колодец";
    xy.m_nFormat = perp_format::kXY;
    xy.m_dX = 5020.0;
    xy.m_dY = 3010.0;
    task.m_Points.push_back(xy);
    return task;
}

TEST(PerpStatement, Golden) {
    CPerpTask task = PerpTask();
    CReportText report;
    WriteStatement(task, report);
    CompareWithGolden(report, "perp_statement");
    EXPECT_EQ(report.GetLines()[0], " Ведомость обработки съемки методом перпендикуляров");
    EXPECT_EQ(report.GetLines()[1], " Начальная точка базиса: Репер-1     X=5000.000 м.    Y=3000.000 м.");
}

TEST(PerpStatement, EmptyTaskHasNoClosingRule) {
    CPerpTask task = PerpTask();
    task.m_Points.clear();
    CReportText report;
    WriteStatement(task, report);
    // Title, two base lines, direction, length, and the eleven lines of the head.
    EXPECT_EQ(report.GetLines().size(), 16u);
}

TEST(PerpStatement, SecondsAreCutNotRounded) {
    CPerpTask task = PerpTask();
    task.m_Points.resize(1);
    task.m_Points[0].m_nFormat = 3;  // printed as stored
    task.m_Points[0].m_angA = Dms(12, 30, 59.9);
    CReportText report;
    WriteStatement(task, report);
    EXPECT_NE(report.GetLines()[16].find("|  12 | 30 | 59 |"), std::string::npos) << report.GetLines()[16];
}

CPolarStation Station() {
    CPolarStation station;
    station.m_strName = "Ст-1";
    station.m_dX = 1000.0;
    station.m_dY = 2000.0;
    station.m_dH = 150.0;
    station.m_nFlags = CPolarStation::kStationHasHeight;
    station.m_nFormat = polar_format::kVLRB;
    SetInstrumentHeight(station, 1.45, false);
    station.m_dZeroPlace = 1.5;
    station.m_dRangeCoef = 100.0;
    station.m_Orientations.push_back({"Север", 1100.0, 2000.0, Dms(330, 0, 0)});
    station.m_Orientations.push_back({"Восток", 1000.0, 2100.0, Dms(60, 0, 20)});
    CPolarReading r;
    r.m_strName = "угол забора";
    r.m_nFormat = polar_format::kVLRB;
    r.m_dV = 1.5;
    r.m_dL = 0.524;
    r.m_angR = Dms(12, 30, 30);
    r.m_angB = Dms(1, 15, 0);
    station.m_Readings.push_back(r);
    r.m_strName = "K15";
    r.m_nFormat = polar_format::kVDRB;
    r.m_dD = 0.4826;
    r.m_dL = 0.0;
    r.m_angR = Dms(200, 5, 59.9);
    r.m_angB = Dms(358, 40, 0);
    station.m_Readings.push_back(r);
    ComputeStation(station);
    return station;
}

// A reading on top of the station ("X Y K"): S = 0, so its direction angle and its circle
// reading are 0 / 0.
void AddReadingOnTheStation(CPolarStation& station) {
    CPolarReading onStation;
    onStation.m_strName = "на станции";
    onStation.m_nFormat = polar_format::kXY;
    onStation.m_dX = station.m_dX;
    onStation.m_dY = station.m_dY;
    station.m_Readings.push_back(onStation);
    ComputeStation(station);
}

struct CTacheometricCase {
    const char* m_szName;
    uint16_t m_nAngleFormat;
    uint16_t m_nAngleDecimals;
    uint16_t m_nLinearDecimals;
    uint16_t m_nCoordDecimals;
    std::function<void(CPolarStation&)> m_Change;
};

class TacheometricStatement : public ::testing::TestWithParam<CTacheometricCase> {};

TEST_P(TacheometricStatement, Golden) {
    const CTacheometricCase& c = GetParam();
    CObjectSettings settings;
    settings.m_nAngleFormat = c.m_nAngleFormat;
    settings.m_nAngleDecimals = c.m_nAngleDecimals;
    settings.m_nLinearDecimals = c.m_nLinearDecimals;
    settings.m_nCoordDecimals = c.m_nCoordDecimals;
    CPolarStation station = Station();
    if (c.m_Change) c.m_Change(station);
    CReportText report;
    WriteStatement(station, settings, report);
    CompareWithGolden(report, c.m_szName);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TacheometricStatement,
    ::testing::Values(
        // Degrees and decimal minutes; two orientations give the largest error line.
        CTacheometricCase{"tacheo_minutes", 0, 1, 3, 3, nullptr},
        // Degrees, minutes and whole seconds; a tacheometer with one orientation record.
        CTacheometricCase{"tacheo_seconds", 1, 1, 2, 2,
                          [](CPolarStation& s) {
                              s.m_nLineMode = 2;
                              s.m_Orientations.resize(1);
                              s.m_nFlags = 0;
                          }},
        // A reading without a direction: its A and R cells are left empty in both angle forms,
        // not shown as a believable 0 deg and circle reading.
        CTacheometricCase{"tacheo_undefined", 1, 1, 3, 3, AddReadingOnTheStation},
        CTacheometricCase{"tacheo_undefined_minutes", 0, 2, 3, 3, AddReadingOnTheStation},
        // No orientation, no readings, an unknown line mode: no instrument line.
        CTacheometricCase{"tacheo_bare", 0, 2, 1, 4,
                          [](CPolarStation& s) {
                              s.m_nLineMode = 3;
                              s.m_Orientations.clear();
                              s.m_Readings.clear();
                          }}),
    [](const auto& info) { return std::string(info.param.m_szName); });

TEST(TacheometricStatementRows, DistanceColumnFollowsTheFormat) {
    CObjectSettings settings;
    CPolarStation station = Station();
    station.m_Readings[0].m_dD = 777.0;  // L format: D is not shown
    station.m_Readings[1].m_dL = 888.0;  // D format: L is not shown
    CReportText report;
    WriteStatement(station, settings, report);
    const std::string joined = report.JoinedLines();
    EXPECT_NE(joined.find("|    0.524 |"), std::string::npos);
    EXPECT_NE(joined.find("|    0.483 |"), std::string::npos);
    EXPECT_EQ(joined.find("777.000"), std::string::npos);
    EXPECT_EQ(joined.find("888.000"), std::string::npos);
}

// "V L R dH K" with L = 0: B = arcsin(dH / 0) does not exist, so its cells stay empty while R
// and A, which do not depend on it, are shown.
TEST(TacheometricStatementRows, AVerticalCircleReadingThatDoesNotExistIsLeftEmpty) {
    CPolarStation station = Station();
    CPolarReading noLength;
    noLength.m_strName = "L=0";
    noLength.m_nFormat = polar_format::kVLRdH;
    noLength.m_dV = 1.5;
    noLength.m_dDH = 2.0;
    noLength.m_angR = Dms(45, 10, 0);
    station.m_Readings = {noLength};
    ComputeStation(station);
    ASSERT_FALSE(station.m_Readings[0].m_angB.IsDefined());
    const struct {
        uint16_t m_nAngleFormat;
        const char* m_szCells;  // R, the distance, V, B, dH, A
    } cases[] = {
        {1, "|  45 | 10 |  0 |    0.000 | 1.500 |     |    |    |  2.000 |  75 |  9 | 50 |"},
        {0, "|  45 |   10.0  |    0.000 | 1.500 |     |         |  2.000 |  75 |    9.8  |"},
    };
    for (const auto& c : cases) {
        CObjectSettings settings;
        settings.m_nAngleFormat = c.m_nAngleFormat;
        CReportText report;
        WriteStatement(station, settings, report);
        const std::vector<std::string>& lines = report.GetLines();
        ASSERT_GE(lines.size(), 2u);
        const std::string& row = lines[lines.size() - 2];
        EXPECT_EQ(row.rfind("| L=0        ", 0), 0u) << row;
        EXPECT_NE(row.find(c.m_szCells), std::string::npos) << row;
    }
}

TEST(TacheometricStatementRows, SeveralStationsFollowOneAnother) {
    CObjectSettings settings;
    CReportText one, three;
    CPolarStation station = Station();
    WriteStatement(station, settings, one);
    for (int i = 0; i < 3; ++i) WriteStatement(station, settings, three);
    EXPECT_EQ(three.GetLines().size(), 3 * one.GetLines().size());
}

}  // namespace
