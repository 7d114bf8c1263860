// The levelling lines of a height task as a table: the binding of rows to lines, the tree told
// of new and deleted lines, and the commands on the task the rows belong to.
#include "TableTestFixture.h"

#include "grid/GridController.h"
#include "heights/HeightComputations.h"

namespace {

// Column indices of the lines table, in header order: №, Ход, СКО, Отключение.
enum { kNumber = 0, kPoints = 1, kError = 2, kInUse = 3 };

class HeightLineTablesTest : public TableTest {
protected:
    void SetUp() override {
        AddPoint("Rp1", 0.0, 0.0, 100.0, point_flags::kInitial | point_flags::kHeightGiven);
        AddPoint("Rp2", 0.0, 0.0, 0.0, 0);
        // The empty first task makes the task under test id 2. The Calculate test then checks that
        // only task 2 is touched.
        m_Object.m_HeightTasks.Add(std::make_unique<CHeightTask>());
        CHeightTask* task = m_Object.m_HeightTasks.Add(std::make_unique<CHeightTask>());
        auto first = std::make_unique<CHeightLine>();
        first->m_Sections = {{0, "Rp1", 0.0, 1.0}, {0, "a", 500.0, 0.5}, {0, "Rp2", 750.0, 0.25}};
        first->m_dWeight = 2.0;
        task->m_Lines.Add(std::move(first));
        auto second = std::make_unique<CHeightLine>();
        second->m_Sections = {{0, "Rp2", 0.0, 1.0}, {0, "b", -300.0, 1.0}};
        // A switched-off line shows as an unticked in-use column (row 1 in the first test).
        second->m_nState = state_flags::kSwitchedOff;
        task->m_Lines.Add(std::move(second));
    }
    CHeightTask& Task() { return *m_Object.m_HeightTasks.FindById(2); }
    // The lines table opens under the node key of task 2.
    std::unique_ptr<CNodeTable> OpenLines() { return Open(ElementNodeKey(kNodeHeightTask, 2)); }
};

TEST_F(HeightLineTablesTest, LinesShowTheirPointsErrorAndUse) {
    auto table = OpenLines();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTableId(), kNodeHeightTask);
    EXPECT_EQ(HeaderOf(*table), "№\tХод\tСКО\tОтключение");
    EXPECT_EQ(ColumnTexts(*table, kPoints), (std::vector<std::string>{"Rp1, a, Rp2", "Rp2, b"}));
    EXPECT_TRUE(table->GetCheck(0, kInUse));
    EXPECT_FALSE(table->GetCheck(1, kInUse));
    EXPECT_TRUE(table->GetColumn(kNumber)->Options().m_bReadOnly);
    EXPECT_TRUE(table->GetColumn(kPoints)->Options().m_bReadOnly);
    EXPECT_EQ(table->GetColumn(kInUse)->Options().m_nPicture, 8);
}

TEST_F(HeightLineTablesTest, EditsAfterSortingReachTheirLine) {
    auto table = OpenLines();
    CGridController controller;
    controller.SetSheet(table.get());
    ASSERT_TRUE(controller.ClickHeader(kPoints, -1));
    ASSERT_TRUE(controller.ClickHeader(kPoints, -1));  // descending: line 2 first
    ASSERT_EQ(table->GetText(0, kNumber), "2");
    ASSERT_TRUE(table->CommitText({0, kError, -1}, "3.5"));
    ASSERT_TRUE(table->ToggleCheck({0, kInUse, -1}));
    EXPECT_EQ(Task().m_Lines.FindById(2)->m_dWeight, 3.5);
    EXPECT_FALSE(IsSwitchedOff(Task().m_Lines.FindById(2)->m_nState));
    EXPECT_EQ(Task().m_Lines.FindById(1)->m_dWeight, 2.0);
    ASSERT_TRUE(table->ToggleCheck({1, kInUse, -1}));
    EXPECT_TRUE(IsSwitchedOff(Task().m_Lines.FindById(1)->m_nState));
}

TEST_F(HeightLineTablesTest, NewAndDeletedLinesReachTheTaskAndTheTree) {
    auto table = OpenLines();
    // A new row gets the next id (3), weight 5 and is in use. The tree is told of exactly one
    // added node under task 2.
    const int row = table->AddUserRow();
    ASSERT_EQ(Task().m_Lines.GetCount(), 3u);
    const CHeightLine& line = *Task().m_Lines.Last();
    EXPECT_EQ(line.GetId(), 3);
    EXPECT_EQ(line.m_dWeight, 5.0);
    EXPECT_EQ(table->GetText(row, kNumber), "3");
    EXPECT_EQ(table->GetValue(row, kError), 5.0);
    EXPECT_TRUE(table->GetCheck(row, kInUse));
    ASSERT_EQ(m_Outline.m_Changes.size(), 1u);
    const COutlineChange& added = m_Outline.m_Changes[0];
    EXPECT_EQ(added.m_nKind, kNodeHeightLine);
    EXPECT_EQ(added.m_nElement, 3);
    EXPECT_EQ(added.m_nTask, 2);
    EXPECT_EQ(added.m_eChange, EOutlineChange::Added);
    EXPECT_EQ(added.m_strText, "Ход 3");

    table->SelectOnly(0);
    EXPECT_EQ(table->DeleteSelectedRows(), 1);
    EXPECT_EQ(Task().m_Lines.FindById(1), nullptr);
    EXPECT_TRUE(table->HasDeletedRows());
    EXPECT_EQ(m_Outline.m_Changes.back().m_eChange, EOutlineChange::Deleted);
    EXPECT_EQ(m_Outline.m_Changes.back().m_nElement, 1);
    EXPECT_EQ(m_Outline.m_Changes.back().m_nTask, 2);
}

TEST_F(HeightLineTablesTest, CommandsActOnTheTaskOfTheRows) {
    auto table = OpenLines();
    EXPECT_TRUE(table->Offers(ETableCommand::Calculate));
    EXPECT_TRUE(table->Offers(ETableCommand::Adjust));
    EXPECT_FALSE(table->Offers(ETableCommand::Export));
    // Calculate returns 0, gives Rp2 its height and sets task 2 approximate, while task 1 stays at
    // nothing.
    EXPECT_EQ(table->Run(ETableCommand::Calculate), 0);
    EXPECT_DOUBLE_EQ(m_Object.m_Points.Find("Rp2")->m_dH, 101.25);
    EXPECT_EQ(Task().m_nTaskFlag, kHeightTaskApproximate);
    EXPECT_EQ(m_Object.m_HeightTasks.FindById(1)->m_nTaskFlag, kHeightTaskNothing);
}

}  // namespace
