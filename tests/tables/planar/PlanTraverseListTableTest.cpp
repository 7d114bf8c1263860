// The traverses of a planar task as a table: columns, the listed points, new and deleted
// traverses with their tree nodes, the traverse flag, the task's commands.
#include "tables/PlanTableFixture.h"

namespace {

enum { kNumber = 0, kPoints = 1, kOn = 2 };

class PlanTraverseListTableTest : public PlanTableTest {
protected:
    std::unique_ptr<CNodeTable> OpenTraverses() { return Open(MakeNodeKey(kNodePlanTraverses, 0, 1)); }
};

TEST_F(PlanTraverseListTableTest, ColumnsListThePointsOfEachTraverse) {
    auto table = OpenTraverses();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(ListTable(*table), "№\tХод\tОтключение\n1\tA, P, B\t[x]\n");
    EXPECT_TRUE(table->IsReadOnly(0, kNumber, -1));
    EXPECT_TRUE(table->IsReadOnly(0, kPoints, -1));
    EXPECT_FALSE(table->IsReadOnly(0, kOn, -1));
}

TEST_F(PlanTraverseListTableTest, NewTraversesTakeTheTaskErrorsAndGetTreeNodes) {
    m_pTask->m_dTraverseAngleError = 5.0;
    m_pTask->m_dTraverseDistanceError = 0.02;
    m_pTask->m_dTraverseAzimuthError = 12.0;
    auto table = OpenTraverses();
    const int row = table->AddUserRow();
    // The traverse comes when its node is opened (or its tick changed).
    EXPECT_EQ(m_pTask->m_Traverses.GetCount(), 1u);
    EXPECT_EQ(table->GetText(row, kNumber), "2");
    table->PrepareRowNode(row);
    ASSERT_EQ(m_pTask->m_Traverses.GetCount(), 2u);
    const CTraverse& added = m_pTask->m_Traverses[1];
    EXPECT_EQ(added.m_dAngleError, 5.0);
    EXPECT_EQ(added.m_dDistanceError, 0.02);
    EXPECT_EQ(added.m_dAzimuthError, 12.0);
    EXPECT_TRUE(added.m_bTraverseFlag);
    EXPECT_EQ(table->GetText(row, kNumber), "2");
    ASSERT_EQ(m_Outline.m_Changes.size(), 1u);
    EXPECT_TRUE(SameChange(m_Outline.m_Changes[0], {kNodePlanTraverse, 2, 1, EOutlineChange::Added, "Ход 2"}));

    ASSERT_TRUE(table->ToggleCheck({0, kOn, -1}));
    EXPECT_FALSE(m_pTraverse->m_bTraverseFlag);
    EXPECT_TRUE(added.m_bTraverseFlag);

    table->SelectOnly(0);
    EXPECT_EQ(table->DeleteSelectedRows(), 1);
    ASSERT_EQ(m_pTask->m_Traverses.GetCount(), 1u);
    EXPECT_EQ(m_pTask->m_Traverses[0].GetId(), 2);
    EXPECT_TRUE(table->HasDeletedRows());
    EXPECT_TRUE(SameChange(m_Outline.m_Changes.back(), {kNodePlanTraverse, 1, 1, EOutlineChange::Deleted, ""}));
}

TEST_F(PlanTraverseListTableTest, CommandsRunOnTheTaskOfTheNode) {
    auto table = OpenTraverses();
    EXPECT_TRUE(table->Offers(ETableCommand::Adjust));
    EXPECT_EQ(table->Run(ETableCommand::Calculate), 0);
    EXPECT_NEAR(m_Object.m_Points.Find("P")->m_dY, 100.0, 1e-6);
    // A node of a task the project no longer has runs nothing.
    auto stale = Open(MakeNodeKey(kNodePlanTraverses, 0, 7));
    EXPECT_EQ(stale->Run(ETableCommand::Calculate), -1);
}

}  // namespace
