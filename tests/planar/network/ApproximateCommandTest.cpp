// "Расчет" on a project: the network of a range of tasks computed, the catalogue written, the
// task statuses set and the user told which points were not reached.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "core/text/NameText.h"
#include "planar/ApproxTestGeometry.h"
#include "planar/PlanComputations.h"
#include "planar/PromptWithIcons.h"

using namespace approx_test;

namespace {

// Computes tasks first..last of a project and records every prompt. BuildSurvey sets up a two-task
// survey. Snapshot and ExpectResult read back the catalogue and the single result message.
class ApproximateCommand : public ::testing::Test {
protected:
    // Returns what the command returns: 0 when all points are computed, the number of points left
    // uncomputed, or -1 when there is nothing to compute.
    long Run(int32_t first, int32_t last) {
        return ComputeApproximateCoordinates(m_Project.m_Object, first, last, m_Prompt);
    }
    // The run must end with exactly one informational message carrying the result caption, and
    // never with a question.
    void ExpectResult(const std::string& text) {
        ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
        EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, text);
        EXPECT_EQ(m_Prompt.m_Entries[0].m_strCaption, kResultCaption);
        EXPECT_FALSE(m_Prompt.m_Entries[0].m_bQuestion);
        EXPECT_EQ(m_Prompt.m_Icons[0], EPromptIcon::Information);
    }
    // Every catalogue point's coordinates, to compare runs.
    std::map<std::string, CXY> Snapshot() const {
        // Keyed by name, so two snapshots compare regardless of the catalogue's order.
        std::map<std::string, CXY> snapshot;
        for (const CControlPoint* point : m_Project.m_Object.m_Points.GetPoints())
            snapshot[point->m_strName] = {point->m_dX, point->m_dY};
        return snapshot;
    }
    // A traverse from A (backsight B0) through P1, P2, P3 to C, and in a second task a
    // resection of Q from A, C and B0 and a polar point R from Q.
    void BuildSurvey() {
        // The second coordinates given to each point are those the measurements are made from;
        // ExpectCataloguedTrue checks that a computed point lands on them.
        m_Project.Initial("B0", {5000, 5000});
        m_Project.Initial("A", {5300, 5600});
        m_Project.Unknown("P1", {5210, 5850});
        m_Project.Unknown("P2", {5400, 6120});
        m_Project.Unknown("P3", {5280, 6400});
        m_Project.Initial("C", {5500, 6650});
        m_Project.Unknown("Q", {5700, 5900});
        m_Project.Unknown("R", {5850, 6000});
        // Tasks are numbered in the order they are created: the traverse is task 1 and the
        // stations are task 2.
        CPlanTask& traverse = m_Project.Task();
        m_Project.Traverse(traverse, {"B0", "A", "P1", "P2", "P3", "C"});
        // The first leg B0-A carries a length too; the traverse gives it like any other.
        CPlanTask& stations = m_Project.Task();
        // Q sights three initial points, enough to resect it, and then R.
        CStation& q = m_Project.Station(stations, "Q", 1.3, {"A", "C", "B0", "R"});
        // With Q placed, this distance and Q's direction place R as a polar point.
        m_Project.StationDistance(q, "R");
    }

    CTestProject m_Project;
    CIconRecordingPrompt m_Prompt;
};

// With only initial points, nothing is left uncomputed. The low part of the status becomes 1 while
// the high bits are kept: 0x12340002 becomes 0x12340001.
TEST_F(ApproximateCommand, AllInitialPoints) {
    m_Project.Initial("A", {0, 0});
    m_Project.Initial("B", {100, 0});
    CPlanTask& task = m_Project.Task();
    m_Project.Station(task, "A", 0.0, {"B"});
    task.m_nStatus = 0x12340002u;
    // Zero points left uncomputed.
    EXPECT_EQ(Run(1, 1), 0);
    ExpectResult(kAllComputed);
    EXPECT_EQ(m_Project.Status(1), 0x12340001u) << "the high bits are kept";
}

// Both tasks computed together: task 1's status goes from 0 to 1 and task 2's from 0x00010000 to
// 0x00010001.
TEST_F(ApproximateCommand, SurveyOverARangeOfTasks) {
    BuildSurvey();
    m_Project.m_Object.m_PlanTasks.FindById(2)->m_nStatus = 0x00010000u;
    EXPECT_EQ(Run(1, 2), 0);
    ExpectResult(kAllComputed);
    for (const char* name : {"P1", "P2", "P3", "Q", "R"}) m_Project.ExpectCataloguedTrue(name);
    // A computed point gets no flags, only its X and Y.
    for (const char* name : {"P1", "Q"}) EXPECT_EQ(m_Project.Catalogued(name).m_nFlags, 0u) << "only X and Y";
    EXPECT_EQ(m_Project.Status(1), 1u);
    EXPECT_EQ(m_Project.Status(2), 0x00010001u);
}

// Run alone, task 2 can resect Q because its targets are initial points. The traverse points stay
// at their catalogue coordinates {0, 0}, and task 1's status is untouched.
TEST_F(ApproximateCommand, TaskAloneLacksWhatTheOtherTaskGives) {
    BuildSurvey();
    // Task 2 alone: Q is resected, R placed; P1..P3 are not in its network at all.
    EXPECT_EQ(Run(2, 2), 0);
    m_Project.ExpectCataloguedTrue("Q");
    m_Project.ExpectCatalogued("P1", {0, 0});
    EXPECT_EQ(m_Project.Status(1), 0u);
    EXPECT_EQ(m_Project.Status(2), 1u);
}

// Points left uncomputed are listed sorted by NameBucket, not in the order they were added (P2
// before P1). They keep their catalogue coordinates, and the status's low part becomes 0:
// 0x00050001 becomes 0x00050000.
TEST_F(ApproximateCommand, UnreachedPointsAreListedInTableOrder) {
    m_Project.Initial("K", {100, 100});
    m_Project.Initial("K2", {500, 100});
    m_Project.Unknown("P2", {200, 300}, {12.5, 13.5});
    m_Project.Unknown("P1", {300, 200}, {-1, -2});
    CPlanTask& task = m_Project.Task();
    task.m_nStatus = 0x00050001u;
    // Oriented, but without distances: directions alone place nothing.
    m_Project.Station(task, "K", 0.0, {"K2", "P2", "P1"});
    // Checks the ordering the expected message relies on.
    ASSERT_LT(NameBucket("P1"), NameBucket("P2"));
    // Two points left uncomputed.
    EXPECT_EQ(Run(1, 1), 2);
    ExpectResult("Не вычислены координаты 2 станций!\nP1;  P2;  ");
    EXPECT_EQ(m_Project.Status(1), 0x00050000u);
    m_Project.ExpectCatalogued("P1", {-1, -2});
    m_Project.ExpectCatalogued("P2", {12.5, 13.5});
}

// A point missing from the catalogue is no point left uncomputed; the direction to it is left
// out, and the message says so.
TEST_F(ApproximateCommand, PointMissingFromTheCatalogueIsNamedAsLeftOut) {
    // ZZ is not in the catalogue, so the direction to it is dropped and the message gets a second
    // line naming ZZ with its count. P1 is still counted as not computed.
    m_Project.Initial("K", {100, 100});
    m_Project.Initial("K2", {500, 100});
    m_Project.Unknown("P1", {300, 200});
    m_Project.Missing("ZZ", {250, 250});
    CPlanTask& task = m_Project.Task();
    m_Project.Station(task, "K", 0.0, {"K2", "ZZ", "P1"});
    EXPECT_EQ(Run(1, 1), 1);
    ExpectResult("Не вычислены координаты 1 станций!\nP1;  \n"
                 "Измерения на пункты, которых нет в каталоге, не учтены: ZZ (1)");
    // The left-out point is not added to the catalogue.
    EXPECT_EQ(m_Project.m_Object.m_Points.Find("ZZ"), nullptr);
}

// A second run over the same tasks must give exactly equal coordinates, compared with EXPECT_EQ
// and no tolerance.
TEST_F(ApproximateCommand, RunningTwiceGivesTheSameCatalogue) {
    BuildSurvey();
    EXPECT_EQ(Run(1, 2), 0);
    const auto first = Snapshot();
    // The first run's message is cleared, so ExpectResult sees only the second one.
    m_Prompt.m_Entries.clear();
    m_Prompt.m_Icons.clear();
    EXPECT_EQ(Run(1, 2), 0);
    ExpectResult(kAllComputed);
    const auto second = Snapshot();
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, at] : first) {
        EXPECT_EQ(second.at(name).x, at.x) << name;
        EXPECT_EQ(second.at(name).y, at.y) << name;
    }
}

// A marked point counts as known from the start. It keeps its catalogue coordinates and its flags
// stay 0x004.
TEST_F(ApproximateCommand, MarkedPointIsKnownAndKeepsItsCoordinates) {
    m_Project.Marked("M", {100.25, 99.75});  // computed earlier
    m_Project.Unknown("P", {200, 50});
    CPlanTask& task = m_Project.Task();
    CStation& m = m_Project.Station(task, "M", 0.0, {"P"});
    m_Project.StationDistance(m, "P");
    m_Project.StationAzimuth(m, "P");
    // M is the only point P can hang on: P is computed only when M counts as known.
    EXPECT_EQ(Run(1, 1), 0);
    ExpectResult(kAllComputed);
    m_Project.ExpectCatalogued("M", {100.25, 99.75});
    EXPECT_EQ(m_Project.Catalogued("M").m_nFlags, 0x004u);
    m_Project.ExpectCataloguedTrue("P");
}

// An empty task, a range with no tasks and a range whose first exceeds its last each return -1.
// None of them shows a message or changes a status.
TEST_F(ApproximateCommand, NoNetworkNoMessage) {
    struct CCase {
        const char* m_szLabel;
        int32_t m_nFirst, m_nLast;
    } cases[] = {
        {"a task without measurements", 1, 1},
        {"no task in the range", 3, 7},
        {"an empty range", 2, 1},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_szLabel);
        CTestProject project;
        project.Task().m_nStatus = 0x00000002u;
        CIconRecordingPrompt prompt;
        // -1 means that no network was computed.
        EXPECT_EQ(ComputeApproximateCoordinates(project.m_Object, c.m_nFirst, c.m_nLast, prompt), -1);
        EXPECT_TRUE(prompt.m_Entries.empty());
        EXPECT_EQ(project.Status(1), 0x00000002u);
    }
}

// Tasks 2 and 3 are inside the range 2..9, so both get status 1, even the empty task 3. Task 1 is
// outside and keeps 2.
TEST_F(ApproximateCommand, OnlyTasksOfTheRangeGetAStatus) {
    BuildSurvey();
    m_Project.Task();  // task 3, empty
    for (int32_t id : {1, 2, 3}) m_Project.m_Object.m_PlanTasks.FindById(id)->m_nStatus = 2;
    EXPECT_EQ(Run(2, 9), 0);
    EXPECT_EQ(m_Project.Status(1), 2u);
    EXPECT_EQ(m_Project.Status(2), 1u);
    EXPECT_EQ(m_Project.Status(3), 1u) << "an existing task of the range, even without measurements";
}

// Degenerate configurations reach the catalogue as "not computed", never as NaN or infinity.
TEST_F(ApproximateCommand, DegenerateGeometryLeavesPointsNotComputed) {
    struct CCase {
        const char* m_szLabel;
        void (*m_Build)(CTestProject&);
        const char* m_szExpected;
    } cases[] = {
        {"resection on two targets at one place",
         [](CTestProject& p) {
             // T1 and T2 coincide, so the angle between them is zero and the resection cannot be
             // solved.
             p.Initial("T1", {1200, 300});
             p.Initial("T2", {1200, 300});
             p.Initial("T3", {-600, 200});
             p.Unknown("P", {300, 400}, {1, 1});
             p.Station(p.Task(), "P", 0.3, {"T1", "T2", "T3"});
         },
         "Не вычислены координаты 1 станций!\nP;  "},
        {"station pair tied to one point",
         [](CTestProject& p) {
             // Both stations hang on the same point K, so nothing fixes the pair.
             p.Initial("K", {0, 0});
             p.Unknown("P1", {100, 50}, {1, 1});
             p.Unknown("P2", {120, 250}, {2, 2});
             CPlanTask& task = p.Task();
             CStation& s1 = p.Station(task, "P1", 0.3, {"K", "P2"});
             p.StationDistance(s1, "K");
             CStation& s2 = p.Station(task, "P2", 5.1, {"P1", "K"});
             p.StationDistance(s2, "K");
         },
         "Не вычислены координаты 2 станций!\nP1;  P2;  "},
        {"distance and angle on two targets at one place",
         [](CTestProject& p) {
             // A2 sits where A is, so the angle A-P-A2 is zero.
             p.Initial("A", {100, 0});
             p.Initial("A2", {100, 0});
             p.Unknown("P", {0, 0}, {1, 1});
             CStation& s = p.Station(p.Task(), "P", 0.0, {"A", "A2"});
             p.StationDistance(s, "A");
         },
         "Не вычислены координаты 1 станций!\nP;  "},
        {"side between coincident initial points",
         [](CTestProject& p) {
             // A side of zero length between A and A2 has no direction angle, so nothing can be
             // oriented from it.
             p.Initial("A", {500, 500});
             p.Initial("A2", {500, 500});
             p.Unknown("P", {600, 600}, {1, 1});
             p.Station(p.Task(), "A", 0.0, {"A2", "P"});
         },
         "Не вычислены координаты 1 станций!\nP;  "},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_szLabel);
        CTestProject project;
        c.m_Build(project);
        CIconRecordingPrompt prompt;
        EXPECT_GT(ComputeApproximateCoordinates(project.m_Object, 1, 1, prompt), 0);
        ASSERT_EQ(prompt.m_Entries.size(), 1u);
        EXPECT_EQ(prompt.m_Entries[0].m_strText, c.m_szExpected);
        project.ExpectCatalogueFinite();
        EXPECT_EQ(project.Status(1), 0u);
    }
}

}  // namespace
