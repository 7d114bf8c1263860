// The insertion between two unoriented initial points: the network computation (conditional
// orientation, turn, second computation) and the command over one task or a range of tasks.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "planar/ApproxTestGeometry.h"
#include "planar/PlanComputations.h"
#include "planar/network/PlanNetwork.h"
#include "planar/PromptWithIcons.h"

using namespace approx_test;

namespace {

// True coordinates of a traverse whose ends A and B are initial points and whose P1 and P2 are
// unknowns; the label goes to SCOPED_TRACE.
struct CTraverseGeometry {
    const char* m_szLabel;
    CXY m_A, m_P1, m_P2, m_B;
};

// The second geometry turns the conditional direction past the true one, so the turn comes
// out negative before it is brought into one turn.
const CTraverseGeometry kTraverses[] = {
    {"turn below the true direction", {1000, 1000}, {1150, 1200}, {1100, 1450}, {1300, 1600}},
    {"turn past the true direction", {0, 0}, {-100, 200}, {50, 350}, {300, 300}},
    {"southward", {5000, 5000}, {4700, 5100}, {4500, 4800}, {4200, 4950}},
};

// A - P1 - P2 - B with the angles at P1 and P2 and the three legs, lengths scaled by factor.
void BuildTraverse(CTestNetwork& net, const CTraverseGeometry& g, double factor = 1.0) {
    // Two initial ends, two unknowns, three legs and the two inner angles, with no direction given
    // at either end.
    net.Initial("A", g.m_A);
    net.Unknown("P1", g.m_P1);
    net.Unknown("P2", g.m_P2);
    net.Initial("B", g.m_B);
    net.Distance("A", "P1", factor);
    net.Distance("P1", "P2", factor);
    net.Distance("P2", "B", factor);
    net.Angle("A", "P1", "P2");
    net.Angle("P1", "P2", "B");
}

TEST(NetworkInsertion, TraverseIsTurnedOntoTheTrueOrientation) {
    for (const CTraverseGeometry& g : kTraverses) {
        SCOPED_TRACE(g.m_szLabel);
        CTestNetwork net;
        BuildTraverse(net, g);
        // The result counts the points left uncomputed, so 0 means every unknown was placed.
        EXPECT_EQ(net.Net().ComputeInsertion(), 0);
        net.ExpectTrue("P1");
        net.ExpectTrue("P2");

        // B is an initial point again, where it was.
        CNetPoint* b = net.P("B");
        EXPECT_TRUE(b->IsInitial());
        // An initial point carries no unknown index.
        EXPECT_EQ(b->m_nUnknown, -1);
        EXPECT_EQ(b->m_dX, g.m_B.x);
        EXPECT_EQ(b->m_dY, g.m_B.y);
        // Only P1 and P2 stay numbered as unknowns, and the known count equals the four points of
        // the network.
        EXPECT_EQ(net.Net().m_nUnknown, 2);
        EXPECT_EQ(net.Net().m_nKnown, 4);
        net.ExpectKnownCountConsistent();

        // The turn is kept as a measured direction angle on the leaving side, within one turn.
        CNetSide* leg = net.Net().FindSide(net.P("A"), net.P("P1"), false);
        EXPECT_TRUE(leg->Has(CNetSide::kAzimuthMeasured));
        // The second geometry first gives a negative turn, so these bounds check that it was
        // brought into [0, 2π).
        EXPECT_GE(leg->m_dAzimuth, 0.0);
        EXPECT_LT(leg->m_dAzimuth, kTwoPi);
        EXPECT_NEAR(leg->AzimuthFrom(net.P("A")), Azimuth(g.m_A, g.m_P1), 1e-9);

        // The traverse continued by its last leg ends on B.
        CNetSide* last = net.Net().FindSide(net.P("P2"), net.P("B"), false);
        // Running from P2 along the stored direction and length of the last leg must reach B, with
        // x taken along the cosine and y along the sine.
        const double azimuth = last->AzimuthFrom(net.P("P2"));
        EXPECT_NEAR(net.P("P2")->m_dX + last->m_dDistance * std::cos(azimuth), g.m_B.x, kCoordinateTolerance);
        EXPECT_NEAR(net.P("P2")->m_dY + last->m_dDistance * std::sin(azimuth), g.m_B.y, kCoordinateTolerance);
    }
}

// Distances 0.2% too long must stay visible: the insertion only turns the figure about A, so each
// point moves out by the factor. In the first geometry P1 goes from (1150, 1200) to (1150.3,
// 1200.4).
TEST(NetworkInsertion, TooLongDistancesAreNotScaledAway) {
    const double factor = 1.002;
    for (const CTraverseGeometry& g : kTraverses) {
        SCOPED_TRACE(g.m_szLabel);
        CTestNetwork net;
        BuildTraverse(net, g, factor);
        EXPECT_EQ(net.Net().ComputeInsertion(), 0);
        // The figure is similar to the true one, grown by the factor about A and turned onto
        // the line A-B: each point lies off its true place by that factor.
        auto scaled = [&](CXY p) { return CXY{g.m_A.x + factor * (p.x - g.m_A.x), g.m_A.y + factor * (p.y - g.m_A.y)}; };
        net.ExpectAt("P1", scaled(g.m_P1));
        net.ExpectAt("P2", scaled(g.m_P2));
        CNetSide* last = net.Net().FindSide(net.P("P2"), net.P("B"), false);
        const double azimuth = last->AzimuthFrom(net.P("P2"));
        const CXY end{net.P("P2")->m_dX + last->m_dDistance * std::cos(azimuth),
                      net.P("P2")->m_dY + last->m_dDistance * std::sin(azimuth)};
        const CXY expected = scaled(g.m_B);
        EXPECT_NEAR(end.x, expected.x, kCoordinateTolerance);
        EXPECT_NEAR(end.y, expected.y, kCoordinateTolerance);
        // The end lies on the line A-B within 1e-12, so only a misclosure along that line remains.
        EXPECT_NEAR(Azimuth(g.m_A, end), Azimuth(g.m_A, g.m_B), 1e-12);
    }
}

TEST(NetworkInsertion, RefusesWhatIsNotAnInsertion) {
    // Each case returns the points that are not known, and computes and orients nothing.
    struct CCase {
        const char* m_szLabel;
        bool m_bSecondInitial;
        // Adds points or observations before the legs are built, making each case not an
        // insertion.
        void (*m_Extend)(CTestNetwork&);
        // The unknowns are P1 and P2, plus B in the case where B is not initial.
        long m_nExpected;
    } cases[] = {
        {"three initial points", true,
         [](CTestNetwork& net) {
             net.Initial("C", {1500, 1500});
             // A station at P2 observing C brings in a third initial point; the result is 2, for
             // P1 and P2.
             net.Station("P2", 0.0, {"P1", "C"});
         },
         2},
        {"one initial point", false, [](CTestNetwork&) {}, 3},
        {"first initial point with two sides", true,
         [](CTestNetwork& net) { net.Station("A", 0.0, {"P1", "P2"}); }, 2},
        {"second initial point with two sides", true,
         [](CTestNetwork& net) { net.Station("B", 0.0, {"P2", "P1"}); }, 2},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_szLabel);
        CTestNetwork net;
        const CTraverseGeometry& g = kTraverses[0];
        net.Initial("A", g.m_A);
        net.Unknown("P1", g.m_P1);
        net.Unknown("P2", g.m_P2);
        if (c.m_bSecondInitial) net.Initial("B", g.m_B);
        else net.Unknown("B", g.m_B);
        c.m_Extend(net);
        net.Distance("A", "P1");
        net.Distance("P1", "P2");
        net.Distance("P2", "B");
        net.Angle("A", "P1", "P2");
        net.Angle("P1", "P2", "B");
        EXPECT_EQ(net.Net().ComputeInsertion(), c.m_nExpected);
        net.ExpectNotComputed("P1");
        net.ExpectNotComputed("P2");
        // Even a rejected computation must not leave an azimuth mark on the first leg.
        EXPECT_FALSE(net.Net().FindSide(net.P("A"), net.P("P1"), false)->Has(CNetSide::kAzimuthKnown))
            << "no orientation is left behind";
    }
}

TEST(NetworkInsertion, UnreachedPointInTheConditionalComputation) {
    CTestNetwork net;
    BuildTraverse(net, kTraverses[0]);
    net.Unknown("X", {1200, 1300});
    // P1 gets a direction to X but no distance, so X cannot be placed.
    net.Station("P1", 0.0, {"X"});  // a direction alone does not place X
    // The count is 1, for X alone, although the conditional placement of P1 and P2 is thrown away
    // as well.
    EXPECT_EQ(net.Net().ComputeInsertion(), 1);
    net.ExpectNotComputed("X");
    // P1 and P2 were placed only in the conditional orientation: that is no result.
    net.ExpectNotComputed("P1");
    net.ExpectNotComputed("P2");
    CNetPoint* b = net.P("B");
    EXPECT_TRUE(b->IsInitial());
    EXPECT_EQ(b->m_dX, kTraverses[0].m_B.x);
    EXPECT_EQ(b->m_nUnknown, -1);
    // P1, P2 and X stay numbered as unknowns, and B has returned to being an initial point.
    EXPECT_EQ(net.Net().m_nUnknown, 3);
    net.ExpectKnownCountConsistent();
}

TEST(NetworkInsertion, PointsMarkedComputedInTheCatalogueAreDerivedAnew) {
    // P1 comes with the computed mark at a wrong place, B with both marks: neither may bend
    // the conditional orientation.
    for (const CTraverseGeometry& g : kTraverses) {
        SCOPED_TRACE(g.m_szLabel);
        CTestNetwork net;
        net.Initial("A", g.m_A);
        // P1 starts 37 east and 11 south of its true place; starting from that stored value would
        // move the result off the true one.
        net.Marked("P1", {g.m_P1.x + 37, g.m_P1.y - 11}, g.m_P1);
        net.Unknown("P2", g.m_P2);
        net.Initial("B", g.m_B, 0x004);
        net.Distance("A", "P1");
        net.Distance("P1", "P2");
        net.Distance("P2", "B");
        net.Angle("A", "P1", "P2");
        net.Angle("P1", "P2", "B");
        EXPECT_EQ(net.Net().ComputeInsertion(), 0);
        net.ExpectTrue("P1");
        net.ExpectTrue("P2");
        EXPECT_TRUE(net.P("B")->IsInitial());
        EXPECT_EQ(net.P("B")->m_dX, g.m_B.x);
        net.ExpectKnownCountConsistent();
    }
}

TEST(NetworkInsertion, DegenerateOrientationIsRefused) {
    {
        // With a zero angle at P1, the second 100 m leg runs back along the first, so the
        // conditional end falls on A and there is no direction from A to turn.
        SCOPED_TRACE("the conditional end falls on the first initial point");
        CTestNetwork net;
        net.Initial("A", {0, 0});
        net.Unknown("P1", {100, 0});
        net.Initial("B", {50, 50});
        net.Net().AddDistance(net.P("A"), net.P("P1"), 100.0, 0.01);
        net.Net().AddDistance(net.P("P1"), net.P("B"), 100.0, 0.01);
        net.Net().AddAngle(net.P("A"), net.P("P1"), net.P("B"), 0.0, 15.0);
        EXPECT_EQ(net.Net().ComputeInsertion(), 1);
        net.ExpectNotComputed("P1");
        EXPECT_TRUE(net.P("B")->IsInitial());
        // Refusing the computation must leave no NaN or infinite coordinate behind.
        net.ExpectAllFinite();
        net.ExpectKnownCountConsistent();
    }
    {
        SCOPED_TRACE("the two initial points coincide");
        CTestNetwork net;
        BuildTraverse(net, kTraverses[0]);
        // Moving B onto A leaves no direction A-B to orient by; 2 is returned, for P1 and P2.
        net.P("B")->m_dX = kTraverses[0].m_A.x;
        net.P("B")->m_dY = kTraverses[0].m_A.y;
        EXPECT_EQ(net.Net().ComputeInsertion(), 2);
        net.ExpectNotComputed("P1");
        net.ExpectAllFinite();
    }
}

// ---------------------------------------------------------------------------------------------
// The command

class InsertionCommand : public ::testing::Test {
protected:
    // Task i: a traverse Ai - Pi1 - Pi2 - Bi, shifted so that tasks do not share points.
    CPlanTask& TraverseTask(int index, double factor = 1.0) {
        const CTraverseGeometry& g = kTraverses[0];
        // The geometry spans 300 units in x, so a shift of 1000 per index keeps the tasks apart.
        const double shift = 1000.0 * index;
        const std::string n = std::to_string(index);
        m_Project.Initial("A" + n, {g.m_A.x + shift, g.m_A.y});
        // The catalogue starts with placeholder places, so any point the command does not write
        // still reads (7, 7) or (8, 8).
        m_Project.Unknown("P" + n + "1", {g.m_P1.x + shift, g.m_P1.y}, {7, 7});
        m_Project.Unknown("P" + n + "2", {g.m_P2.x + shift, g.m_P2.y}, {8, 8});
        m_Project.Initial("B" + n, {g.m_B.x + shift, g.m_B.y});
        CPlanTask& task = m_Project.Task();
        const std::string a = "A" + n, p1 = "P" + n + "1", p2 = "P" + n + "2", b = "B" + n;
        m_Project.Traverse(task, {a.c_str(), p1.c_str(), p2.c_str(), b.c_str()}, factor);
        // A starting status that the tests compare against after the command.
        task.m_nStatus = 0x00070000u;
        return task;
    }
    // Breaks task i so that its second point and B are not reached: n = 2.
    void DropMiddleLeg(CPlanTask& task) { task.m_Traverses[0].m_Points[1].m_bHasDistance = false; }

    void ExpectMessages(const std::vector<std::pair<std::string, std::string>>& expected) {
        // ASSERT stops before the loop could index past the recorded entries.
        ASSERT_EQ(m_Prompt.m_Entries.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(m_Prompt.m_Entries[i].m_strText, expected[i].first) << i;
            EXPECT_EQ(m_Prompt.m_Entries[i].m_strCaption, expected[i].second) << i;
            EXPECT_FALSE(m_Prompt.m_Entries[i].m_bQuestion) << "a message, not a question";
            // The summary under kResultCaption carries the information icon and each per-task
            // message the question icon, though none is asked as a question.
            const EPromptIcon icon = expected[i].second == kResultCaption ? EPromptIcon::Information : EPromptIcon::Question;
            EXPECT_EQ(m_Prompt.m_Icons[i], icon) << i;
        }
    }

    CTestProject m_Project;
    CIconRecordingPrompt m_Prompt;
};

TEST_F(InsertionCommand, SingleTaskIsWrittenIntoTheCatalogue) {
    TraverseTask(1);
    EXPECT_EQ(ComputeInsertion(m_Project.m_Object, 1, 1, m_Prompt), 0);
    m_Project.ExpectCataloguedTrue("P11");
    m_Project.ExpectCataloguedTrue("P12");
    // A successful point is written with zero flags.
    EXPECT_EQ(m_Project.Catalogued("P11").m_nFlags, 0u) << "only X and Y are written";
    m_Project.ExpectCataloguedTrue("B1");
    EXPECT_EQ(m_Project.Status(1), 0x00070001u);
    ExpectMessages({{kAllComputed, kResultCaption}});
}

TEST_F(InsertionCommand, SingleTaskWithTwoUnreachedPoints) {
    DropMiddleLeg(TraverseTask(1));
    // The status is set to the success value beforehand so that the test sees the failure reset
    // it.
    m_Project.m_Object.m_PlanTasks.FindById(1)->m_nStatus = 0x00070001u;
    EXPECT_EQ(ComputeInsertion(m_Project.m_Object, 1, 1, m_Prompt), 2);
    ExpectMessages({{"Не вычислены координаты 2 станций!\n", kResultCaption}});
    EXPECT_EQ(m_Project.Status(1), 0x00070000u);
    m_Project.ExpectCatalogued("P11", {7, 7});
    m_Project.ExpectCatalogued("P12", {8, 8});
}

TEST_F(InsertionCommand, ThreeInitialPointsReportEveryOtherPoint) {
    CPlanTask& task = TraverseTask(1);
    m_Project.Initial("C", {1500, 1500});
    m_Project.Station(task, "P12", 0.0, {"P11", "C"});
    // As at network level, the third initial point makes the task report both of its unknowns.
    EXPECT_EQ(ComputeInsertion(m_Project.m_Object, 1, 1, m_Prompt), 2);
    ExpectMessages({{"Не вычислены координаты 2 станций!\n", kResultCaption}});
    m_Project.ExpectCatalogued("P11", {7, 7});
    m_Project.ExpectCatalogued("P12", {8, 8});
    EXPECT_EQ(m_Project.Status(1), 0x00070000u);
}

TEST_F(InsertionCommand, RangeWithOneTaskFailing) {
    TraverseTask(1);
    DropMiddleLeg(TraverseTask(2));
    EXPECT_EQ(ComputeInsertion(m_Project.m_Object, 1, 2, m_Prompt), 2);
    // Only the failing task gets a message of its own, and the summary still follows.
    ExpectMessages({{"Не вычислено 2 станции(й) для задачи 2!", kInsertionTaskCaption},
                    {"Не вычислены координаты 2 станций!\n", kResultCaption}});
    // Each task keeps the status of its own computation.
    EXPECT_EQ(m_Project.Status(1), 0x00070001u);
    EXPECT_EQ(m_Project.Status(2), 0x00070000u);
    m_Project.ExpectCataloguedTrue("P11");
    m_Project.ExpectCatalogued("P21", {7, 7});
}

TEST_F(InsertionCommand, RangeWithNoTaskComputedIsNotReportedComplete) {
    DropMiddleLeg(TraverseTask(1));
    CPlanTask& second = TraverseTask(2);
    m_Project.Initial("C", {2500, 2500});
    m_Project.Station(second, "P22", 0.0, {"P21", "C"});  // three initial points: 2 reported
    CPlanTask& third = TraverseTask(3);
    m_Project.Unknown("X", {3200, 1300});
    m_Project.Station(third, "P31", 0.0, {"X"});
    DropMiddleLeg(third);  // P32, B3 and X unreached
    // 2 + 2 + 3 = 7: the third task misses P32, B3 and X.
    EXPECT_EQ(ComputeInsertion(m_Project.m_Object, 1, 3, m_Prompt), 7);
    ExpectMessages({{"Не вычислено 2 станции(й) для задачи 1!", kInsertionTaskCaption},
                    {"Не вычислено 2 станции(й) для задачи 2!", kInsertionTaskCaption},
                    {"Не вычислено 3 станции(й) для задачи 3!", kInsertionTaskCaption},
                    {"Не вычислены координаты 7 станций!\n", kResultCaption}});
    for (int32_t id : {1, 2, 3}) EXPECT_EQ(m_Project.Status(id), 0x00070000u) << id;
}

TEST_F(InsertionCommand, RangeAllComputed) {
    TraverseTask(1);
    TraverseTask(2, 1.001);
    EXPECT_EQ(ComputeInsertion(m_Project.m_Object, 1, 2, m_Prompt), 0);
    ExpectMessages({{kAllComputed, kResultCaption}});
    EXPECT_EQ(m_Project.Status(1), 0x00070001u);
    EXPECT_EQ(m_Project.Status(2), 0x00070001u);
    m_Project.ExpectCataloguedTrue("P12");
    const CXY a2 = m_Project.True("A2"), p22 = m_Project.True("P22");
    // The second task's 0.1% long distances place P22 grown by 1.001 about A2, as in the network
    // test.
    m_Project.ExpectCatalogued("P22", {a2.x + 1.001 * (p22.x - a2.x), a2.y + 1.001 * (p22.y - a2.y)});
}

TEST_F(InsertionCommand, TaskWithoutMeasurementsEndsTheCommandSilently) {
    TraverseTask(1);
    m_Project.Task();  // task 2: nothing measured
    TraverseTask(3);
    // The empty task stops the command with -1 and no message at all, not even the summary.
    EXPECT_EQ(ComputeInsertion(m_Project.m_Object, 1, 3, m_Prompt), -1);
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
    m_Project.ExpectCataloguedTrue("P11");  // written before the command ended
    // Task 3 comes after the stop: its point keeps its placeholder and its status is unchanged.
    m_Project.ExpectCatalogued("P31", {7, 7});
    EXPECT_EQ(m_Project.Status(3), 0x00070000u);
}

TEST_F(InsertionCommand, EmptyRangeDoesNothing) {
    TraverseTask(1);
    // A reversed range and a range beyond the existing tasks both return -1, with no message and
    // no status change.
    EXPECT_EQ(ComputeInsertion(m_Project.m_Object, 2, 1, m_Prompt), -1);
    EXPECT_EQ(ComputeInsertion(m_Project.m_Object, 5, 5, m_Prompt), -1);
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
    EXPECT_EQ(m_Project.Status(1), 0x00070000u);
}

}  // namespace
