// Whole statements against their expected files (tests/data/project/<case>/expected.txt), as
// the report window shows them: tabs as four blanks, empty texts giving no line, the double
// quote of the compact angle form dropped at the end of its line. Every box line is checked to
// be as wide, in characters, as its rule (Cyrillic names included).
//
// Each expected file was checked line by line against the statement formats when written:
//  - stakeout_oriented: title; " Пункт стояния - %s. \tXст=%.3lf\tYст=%.3lf"; the orientation
//    line; rule of 83, five head lines, rule; rows "| %-10s|%11.3lf |%11.3lf |%4d | %2d | %2d
//    |%4d | %2d | %2d | %9.3lf |" for П1 (90° reading 90°, 50 m), Угол-Ю (0°), Дом (33°39'45",
//    144.777); "нет такой" is not in the design catalogue and has no row; closing rule.
//  - stakeout_plain: orientation point missing from the control catalogue, so the head of 67
//    without readings; П1 from "Северный" at 270°, Дом at 350°41'31", 122.108.
//  - perp_stakeout: base 0° ("00.00" — the closing quote of the compact form is the last
//    character of the text and the window drops it), 100.000; rule of 92, nine head lines,
//    rule; rows "| %-10s|%11.3lf |%11.3lf |%4d | %2d | %2d | %10.3lf | %9.3lf | %9.3lf |":
//    Б Sb 10 Sp 5 at 26°33'54", 101 Sb -10 Sp -5, Дом; closing rule.
//  - perp_stakeout_empty: base 90° ("90d00.00"), the head and no closing rule.
//  - route: start chainage 1000, К1 90° 100 1000, К2 0° 100 1100, the missing point skipped,
//    К3 0° 0 1200 (the values stored, computed over the known points); closing rule.
//  - parcel_rhumbs_ha: rows "| %-10s |%11.3lf |%11.3lf |%4d | %2d | %2d | %2s | %9.3lf |":
//    90° СВ, 0° " 0", 270° as 90° ЮЗ, 75°40'12" СВ, 213°39'45" as 33°39'45" ЮЗ; area
//    0.599 ha (5987.5 m²), perimeter 527.604.
//  - parcel_angles_m2: the square with a given 250 m²; the corner "нет" has no row but its
//    side of 7.5 counts in the perimeter (407.500) and the area is 10250.000.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/settings/ObjectSettings.h"
#include "model/SurveyObject.h"
#include "project/Parcels.h"
#include "project/ProjectStatements.h"
#include "project/ProjectTestSupport.h"
#include "project/Routes.h"
#include "support/RecordingPrompt.h"

using namespace project_test;

namespace {

void AddChainPoints(CPointChain& chain, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        CRoutePoint point;
        point.m_strName = name;
        chain.m_Points.push_back(point);
    }
}

template <class Task>
Task MakeTask(const std::string& first, const std::string& second, const std::vector<std::string>& names) {
    Task task;
    task.m_strName = first;
    task.m_strSecond = second;
    for (const std::string& name : names) {
        CStakeOutPoint point;
        point.m_strName = name;
        task.m_Points.push_back(point);
    }
    return task;
}

// Control points: "Рп 15" (0, 0), "Т2" (100, 0), "Северный" (0, 100).
// Design points: "П1" (0, 50), "Угол-Ю" (100, 0), "Б" (10, 5), "101" (-10, -5),
// "Дом" (120.5, 80.25), and the square "К1".."К4" (0, 0), (0, 100), (100, 100), (100, 0).
class StatementGoldenTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddPoint(m_Object.m_Points, "Рп 15", 0, 0);
        AddPoint(m_Object.m_Points, "Т2", 100, 0);
        AddPoint(m_Object.m_Points, "Северный", 0, 100);
        CPointCatalog& design = m_Object.m_DesignPoints;
        AddPoint(design, "П1", 0, 50);
        AddPoint(design, "Угол-Ю", 100, 0);
        AddPoint(design, "Б", 10, 5);
        AddPoint(design, "101", -10, -5);
        AddPoint(design, "Дом", 120.5, 80.25);
        AddPoint(design, "К1", 0, 0);
        AddPoint(design, "К2", 0, 100);
        AddPoint(design, "К3", 100, 100);
        AddPoint(design, "К4", 100, 0);
    }

    ::testing::AssertionResult Check(const std::string& name) {
        const std::vector<std::string>& lines = m_Sink.m_Lines.GetLines();
        ::testing::AssertionResult aligned = BoxLinesAligned(lines);
        if (!aligned) return aligned;
        return MatchesExpectedFile(m_Sink.m_Lines.JoinedLines(), name);
    }

    CSurveyObject m_Object;
    CRecordingSink m_Sink;
    CRecordingPrompt m_Prompt;
};

TEST_F(StatementGoldenTest, StakeOutWithOrientation) {
    auto task = MakeTask<CStakeOutTask>("Рп 15", "Т2", {"П1", "нет такой", "Угол-Ю", "Дом"});
    WriteStatement(task, m_Object.m_Points, m_Object.m_DesignPoints, m_Sink, m_Prompt);
    EXPECT_TRUE(Check("stakeout_oriented"));
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
}

TEST_F(StatementGoldenTest, StakeOutWithoutOrientation) {
    // The orientation point is not in the control catalogue: the plain head.
    auto task = MakeTask<CStakeOutTask>("Северный", "Пропавший", {"П1", "Дом"});
    WriteStatement(task, m_Object.m_Points, m_Object.m_DesignPoints, m_Sink, m_Prompt);
    EXPECT_TRUE(Check("stakeout_plain"));
}

TEST_F(StatementGoldenTest, PerpendicularStakeOut) {
    auto task = MakeTask<CPerpStakeOutTask>("Рп 15", "Т2", {"Б", "101", "нет", "Дом"});
    WriteStatement(task, m_Object.m_Points, m_Object.m_DesignPoints, m_Sink, m_Prompt);
    EXPECT_TRUE(Check("perp_stakeout"));
}

TEST_F(StatementGoldenTest, PerpendicularStakeOutWithoutPointsHasNoClosingRule) {
    auto task = MakeTask<CPerpStakeOutTask>("Рп 15", "Северный", {});
    WriteStatement(task, m_Object.m_Points, m_Object.m_DesignPoints, m_Sink, m_Prompt);
    EXPECT_TRUE(Check("perp_stakeout_empty"));
}

TEST_F(StatementGoldenTest, Route) {
    CRoute route;
    route.m_strName = "Трасса 1";
    route.m_dStart = 1000;
    AddChainPoints(route, {"К1", "К2", "нет", "К3"});
    // The stored values are printed; compute the route over its known points first.
    CRoute known = route;
    known.m_Points.erase(known.m_Points.begin() + 2);
    ComputeRoute(known, m_Object.m_DesignPoints);
    route.m_Points[0] = known.m_Points[0];
    route.m_Points[1] = known.m_Points[1];
    route.m_Points[3] = known.m_Points[2];
    WriteStatement(route, m_Sink, m_Object.m_DesignPoints);
    EXPECT_TRUE(Check("route"));
}

TEST_F(StatementGoldenTest, ParcelWithRhumbsInHectares) {
    CParcel parcel;
    parcel.m_strName = "Огород";
    AddChainPoints(parcel, {"К1", "К2", "К3", "К4", "Дом"});
    ComputeParcel(parcel, m_Object.m_DesignPoints);
    CObjectSettings settings;
    settings.m_nAreaDirections = 1;
    settings.m_nAreaUnits = 1;
    WriteStatement(parcel, m_Sink, m_Object.m_DesignPoints, settings);
    EXPECT_TRUE(Check("parcel_rhumbs_ha"));
}

TEST_F(StatementGoldenTest, ParcelWithDirectionAnglesInSquareMetres) {
    CParcel parcel;
    parcel.m_strName = "Участок 2";
    parcel.m_dStart = 250;
    AddChainPoints(parcel, {"К1", "К2", "К3", "К4"});
    ComputeParcel(parcel, m_Object.m_DesignPoints);
    parcel.m_Points.insert(parcel.m_Points.begin() + 2, CRoutePoint{"нет", 1, 1, {}, 7.5, 10250.0});
    WriteStatement(parcel, m_Sink, m_Object.m_DesignPoints, CObjectSettings());
    EXPECT_TRUE(Check("parcel_angles_m2"));
}

}  // namespace
