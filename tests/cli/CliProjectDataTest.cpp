// tav-cli report, stakeout, route and export-survey on a small hand-made project: a 100 m
// square of design points, two control points and a polar station with one point entered by
// its coordinates.
#include <gtest/gtest.h>

#include <string>

#include "CliRunner.h"
#include "core/text/Encoding.h"

namespace fs = std::filesystem;

namespace {
std::string SquareProject() {
    return Utf8ToCp1251(
        "TVB V5.0\r\nКвартал\r\n"
        "<CP\r\nA 0 0 10 # 00\r\nB 100 0 10 # 00\r\n"
        "<TS A 1.5\r\nB 0,0,0\r\n<TR\r\n"
        "Р # # 1.5 # 0101 # # # # # # 50 50\r\n"
        "<PP\r\nД1 0 0 0 # 0\r\nД2 0 100 0 # 0\r\nД3 100 100 0 # 0\r\nД4 100 0 0 # 0\r\n"
        "<PS Квадрат 0 0\r\nД1\r\nД2\r\nД3\r\nД4\r\n");
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
}  // namespace

TEST_F(CliTest, ReportOfAParcelStatesItsAreaAndPerimeter) {
    fs::path project = m_Dir / "square.tvb";
    WriteText(project, SquareProject());
    CRun run = Run({"report", "parcel", project.string()});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_TRUE(Contains(run.m_strOut, " Ведомость вычисления площади участка - Квадрат.")) << run.m_strOut;
    EXPECT_TRUE(Contains(run.m_strOut, " Площадь участка (м2) - 10000.000     Периметр участка (м) - 400.000"))
        << run.m_strOut;
    EXPECT_EQ(Run({"report", "parcel", project.string(), "--records", "2"}).m_strOut, "");
    EXPECT_EQ(Run({"report", "sideways", project.string()}).m_nExit, 2);
}

TEST_F(CliTest, RouteThroughDesignPointsGetsItsChainages) {
    fs::path project = m_Dir / "square.tvb";
    fs::path result = m_Dir / "route.tvb";
    WriteText(project, SquareProject());
    ASSERT_EQ(Run({"route", project.string(), "--points", "Д1,Д2,Д3", "-o", result.string()}).m_nExit, 0);
    CRun report = Run({"report", "route", result.string()});
    ASSERT_EQ(report.m_nExit, 0) << report.m_strErr;
    EXPECT_TRUE(Contains(report.m_strOut, "Трасса 1")) << report.m_strOut;
    // Д3 is the end of two 100 m legs: chainage 200.
    EXPECT_TRUE(Contains(report.m_strOut, "| Д3         |    100.000 |    100.000 |   0 |  0 |  0 |     0.000 |   200.000 |"))
        << report.m_strOut;
    EXPECT_EQ(Run({"route", project.string()}).m_nExit, 2);
}

// A name that is not a design point would become a route point that reopens at (0, 0): the
// command is refused with a message and the project is left as it was.
TEST_F(CliTest, RouteRefusesNamesThatAreNotDesignPoints) {
    fs::path project = m_Dir / "square.tvb";
    WriteText(project, SquareProject());
    const struct {
        const char* m_szPoints;
        const char* m_szUnknown;
    } cases[] = {
        {"NOPE", "NOPE"},
        {"Д1,NOPE,Д3", "NOPE"},
        {"Д1,Д2,A", "A"},  // a control point is not a design point
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_szPoints);
        CRun run = Run({"route", project.string(), "--points", c.m_szPoints, "--in-place"});
        EXPECT_EQ(run.m_nExit, 2);
        EXPECT_EQ(run.m_strOut, "");
        EXPECT_EQ(run.m_strErr, std::string("tav-cli: the project has no design point ") + c.m_szUnknown + "\n");
        EXPECT_EQ(ReadText(project), SquareProject());
    }
}

TEST_F(CliTest, StakeOutFromTheNearestControlPoint) {
    fs::path project = m_Dir / "square.tvb";
    fs::path result = m_Dir / "stakeout.tvb";
    WriteText(project, SquareProject());
    CRun run = Run({"stakeout", project.string(), "--points", "Д3", "--stations", "1", "-o", result.string()});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_EQ(run.m_strErr, "TAV: Выносные элементы рассчитаны!\n");
    CRun report = Run({"report", "stakeout", result.string()});
    ASSERT_EQ(report.m_nExit, 0) << report.m_strErr;
    // Д3 (100, 100) from B (100, 0): direction angle 90°, distance 100.
    EXPECT_TRUE(Contains(report.m_strOut, " Пункт стояния - B.")) << report.m_strOut;
    EXPECT_TRUE(Contains(report.m_strOut, "|  90 |  0 |  0 |")) << report.m_strOut;
    EXPECT_TRUE(Contains(report.m_strOut, "|   100.000 |")) << report.m_strOut;
    EXPECT_EQ(Run({"stakeout", project.string(), "--points", "Д3", "--stations", "0"}).m_nExit, 2);
}

TEST_F(CliTest, ExportSurveyPutsSurveyedPointsIntoTheCatalogue) {
    fs::path project = m_Dir / "square.tvb";
    WriteText(project, SquareProject());
    CRun run = Run({"export-survey", project.string(), "--station", "1", "--in-place"});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_EQ(run.m_strErr, "TAV: Пункт с именем Р экспортирован успешно!\n");
    EXPECT_TRUE(Contains(Run({"points", project.string()}).m_strOut, "\nР,50,50,")) << ReadText(project);
    // Exporting again asks before replacing; "no" keeps the point and exports nothing.
    CRun again = Run({"export-survey", project.string(), "--station", "1", "--answer", "no"});
    EXPECT_EQ(again.m_nExit, 1);
    EXPECT_EQ(again.m_strErr, "TAV: Пункт с именем Р уже задан! Заменить его?\n");
    EXPECT_EQ(Run({"export-survey", project.string(), "--station", "7"}).m_nExit, 2);
}
