// Building the levelling network of a range of height tasks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/text/NameText.h"
#include "heights/HeightNet.h"
#include "heights/HeightTestModel.h"
#include "model/SkippedMeasurements.h"

using namespace height_test;

namespace {

// One expected edge: the end names, h in metres, the length sum L and the line's M value.
struct CEdgeWant {
    std::string m_strStart;
    std::string m_strEnd;
    double m_dH;
    double m_dL;
    double m_dM;
};

// Edges are flattened in network order, so each case compares them position by position.
std::vector<CEdgeWant> EdgesOf(const CHeightNet& network) {
    std::vector<CEdgeWant> edges;
    for (const CHeightEdge& edge : network.Edges())
        edges.push_back({edge.m_pStart->m_strName, edge.m_pEnd->m_strName, edge.m_dH, edge.m_dL, edge.m_dM});
    return edges;
}

// A build case: the task range m_nFirst..m_nLast and the edges expected in order.
struct CBuildCase {
    const char* m_pName;
    std::function<void(CSurveyObject&)> m_Setup;
    int32_t m_nFirst;
    int32_t m_nLast;
    std::vector<CEdgeWant> m_Edges;
};

// A is the only initial point; B, C and P start at height 0.
void Points(CSurveyObject& object) {
    AddPoint(object, "A", 100.0, kInitial);
    AddPoint(object, "B", 0.0);
    AddPoint(object, "C", 0.0);
    AddPoint(object, "P", 0.0);
}

const CBuildCase kBuildCases[] = {
    {"the line A +1250 / P -250 / B: one edge A-B, h 1.000, L the sum of all lengths",
     [](CSurveyObject& o) {
         Points(o);
         // h = (1250 - 250 + 0) / 1000 = 1.000 m and L = 0.4 + 0.6 + 0 = 1.0. M is the 2.0 passed
         // here; the cases that omit it show 1.0.
         AddLine(AddTask(o), {{"A", 1250, 0.4}, {"P", -250, 0.6}, {"B", 0, 0.0}}, 2.0);
     },
     1, 1, {{"A", "B", 1.0, 1.0, 2.0}}},
    {"the last section's length and difference count in the sums",
     [](CSurveyObject& o) {
         Points(o);
         // Both rows count: h = (100 + 20) / 1000 = 0.12 and L = 1 + 1 = 2.
         AddLine(AddTask(o), {{"A", 100, 1.0}, {"B", 20, 1.0}});
     },
     1, 1, {{"A", "B", 0.12, 2.0, 1.0}}},
    {"a switched-off line and a one-section line contribute nothing",
     [](CSurveyObject& o) {
         Points(o);
         CHeightTask& task = AddTask(o);
         AddLine(task, {{"A", 100, 1.0}, {"B", 0, 0.0}}, 1.0, true);
         AddLine(task, {{"A", 100, 1.0}});
         AddLine(task, {{"B", 300, 1.5}, {"C", 0, 0.0}});
     },
     1, 1, {{"B", "C", 0.3, 1.5, 1.0}}},
    {"a line to an end point missing from the catalogue is left out, the later lines are not",
     [](CSurveyObject& o) {
         Points(o);
         CHeightTask& first = AddTask(o);
         AddLine(first, {{"A", 100, 1.0}, {"B", 0, 0.0}});
         // Only this line is dropped. The B-C line of the same task and task 2's line still become
         // edges, in task order then line order.
         AddLine(first, {{"B", 100, 1.0}, {"Nowhere", 0, 0.0}});
         AddLine(first, {{"B", 100, 1.0}, {"C", 0, 0.0}});
         AddLine(AddTask(o), {{"C", 100, 1.0}, {"A", 0, 0.0}});
     },
     1, 2, {{"A", "B", 0.1, 1.0, 1.0}, {"B", "C", 0.1, 1.0, 1.0}, {"C", "A", 0.1, 1.0, 1.0}}},
    {"a line from a start point missing from the catalogue is left out",
     [](CSurveyObject& o) {
         Points(o);
         CHeightTask& task = AddTask(o);
         AddLine(task, {{"Nowhere", 100, 1.0}, {"B", 0, 0.0}});
         AddLine(task, {{"A", 100, 1.0}, {"B", 0, 0.0}});
     },
     1, 1, {{"A", "B", 0.1, 1.0, 1.0}}},
    {"an inner point missing from the catalogue does not matter",
     [](CSurveyObject& o) {
         Points(o);
         // The missing inner point still counts in the sums: h = 0.15 and L = 2.
         AddLine(AddTask(o), {{"A", 100, 1.0}, {"Nowhere", 50, 1.0}, {"B", 0, 0.0}});
     },
     1, 1, {{"A", "B", 0.15, 2.0, 1.0}}},
    {"only the tasks of the range, in the order of their numbers",
     [](CSurveyObject& o) {
         Points(o);
         // Task 1's A-B line lies outside the range 2..3 and gives no edge.
         AddLine(AddTask(o), {{"A", 100, 1.0}, {"B", 0, 0.0}});
         AddLine(AddTask(o), {{"B", 200, 1.0}, {"C", 0, 0.0}});
         AddLine(AddTask(o), {{"C", 300, 1.0}, {"P", 0, 0.0}});
     },
     2, 3, {{"B", "C", 0.2, 1.0, 1.0}, {"C", "P", 0.3, 1.0, 1.0}}},
};

TEST(BuildHeightNet, Cases) {
    for (const CBuildCase& c : kBuildCases) {
        SCOPED_TRACE(c.m_pName);
        CSurveyObject object;
        c.m_Setup(object);
        auto network = BuildHeightNet(object, c.m_nFirst, c.m_nLast);
        ASSERT_NE(network, nullptr);
        const std::vector<CEdgeWant> got = EdgesOf(*network);
        ASSERT_EQ(got.size(), c.m_Edges.size());
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].m_strStart, c.m_Edges[k].m_strStart) << k;
            EXPECT_EQ(got[k].m_strEnd, c.m_Edges[k].m_strEnd) << k;
            EXPECT_NEAR(got[k].m_dH, c.m_Edges[k].m_dH, 1e-12) << k;
            EXPECT_NEAR(got[k].m_dL, c.m_Edges[k].m_dL, 1e-12) << k;
            // M is compared exactly, since it is copied rather than computed.
            EXPECT_EQ(got[k].m_dM, c.m_Edges[k].m_dM) << k;
        }
    }
}

// The end points the catalogue lacks are named with the lines that end there; a blank end (a
// row not filled in) names no point.
TEST(BuildHeightNet, MissingEndPointsAreCountedPerLine) {
    CSurveyObject object;
    Points(object);
    CHeightTask& task = AddTask(object);
    AddLine(task, {{"A", 100, 1.0}, {"П1", 0, 0.0}});
    // П1 is missing as the end of the line above and as the start of this one, hence its count of
    // 2. Q is missing as this line's end.
    AddLine(task, {{"П1", 100, 1.0}, {"Q", 0, 0.0}});
    // The blank end is dropped without being named. B-C is the only edge left.
    AddLine(task, {{"B", 100, 1.0}, {"", 0, 0.0}});
    AddLine(task, {{"B", 100, 1.0}, {"C", 0, 0.0}});
    CSkippedMeasurements skipped;
    auto network = BuildHeightNet(object, 1, 1, &skipped);
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->Edges().size(), 1u);
    EXPECT_EQ(skipped.Lines(),
              std::vector<std::string>{"Измерения на пункты, которых нет в каталоге, не учтены: П1 (2), Q (1)"});
}

TEST(BuildHeightNet, NoTaskInTheRangeGivesNoNetwork) {
    CSurveyObject object;
    // With no task at all, or none in the range, there is no network. A task in range with no
    // lines gives an empty network instead.
    EXPECT_EQ(BuildHeightNet(object, 1, 5), nullptr);
    AddTask(object);
    EXPECT_EQ(BuildHeightNet(object, 2, 5), nullptr);
    auto empty = BuildHeightNet(object, 1, 1);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetNodeCount(), 0);
    EXPECT_TRUE(empty->Edges().empty());
}

TEST(BuildHeightNet, NodesCopyTheCatalogueAndNumberTheUnknownsInCreationOrder) {
    CSurveyObject object;
    AddPoint(object, "R1", 100.0, kInitial | kHeightGiven);
    // The flag value is only checked to be copied unchanged into the node.
    AddPoint(object, "Т5", 12.5, 0x100);
    AddPoint(object, "Т6", 7.0);
    AddPoint(object, "R2", 90.0, kInitial);
    object.m_HeightTasks.m_nSectionMeasure = 1;
    CHeightTask& task = AddTask(object);
    // Nodes are created as lines reach them. Т6 comes first and gets unknown 0, initial R1 gets
    // -1, and Т5 from the next line gets 1.
    AddLine(task, {{"Т6", 10, 1}, {"R1", 0, 0}});
    AddLine(task, {{"R1", 10, 1}, {"Т5", 0, 0}});
    AddLine(task, {{"R2", 10, 1}, {"Т6", 0, 0}});

    auto network = BuildHeightNet(object, 1, 1);
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->GetNodeCount(), 4);
    EXPECT_EQ(network->GetInitialCount(), 2);
    EXPECT_EQ(network->GetUnknownCount(), 2);
    EXPECT_EQ(network->GetSectionMeasure(), 1);

    const CHeightNode* t6 = network->FindNode("Т6");
    const CHeightNode* t5 = network->FindNode("Т5");
    const CHeightNode* r1 = network->FindNode("R1");
    ASSERT_TRUE(t6 && t5 && r1);
    EXPECT_EQ(t6->m_nUnknown, 0);
    EXPECT_EQ(t5->m_nUnknown, 1);
    EXPECT_EQ(r1->m_nUnknown, -1);
    EXPECT_EQ(network->FindNode("R2")->m_nUnknown, -1);
    EXPECT_EQ(network->Unknowns(), (std::vector<CHeightNode*>{network->FindNode("Т6"), network->FindNode("Т5")}));
    EXPECT_EQ(t5->m_dH, 12.5);
    EXPECT_EQ(t5->m_nFlags, 0x100u);
    EXPECT_EQ(r1->m_nFlags, kInitial | kHeightGiven);
    EXPECT_EQ(t6->m_Edges, (std::vector<int>{0, 2}));
    EXPECT_EQ(r1->m_Edges, (std::vector<int>{0, 1}));
}

// The walk follows the buckets of the name hash, newest node first within a bucket.
TEST(BuildHeightNet, NodesWalkInMapOrder) {
    CSurveyObject object;
    std::vector<std::string> created;
    AddPoint(object, "Рп1", 100.0, kInitial);
    CHeightTask& task = AddTask(object);
    std::string previous = "Рп1";
    created.push_back(previous);
    for (int k = 0; k < 40; ++k) {
        // Because 7 and 40 share no factor, k * 7 % 40 gives 40 different numbers, so all 40 names
        // are distinct. Each new name is chained to the one before by a line.
        const std::string name = (k % 2 ? "Т" : "P") + std::to_string(k * 7 % 40);
        AddPoint(object, name, 0.0);
        AddLine(task, {{previous, 10, 1}, {name, 0, 0}});
        created.push_back(name);
        previous = name;
    }
    auto network = BuildHeightNet(object, 1, 1);
    ASSERT_NE(network, nullptr);

    std::vector<std::string> expected = created;
    // Expected walk order: ascending bucket, and within a bucket the later-created name comes
    // first, found by its position in the creation list.
    std::stable_sort(expected.begin(), expected.end(), [&](const std::string& a, const std::string& b) {
        if (NameBucket(a) != NameBucket(b)) return NameBucket(a) < NameBucket(b);
        const auto position = [&](const std::string& n) { return std::find(created.begin(), created.end(), n); };
        return position(a) > position(b);
    });
    std::vector<std::string> walked;
    for (const CHeightNode* node : network->Nodes()) walked.push_back(node->m_strName);
    EXPECT_EQ(walked, expected);
}

}  // namespace
