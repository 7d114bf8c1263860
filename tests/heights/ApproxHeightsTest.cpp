// "Расчет" of a height network: approximate heights, the task states, the inner points of the
// lines and the result message.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/text/NameText.h"
#include "heights/HeightComputations.h"
#include "heights/HeightNet.h"
#include "heights/HeightTestModel.h"

using namespace height_test;

namespace {

// A single line from the initial A fixes both other points. The sum of the differences is 1250 -
// 250 + 0 = 1000 mm, so B = 100 + 1.000 = 101.000. The inner point P is run from the start and
// gets A + 1.250 = 101.250.
TEST(ComputeApproxHeights, TheLineFromAnInitialPoint) {
    CSurveyObject object;
    AddPoint(object, "A", 100.0, kInitial);
    AddPoint(object, "P", 0.0);
    AddPoint(object, "B", 0.0);
    CHeightTask& task = AddTask(object);
    AddLine(task, {{"A", 1250, 0.5}, {"P", -250, 0.5}, {"B", 0, 0.0}});
    CIconPrompt prompt;

    // In these tests the return value is the number of nodes left unreached (0 here, 2 in the
    // unreached test), or -1 when no task lies in the range.
    EXPECT_EQ(ComputeApproxHeights(object, 1, 1, prompt), 0);
    EXPECT_NEAR(H(object, "B"), 101.000, 1e-12);
    EXPECT_NEAR(H(object, "P"), 101.250, 1e-12);
    // A zero tolerance demands the exact value, so the initial point is not written at all.
    EXPECT_NEAR(H(object, "A"), 100.000, 0.0);
    // The inner point is marked; the end points are not marked by the approximate mode.
    EXPECT_EQ(Flags(object, "P"), kHeightGiven);
    EXPECT_EQ(Flags(object, "B"), 0u);
    EXPECT_EQ(Flags(object, "A"), kInitial);
    // A task of the range is set to 1 only when every node was reached. When some node stays
    // unknown, the task gets 0 instead.
    EXPECT_EQ(task.m_nTaskFlag, 1);
    ASSERT_EQ(prompt.m_Entries.size(), 1u);
    EXPECT_EQ(prompt.m_Entries[0].m_strText, "Все приближенные отметки вычислены.");
    EXPECT_EQ(prompt.m_Entries[0].m_strCaption, "Результат вычисления");
    EXPECT_FALSE(prompt.m_Entries[0].m_bQuestion);
    EXPECT_EQ(prompt.m_Icons[0], EPromptIcon::Information);
}

// One table-driven case: a trace label, a setup that fills an empty object, and the expected
// heights by point name, compared to 1e-9.
struct CApproxCase {
    const char* m_pName;
    std::function<void(CSurveyObject&)> m_Setup;
    std::vector<std::pair<std::string, double>> m_Heights;
};

const CApproxCase kApproxCases[] = {
    {"a line entered towards the initial point: H_B = H_A - h",
     [](CSurveyObject& o) {
         AddPoint(o, "A", 100.0, kInitial);
         AddPoint(o, "B", 0.0);
         // The line runs from B to A with 600 + 400 = 1000 mm, so A = B + 1.000 and B = 100 - 1 =
         // 99.0. Q is not in the catalogue, which does not stop the line.
         AddLine(AddTask(o), {{"B", 600, 1}, {"Q", 400, 1}, {"A", 0, 0}});
     },
     {{"B", 99.0}, {"A", 100.0}}},
    {"a chain through several lines and both directions",
     [](CSurveyObject& o) {
         AddPoint(o, "A", 50.0, kInitial);
         AddPoint(o, "B", 0.0);
         AddPoint(o, "C", 0.0);
         AddPoint(o, "D", 0.0);
         CHeightTask& t = AddTask(o);
         // Edges are used against their direction too. A gives B = 50 + 1.5 = 51.5. Then C = B +
         // 2.0 = 53.5, because the line C to B falls by 2 m. Then D = C - 0.25 = 53.25.
         AddLine(t, {{"C", -2000, 1}, {"B", 0, 0}});
         AddLine(t, {{"A", 1500, 1}, {"B", 0, 0}});
         AddLine(t, {{"D", 250, 1}, {"C", 0, 0}});
     },
     {{"B", 51.5}, {"C", 53.5}, {"D", 53.25}}},
    {"the first edge to a known node gives the height (a misclosure stays where it falls)",
     [](CSurveyObject& o) {
         AddPoint(o, "A", 10.0, kInitial);
         AddPoint(o, "X", 0.0);
         CHeightTask& t = AddTask(o);
         AddLine(t, {{"A", 1000, 1}, {"X", 0, 0}});
         // This second edge would give 11.010, but X is already known from the first edge, so its
         // 10 mm disagreement is left unused.
         AddLine(t, {{"A", 1010, 1}, {"X", 0, 0}});
     },
     {{"X", 11.0}}},
    {"an initial point keeps its height even when a line leads to it",
     [](CSurveyObject& o) {
         AddPoint(o, "A", 10.0, kInitial);
         AddPoint(o, "B", 20.0, kInitial);
         // The line implies B = 11.0, yet both ends are initial and neither is rewritten.
         AddLine(AddTask(o), {{"A", 1000, 1}, {"B", 0, 0}});
     },
     {{"A", 10.0}, {"B", 20.0}}},
};

// The new heights reach the polar survey's stations; the perpendicular method, which works in
// plan only, keeps what it holds.
TEST(ComputeApproxHeights, RecomputesThePolarSurveyOnly) {
    CSurveyObject object;
    AddPoint(object, "A", 100.0, kInitial);
    AddPoint(object, "B", 0.0);
    AddLine(AddTask(object), {{"A", 1250, 0.5}, {"B", 0, 0.0}});
    // The station named B takes B's new height, A + 1.25 = 101.25, because the line has a single
    // section.
    auto station = std::make_unique<CPolarStation>();
    station->m_strName = "B";
    object.m_PolarSurvey.Add(std::move(station));
    auto line = std::make_unique<CPerpTask>();
    line->m_strStart = "A";
    line->m_strEnd = "B";
    line->m_dStartX = 7.0;
    object.m_PerpSurvey.Add(std::move(line));
    CIconPrompt prompt;

    EXPECT_EQ(ComputeApproxHeights(object, 1, 1, prompt), 0);
    EXPECT_NEAR(object.m_PolarSurvey[0].m_dH, 101.25, 1e-12);
    // An exact comparison: the plan-only start coordinate is untouched.
    EXPECT_EQ(object.m_PerpSurvey[0].m_dStartX, 7.0);
}

TEST(ComputeApproxHeights, Cases) {
    for (const CApproxCase& c : kApproxCases) {
        SCOPED_TRACE(c.m_pName);
        CSurveyObject object;
        c.m_Setup(object);
        // The recording prompt swallows each message, so the loop can run without a dialog.
        CRecordingPrompt prompt;
        EXPECT_EQ(ComputeApproxHeights(object, 1, 1, prompt), 0);
        for (const auto& [name, h] : c.m_Heights) EXPECT_NEAR(H(object, name), h, 1e-9) << name;
    }
}

// Y has an edge to X (created first) and one to the initial A. When X comes before Y in map
// order, X is known by the time Y is visited in the same pass and Y takes its height from X;
// otherwise Y takes it from A.
TEST(ComputeApproxHeights, APassUsesTheNodesFoundEarlierInTheSamePass) {
    for (bool xFirst : {true, false}) {
        SCOPED_TRACE(xFirst ? "X before Y" : "X after Y");
        std::string x;
        // Names X0 to X199 are tried until one hashes into a bucket strictly below (or above) Y's.
        // Equal buckets are skipped, because order inside a bucket follows creation rather than
        // the bucket number.
        for (int k = 0; k < 200 && x.empty(); ++k) {
            const std::string candidate = "X" + std::to_string(k);
            const bool before = NameBucket(candidate) < NameBucket("Y");
            const bool after = NameBucket(candidate) > NameBucket("Y");
            if (xFirst ? before : after) x = candidate;
        }
        ASSERT_FALSE(x.empty());
        CSurveyObject object;
        AddPoint(object, "A", 100.0, kInitial);
        AddPoint(object, x, 0.0);
        AddPoint(object, "Y", 0.0);
        CHeightTask& task = AddTask(object);
        AddLine(task, {{"A", 1000, 1}, {x, 0, 0}});   // X = 101.000
        AddLine(task, {{x, 500, 1}, {"Y", 0, 0}});    // Y from X: 101.500
        AddLine(task, {{"A", 1600, 1}, {"Y", 0, 0}}); // Y from A: 101.600
        CRecordingPrompt prompt;
        ASSERT_EQ(ComputeApproxHeights(object, 1, 1, prompt), 0);
        // With X walked first, Y = X + 0.5 = 101.5. Otherwise A is Y's only known neighbour and Y
        // = 100 + 1.6 = 101.6.
        EXPECT_NEAR(H(object, "Y"), xFirst ? 101.5 : 101.6, 1e-9);
    }
}

// B is reached from A: 500 + 100 = 600 mm gives 100.6. C and D form a part with no initial point,
// so both stay unknown and the return value is 2.
TEST(ComputeApproxHeights, UnreachedNodesKeepTheirHeightsAndAreNamed) {
    CSurveyObject object;
    AddPoint(object, "A", 100.0, kInitial);
    AddPoint(object, "B", 1.0);
    AddPoint(object, "C", 7.0);
    AddPoint(object, "D", 8.0);
    AddPoint(object, "M", 3.0);
    CHeightTask& task = AddTask(object, "", 2);
    // The third argument seeds m_nTaskFlag. Task 2 lies outside the range 1..1 and keeps the 2 it
    // was given.
    CHeightTask& other = AddTask(object, "", 2);
    AddLine(task, {{"A", 500, 1}, {"M", 100, 1}, {"B", 0, 0}});
    AddLine(task, {{"C", 500, 1}, {"D", 0, 0}});
    CRecordingPrompt prompt;

    EXPECT_EQ(ComputeApproxHeights(object, 1, 1, prompt), 2);
    EXPECT_NEAR(H(object, "B"), 100.6, 1e-12);
    EXPECT_EQ(H(object, "C"), 7.0);
    EXPECT_EQ(H(object, "D"), 8.0);
    // Not everything was found: no inner point is written.
    EXPECT_EQ(H(object, "M"), 3.0);
    EXPECT_EQ(task.m_nTaskFlag, 0);
    EXPECT_EQ(other.m_nTaskFlag, 2);  // outside the range

    // The names follow the map order of the nodes.
    auto network = BuildHeightNet(object, 1, 1);
    std::string names;
    for (const CHeightNode* node : network->Nodes())
        if (node->m_strName == "C" || node->m_strName == "D") names += node->m_strName + ";  ";
    ASSERT_EQ(prompt.m_Entries.size(), 1u);
    EXPECT_EQ(prompt.m_Entries[0].m_strText, "Не вычислены отметки 2 станций!\n" + names);
    EXPECT_EQ(prompt.m_Entries[0].m_strCaption, "Результат вычисления");
}

// A line to a point the catalogue lacks costs that line only, and the message says so.
TEST(ComputeApproxHeights, LinesToMissingPointsAreNamedInTheMessage) {
    CSurveyObject object;
    AddPoint(object, "A", 100.0, kInitial);
    AddPoint(object, "B", 0.0);
    CHeightTask& task = AddTask(object);
    // П1 is missing, so only this line is dropped. The message gets a newline and the name with
    // its line count, (1).
    AddLine(task, {{"A", 500, 1}, {"П1", 0, 0}});
    AddLine(task, {{"A", 1000, 1}, {"B", 0, 0}});
    CRecordingPrompt prompt;
    EXPECT_EQ(ComputeApproxHeights(object, 1, 1, prompt), 0);
    EXPECT_NEAR(H(object, "B"), 101.0, 1e-12);
    ASSERT_EQ(prompt.m_Entries.size(), 1u);
    EXPECT_EQ(prompt.m_Entries[0].m_strText,
              "Все приближенные отметки вычислены.\n"
              "Измерения на пункты, которых нет в каталоге, не учтены: П1 (1)");
}

TEST(ComputeApproxHeights, NoTaskInTheRangeShowsNothing) {
    CSurveyObject object;
    // The object has task 1 only, and the range 2..9 misses it.
    AddTask(object);
    CRecordingPrompt prompt;
    EXPECT_EQ(ComputeApproxHeights(object, 2, 9, prompt), -1);
    EXPECT_TRUE(prompt.m_Entries.empty());
}

// Trace: I1 = 10 + 0.100 = 10.1 and B = 10 + 0.300 = 10.3. The second line sums 300 + 400 + 500 +
// 600 = 1800 mm from B, so C = 12.1. I3 = B + 0.7 = 11.0. "Gone" is missing, but it is only an
// inner point.
TEST(ComputeApproxHeights, EveryTaskOfTheRangeGetsItsStateAndItsInnerPoints) {
    CSurveyObject object;
    AddPoint(object, "A", 10.0, kInitial);
    AddPoint(object, "B", 0.0);
    AddPoint(object, "C", 0.0);
    AddPoint(object, "I1", 0.0);
    AddPoint(object, "I2", 0.0, kInitial);  // an initial inner point is never written
    AddPoint(object, "I3", 5.0, kHeightGiven);
    CHeightTask& first = AddTask(object);
    CHeightTask& second = AddTask(object, "", 2);
    AddLine(first, {{"A", 100, 1}, {"I1", 200, 1}, {"B", 0, 0}});
    AddLine(second, {{"B", 300, 1}, {"I2", 400, 1}, {"I3", 500, 1}, {"Gone", 600, 1}, {"C", 0, 0}});
    // A switched-off line neither adds an edge nor distributes.
    AddLine(second, {{"A", 100, 1}, {"I3", 200, 1}, {"B", 0, 0}}, 1.0, true);
    CRecordingPrompt prompt;

    ASSERT_EQ(ComputeApproxHeights(object, 1, 2, prompt), 0);
    EXPECT_EQ(first.m_nTaskFlag, 1);
    EXPECT_EQ(second.m_nTaskFlag, 1);
    EXPECT_NEAR(H(object, "I1"), 10.1, 1e-12);
    EXPECT_NEAR(H(object, "B"), 10.3, 1e-12);
    EXPECT_EQ(H(object, "I2"), 0.0);
    EXPECT_EQ(Flags(object, "I2"), kInitial);
    EXPECT_NEAR(H(object, "I3"), 10.3 + 0.3 + 0.4, 1e-12);
    EXPECT_NEAR(H(object, "C"), 10.3 + 1.8, 1e-12);
    // I3's height is rewritten while its flag stays as it was.
    EXPECT_EQ(Flags(object, "I3"), kHeightGiven);
}

}  // namespace
