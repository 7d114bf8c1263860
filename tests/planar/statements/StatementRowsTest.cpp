// Rows of the statement of adjusted measurements: which pairs of directions make angles, the
// small-angle rule, the reduction of direction-angle corrections and the sign of corrections.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/settings/ObjectSettings.h"
#include "planar/statements/PlanStatements.h"
#include "planar/StatementTestSupport.h"

using namespace statement_test;

namespace {

// Coordinate decimals are left at the CObjectSettings default; the measurement statement is
// checked only for angle and linear values.
CObjectSettings Settings(uint16_t angleFormat, uint16_t angleDecimals = 1, uint16_t linearDecimals = 3) {
    CObjectSettings settings;
    settings.m_nAngleFormat = angleFormat;
    settings.m_nAngleDecimals = angleDecimals;
    settings.m_nLinearDecimals = linearDecimals;
    return settings;
}

// The rows of one section: the lines between the third and fourth rule from its start.
std::vector<std::string> SectionRows(const std::vector<std::string>& lines, const std::string& title) {
    // Rows are the lines after the second rule below the title and before the third, so header
    // lines are skipped.
    std::vector<std::string> rows;
    size_t i = 0;
    while (i < lines.size() && lines[i] != title) ++i;
    int rules = 0;
    // The ++i steps past the title. If the title is missing, i ends beyond the size, the loop
    // never runs and the result is empty.
    for (++i; i < lines.size(); ++i) {
        if (!lines[i].empty() && lines[i][0] == '+') {
            if (++rules == 3) break;
            continue;
        }
        if (rules == 2) rows.push_back(lines[i]);
    }
    return rows;
}

std::vector<std::string> MeasurementRows(const CPlanNetwork& network, const CObjectSettings& settings,
                                         const std::string& title) {
    CReportText report;
    WriteMeasurementStatement(network, report, settings);
    return SectionRows(report.GetLines(), title);
}

// A station "S" at the origin with k directions to "T1".."Tk" at 0°, 60°, 120°, ...
struct CDirectionCountCase {
    size_t m_nDirections;
    std::vector<std::string> m_Pairs;  // "back>fore" of each row
};

void PrintTo(const CDirectionCountCase& c, std::ostream* os) { *os << c.m_nDirections << " directions"; }

class StatementAngleRows : public ::testing::TestWithParam<CDirectionCountCase> {};

// Each target lies 100 m away on the direction measured to it, so every measured angle equals the
// adjusted one.
TEST_P(StatementAngleRows, ConsecutivePairsAndTheClosingPairWithMoreThanTwoDirections) {
    const CDirectionCountCase& c = GetParam();
    CTestNetwork net;
    net.AddCatalogPoint("S", 0.0, 0.0, point_flags::kInitial);
    CNetStation* station = net.Net().AddStation(net.P("S"), 5.0);
    for (size_t k = 0; k < c.m_nDirections; ++k) {
        const std::string name = "T" + std::to_string(k + 1);
        const double direction = Radians(static_cast<int32_t>(60 * k), 0, 0);
        const CPlanePoint target = PolarPoint(0.0, 0.0, direction, 100.0);
        net.AddCatalogPoint(name, target.m_dX, target.m_dY, 0);
        net.Net().AddDirection(station, net.P(name), direction);
    }
    std::vector<std::string> pairs;
    for (const std::string& row : MeasurementRows(net.Net(), Settings(1), "Горизонтальные Углы:")) {
        // The station column must hold S. Names are right-aligned in 10-character fields, so the
        // last two characters of columns 2–11 and 28–37 are the back and fore names, such as "T1".
        ASSERT_EQ(row.substr(12, 15), " |          S |") << row;
        pairs.push_back(row.substr(2, 10).substr(8) + ">" + row.substr(28, 10).substr(8));
        // Directions at the true angles: every correction is zero.
        EXPECT_NEAR(std::stod(row.substr(56, 10)), 0.0, 0.05) << row;
    }
    EXPECT_EQ(pairs, c.m_Pairs);
}

// Zero or one direction gives no angle, and two give a single angle. From three on, a closing pair
// from the last direction back to the first is added after the consecutive pairs.
INSTANTIATE_TEST_SUITE_P(Cases, StatementAngleRows,
                         ::testing::Values(CDirectionCountCase{0, {}}, CDirectionCountCase{1, {}},
                                           CDirectionCountCase{2, {"T1>T2"}},
                                           CDirectionCountCase{3, {"T1>T2", "T2>T3", "T3>T1"}},
                                           CDirectionCountCase{4, {"T1>T2", "T2>T3", "T3>T4", "T4>T1"}}));

// Station "S" at the origin, back "T" at 10° and fore "F" 2" to the left of it, both 500 m away;
// the measured angle is 0°00'30".
struct CSmallAngleCase {
    const char* m_pszWhat;
    double m_dThreshold;  // radians
    const char* m_pszRow;
};

void PrintTo(const CSmallAngleCase& c, std::ostream* os) { *os << c.m_pszWhat; }

class StatementSmallAngleRow : public ::testing::TestWithParam<CSmallAngleCase> {};

// Clockwise from T to F the adjusted angle is -2", printed as 359°59'58". When the measured 30" is
// within the threshold, the correction is the plain difference -2 - 30 = -32". Otherwise the full
// turn is used: 1296000 - 2 - 30 = 1295968".
TEST_P(StatementSmallAngleRow, UpToTheThresholdTheAngleIsThePlainDifference) {
    CTestNetwork net;
    net.AddCatalogPoint("S", 0.0, 0.0, point_flags::kInitial);
    const CPlanePoint back = PolarPoint(0.0, 0.0, Radians(10, 0, 0), 500.0);
    const CPlanePoint fore = PolarPoint(0.0, 0.0, Radians(10, 0, 0) - 2 * kRadPerSecond, 500.0);
    net.AddCatalogPoint("T", back.m_dX, back.m_dY, point_flags::kInitial);
    net.AddCatalogPoint("F", fore.m_dX, fore.m_dY, 0);
    net.Net().AddAngle(net.P("T"), net.P("S"), net.P("F"), Radians(0, 0, 30), 5.0);
    // The threshold is set on the network after the angle is added and before the statement is
    // written.
    net.Net().m_dSmallAngle = GetParam().m_dThreshold;
    const std::vector<std::string> rows = MeasurementRows(net.Net(), Settings(1), "Горизонтальные Углы:");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], GetParam().m_pszRow);
}

const CSmallAngleCase kSmallAngles[] = {
    {"one minute", Radians(0, 1, 0),
     "|          T |          S |          F |   0  0  30.0 |      -32.0 | 359 59  58.0 |"},
    {"equal to the angle", Radians(0, 0, 30),
     "|          T |          S |          F |   0  0  30.0 |      -32.0 | 359 59  58.0 |"},
    // Above the threshold the clockwise angle is taken: nearly a full turn.
    {"below the angle", Radians(0, 0, 20),
     "|          T |          S |          F |   0  0  30.0 |  1295968.0 | 359 59  58.0 |"},
};

INSTANTIATE_TEST_SUITE_P(Cases, StatementSmallAngleRow, ::testing::ValuesIn(kSmallAngles));

// "A" at the origin, "B" 1000 m away in the adjusted direction; the direction angle measured.
struct CAzimuthCase {
    const char* m_pszWhat;
    double m_dAdjusted;
    double m_dMeasured;
    uint16_t m_nAngleFormat;
    const char* m_pszRow;
};

void PrintTo(const CAzimuthCase& c, std::ostream* os) { *os << c.m_pszWhat; }

class StatementAzimuthRow : public ::testing::TestWithParam<CAzimuthCase> {};

// The correction is adjusted minus measured, reduced into half a turn either way. Across north,
// 0°00'05" - 359°59'50" gives +15", not nearly a full negative turn. In minute mode, -12.4" is
// -0.2067', which prints as -0.2.
TEST_P(StatementAzimuthRow, CorrectionIsReducedIntoHalfATurnEachWay) {
    const CAzimuthCase& c = GetParam();
    CTestNetwork net;
    net.AddCatalogPoint("A", 0.0, 0.0, point_flags::kInitial);
    const CPlanePoint b = PolarPoint(0.0, 0.0, c.m_dAdjusted, 1000.0);
    net.AddCatalogPoint("B", b.m_dX, b.m_dY, 0);
    net.Net().AddDirectionAngle(net.P("A"), net.P("B"), c.m_dMeasured, 10.0);
    const std::vector<std::string> rows =
        MeasurementRows(net.Net(), Settings(c.m_nAngleFormat), "Дирекционные углы:");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], c.m_pszRow);
}

const CAzimuthCase kAzimuths[] = {
    {"across north forward", Radians(0, 0, 5), Radians(359, 59, 50), 1,
     "|          A |          B | 359 59  50.0 |       15.0 |   0  0   5.0 |"},
    {"across north backward", Radians(359, 59, 50), Radians(0, 0, 5), 1,
     "|          A |          B |   0  0   5.0 |      -15.0 | 359 59  50.0 |"},
    {"seconds", Radians(45, 30, 36), Radians(45, 30, 48.4), 1,
     "|          A |          B |  45 30  48.4 |      -12.4 |  45 30  36.0 |"},
    {"minutes", Radians(45, 30, 36), Radians(45, 30, 48.4), 0,
     "|          A |          B |  45  30.8    |       -0.2 |  45  30.6    |"},
    {"a whole minute", Radians(180, 0, 0), Radians(179, 59, 0), 0,
     "|          A |          B | 179  59.0    |        1.0 | 180   0.0    |"},
};

INSTANTIATE_TEST_SUITE_P(Cases, StatementAzimuthRow, ::testing::ValuesIn(kAzimuths));

// Дальний lies 100.012 m from A, so the correction is +0.012. Ближний at (60, 80) lies exactly 100
// m away, so the measured 100.0304 gets -0.0304, printed as -0.030.
TEST(StatementDistanceRow, CorrectionIsAdjustedMinusMeasured) {
    CTestNetwork net;
    net.AddCatalogPoint("A", 0.0, 0.0, point_flags::kInitial);
    net.AddCatalogPoint("Дальний", 0.0, 100.012, 0);
    net.AddCatalogPoint("Ближний", 60.0, 80.0, 0);
    net.Net().AddDistance(net.P("A"), net.P("Дальний"), 100.000, 0.01);
    net.Net().AddDistance(net.P("Ближний"), net.P("A"), 100.0304, 0.01);
    std::vector<std::string> rows = MeasurementRows(net.Net(), Settings(1), "Расстояния:");
    // The order of the distance rows is not pinned, so both sides are sorted before comparing.
    std::sort(rows.begin(), rows.end());
    const std::vector<std::string> expected = {
        "|          A |    Дальний |      100.000 |      0.012 |      100.012 |",
        "|    Ближний |          A |      100.030 |     -0.030 |      100.000 |",
    };
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(rows, sorted);
    // With one linear decimal, 100.000, 0.012 and 100.012 print as 100.0, 0.0 and 100.0.
    rows = MeasurementRows(net.Net(), Settings(1, 1, 1), "Расстояния:");
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        "|          A |    Дальний |        100.0 |        0.0 |        100.0 |"),
              rows.end());
}

}  // namespace
