// Whole statements against their expected files (tests/data/planar/statements/<case>/).
//
// Each expected file was checked line by line against the statement formats when it was first
// written:
//  - coordinates_*: title, empty line, "Исходные пункты:", rule of 82, column header, rule; per
//    listed point the point part "| %12s | %9.3lf | %9.3lf " joined with its first side part
//    "| %12s | %3ld %2ld %5.1lf | %9.3lf |" (d m s) or "| %12s | %3ld %5.1lf    | %9.3lf |"
//    (d and decimal minutes), each further side on a line of "|" and 38 blanks, then the spacer
//    line "|" + 38 blanks; rule; empty line and "Определяемые пункты:"; rule, header, rule, the
//    determined points the same way; rule. Points in network table order, sides in each point's
//    side order; "Рп 9" (initial, a station without directions) has no side and is left out.
//  - measurements_*: title and "Горизонтальные Углы:" (the empty line after the title is a
//    trailing line feed and vanishes), rule of 83, the two header lines ("в сек." or "в мин."),
//    rule; one "| %10s | %10s | %10s | %s | %s | %s |" row per pair of directions: angle text
//    "%3ld %2ld %5.Alf" or "%3ld %5.Alf   " (12 characters), correction "%10.Alf" in seconds or
//    minutes; rule of 83; "Дирекционные углы:", rule of 70, two header lines, rule, one row
//    "| %10s | %10s | %s | %s | %s |" per measured direction angle in side table order; rule;
//    "Расстояния:", rule, two header lines, rule, one row
//    "| %10s | %10s | %12.Llf | %10.Llf | %12.Llf |" per measured distance; rule.
//  - precision: title (its two line feeds vanish), "Ошибка единицы веса = %lf", rule of 107,
//    the three header lines, rule, rows "| %12s | %10.3lf | %9.3lf | %9.3lf | %9.3lf | %9.3lf |
//    %12.3lf | %12s |" and short rows "|" + 51 blanks + "| %9.3lf | %9.3lf | %12.3lf | %12s |",
//    rule. The last row's T of 1000000.000 is wider than its %9.3lf column and pushes that row
//    two characters past the box, as printf does.
//  - run_head: "Объект: %s", then for each task of the range an empty line and
//    "Задача %d: name"; the empty texts add nothing.
//  - edge_*: the adjusted direction angle 45°30'36" (" 45 30  36.0" and " 45  30.6   ", twelve
//    characters), the correction -12.4" ("     -12.4" in seconds, "      -0.2" in minutes), an
//    initial point "C" without sides that is not listed.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "model/settings/ObjectSettings.h"
#include "model/SurveyObject.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/statements/PlanStatements.h"
#include "planar/StatementTestSupport.h"

using namespace statement_test;

namespace {

constexpr uint32_t kInitial = point_flags::kInitial;
constexpr uint32_t kComputed = point_flags::kComputed;

// A small survey network, its coordinates taken as the adjusted ones:
//   initial "Рп 15" (5012.345, 3020.110), "Т2" (5480.902, 3377.458), "Рп 9" (4800, 3900);
//   "101" (5230.517, 3412.844, computed mark), "Опора 7" (5402.016, 3650.771);
//   "Б" 100.012 m from "101", 2" to the left of the direction "101" -> "Т2";
//   "Ориентир" 1000 m from "Рп 15" in the direction 0°00'05".
// Measurements, in this order:
//   station "Рп 15": "Т2" 0, "101" 23°36'50";
//   station "101": "Рп 15" 0, "Опора 7" 173°16'12", "Т2" 111°00'32" (three directions: the
//     consecutive pairs and the closing pair "Т2" -> "Рп 15");
//   station "101": "Т2" 0, "Б" 0°00'30" (a small angle: the adjusted value is -2", compared by
//     the plain difference of the direction angles, so the correction is -32");
//   angle "Т2" - "Опора 7" - "101" 308°07'01.5";
//   station "Рп 9" without directions;
//   direction angle "Т2" -> "Опора 7" 106°06'03" (given from the side's second point, printed
//     from its first, "Опора 7", as 286°06'03");
//   direction angle "Рп 15" -> "Ориентир" 359°59'50" (adjusted 0°00'05": correction +15");
//   distances "Рп 15"-"101" 449.250, "101"-"Б" 100.000 (adjusted 100.012: +0.012),
//     "101"-"Опора 7" 293.301.
std::unique_ptr<CTestNetwork> SurveyNetwork() {
    auto net = std::make_unique<CTestNetwork>();
    net->AddCatalogPoint("Рп 15", 5012.345, 3020.110, kInitial);
    net->AddCatalogPoint("Т2", 5480.902, 3377.458, kInitial);
    net->AddCatalogPoint("Рп 9", 4800.0, 3900.0, kInitial);
    net->AddCatalogPoint("101", 5230.517, 3412.844, kComputed);
    net->AddCatalogPoint("Опора 7", 5402.016, 3650.771, 0);
    const double towardT2 = DirectionAngle(5230.517, 3412.844, 5480.902, 3377.458) - 2 * kRadPerSecond;
    const CPlanePoint b = PolarPoint(5230.517, 3412.844, towardT2, 100.012);
    net->AddCatalogPoint("Б", b.m_dX, b.m_dY, 0);
    const CPlanePoint mark = PolarPoint(5012.345, 3020.110, 5 * kRadPerSecond, 1000.0);
    net->AddCatalogPoint("Ориентир", mark.m_dX, mark.m_dY, 0);

    CNetPoint* rp15 = net->P("Рп 15");
    CNetPoint* t2 = net->P("Т2");
    CNetPoint* p101 = net->P("101");
    CNetPoint* op7 = net->P("Опора 7");
    CNetPoint* pb = net->P("Б");
    CNetPoint* rp9 = net->P("Рп 9");
    CNetPoint* mark7 = net->P("Ориентир");
    CPlanNetwork& network = net->Net();

    CNetStation* station = network.AddStation(rp15, 5.0);
    network.AddDirection(station, t2, 0.0);
    network.AddDirection(station, p101, Radians(23, 36, 50));
    station = network.AddStation(p101, 5.0);
    network.AddDirection(station, rp15, 0.0);
    network.AddDirection(station, op7, Radians(173, 16, 12));
    network.AddDirection(station, t2, Radians(111, 0, 32));
    station = network.AddStation(p101, 5.0);
    network.AddDirection(station, t2, 0.0);
    network.AddDirection(station, pb, Radians(0, 0, 30));
    network.AddAngle(t2, op7, p101, Radians(308, 7, 1.5), 5.0);
    network.AddStation(rp9, 5.0);
    network.AddDirectionAngle(t2, op7, Radians(106, 6, 3), 10.0);
    network.AddDirectionAngle(rp15, mark7, Radians(359, 59, 50), 10.0);
    network.AddDistance(rp15, p101, 449.250, 0.01);
    network.AddDistance(p101, pb, 100.000, 0.01);
    network.AddDistance(p101, op7, 293.301, 0.01);
    return net;
}

// Initial "A" (2000, 1000); "B" 250 m from "A" in the direction 45°30'36"; initial "C"
// (1500, 1500) with a station whose directions all went to points missing from the catalogue,
// so it has no side. Direction angle "A" -> "B" measured 45°30'48.4".
std::unique_ptr<CTestNetwork> EdgeNetwork() {
    auto net = std::make_unique<CTestNetwork>();
    net->AddCatalogPoint("A", 2000.0, 1000.0, kInitial);
    const CPlanePoint b = PolarPoint(2000.0, 1000.0, Radians(45, 30, 36), 250.0);
    net->AddCatalogPoint("B", b.m_dX, b.m_dY, 0);
    net->AddCatalogPoint("C", 1500.0, 1500.0, kInitial);
    CNetPoint* a = net->P("A");
    CNetPoint* pb = net->P("B");
    CNetPoint* c = net->P("C");
    net->Net().AddDirectionAngle(a, pb, Radians(45, 30, 48.4), 10.0);
    net->Net().AddStation(c, 5.0);
    return net;
}

CObjectSettings Settings(uint16_t angleFormat, uint16_t angleDecimals = 1, uint16_t linearDecimals = 3,
                         uint16_t coordDecimals = 3) {
    CObjectSettings settings;
    settings.m_nAngleFormat = angleFormat;
    settings.m_nAngleDecimals = angleDecimals;
    settings.m_nLinearDecimals = linearDecimals;
    settings.m_nCoordDecimals = coordDecimals;
    return settings;
}

struct CGoldenCase {
    const char* m_pszName;
    std::function<void(CReportSink&)> m_Write;
};

void PrintTo(const CGoldenCase& c, std::ostream* os) { *os << c.m_pszName; }

CPrecisionEstimate HandMadeEstimate(const CNetPoint& p101, const CNetPoint& op7, const CNetPoint& rp15,
                                    const CNetPoint& t2) {
    CPrecisionEstimate estimate;
    estimate.m_dMu = 1.234567;
    estimate.m_Rows = {
        {&p101, &rp15, true, 0.012345, 0.008, 0.0091, 0.0102, 44044.1, 4.6789},
        {&p101, &op7, false, 0.0, 0.0, 0.0, 0.0113, 25955.6, 7.25},
        {&p101, &t2, false, 0.0, 0.0, 0.0, 0.0088, 28735.6, 6.1},
        {&op7, &p101, true, 0.0211, 0.015, 0.0148, 0.0113, 25955.6, 7.25},
        {&op7, &t2, false, 0.0, 0.0, 0.0, 0.0002, 1000000.0, 0.145},
    };
    return estimate;
}

CNetPoint NamedPoint(const std::string& name) {
    CNetPoint point;
    point.m_strName = name;
    return point;
}

void WriteHandMadePrecision(CReportSink& sink) {
    const CNetPoint p101 = NamedPoint("101");
    const CNetPoint op7 = NamedPoint("Опора 7");
    const CNetPoint rp15 = NamedPoint("Рп 15");
    const CNetPoint t2 = NamedPoint("Т2");
    WritePrecisionStatement(HandMadeEstimate(p101, op7, rp15, t2), sink);
}

// Tasks 1..4 of which the range 1..3 is written.
void WriteThreeTaskHead(CReportSink& sink) {
    CSurveyObject object("Северный участок");
    const char* names[] = {"Опорная сеть", "Ход 2", "Съемочное обоснование", "Вне диапазона"};
    for (const char* name : names) object.m_PlanTasks.Add(std::make_unique<CPlanTask>())->m_strName = name;
    WriteRunHead(sink, object, 1, 3);
}

const CGoldenCase kGoldenCases[] = {
    {"coordinates_dms", [](CReportSink& s) { WriteCoordinateStatement(SurveyNetwork()->Net(), s, Settings(1)); }},
    {"coordinates_dm", [](CReportSink& s) { WriteCoordinateStatement(SurveyNetwork()->Net(), s, Settings(0)); }},
    {"measurements_dms", [](CReportSink& s) { WriteMeasurementStatement(SurveyNetwork()->Net(), s, Settings(1)); }},
    // Two decimals of minutes and of metres: 15" shows as 0.25, 0.012 m as 0.01.
    {"measurements_dm",
     [](CReportSink& s) { WriteMeasurementStatement(SurveyNetwork()->Net(), s, Settings(0, 2, 2)); }},
    {"precision", WriteHandMadePrecision},
    {"run_head", WriteThreeTaskHead},
    {"edge_dms",
     [](CReportSink& s) {
         auto net = EdgeNetwork();
         WriteCoordinateStatement(net->Net(), s, Settings(1));
         WriteMeasurementStatement(net->Net(), s, Settings(1));
     }},
    {"edge_dm",
     [](CReportSink& s) {
         auto net = EdgeNetwork();
         WriteCoordinateStatement(net->Net(), s, Settings(0));
         WriteMeasurementStatement(net->Net(), s, Settings(0));
     }},
};

class StatementGolden : public ::testing::TestWithParam<CGoldenCase> {};

TEST_P(StatementGolden, MatchesExpectedFile) {
    CReportText report;
    GetParam().m_Write(report);
    EXPECT_TRUE(MatchesExpectedFile(report.JoinedLines(), GetParam().m_pszName));
}

INSTANTIATE_TEST_SUITE_P(Cases, StatementGolden, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& info) { return std::string(info.param.m_pszName); });

}  // namespace
