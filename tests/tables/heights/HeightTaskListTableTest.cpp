// The height networks as a table: one row per task, the tree told of new, renamed and deleted
// tasks, and "Расчет" / "Уравнивание" on the tasks of the selected rows.
#include "tables/TableTestFixture.h"

#include "grid/controller/GridController.h"
#include "heights/HeightComputations.h"

namespace {

// Opens the list of height tasks over the fixture's project. It checks that each row edits,
// creates or deletes the task it stands for, even after sorting, and that each change reaches the
// tree through m_Outline. SetUp adds two named tasks, which get ids 1 and 2 in the order they are
// added, and gives task 1 a single line so that Calculate and Adjust have something to compute.
// Commands act on the tasks of the selected rows, and their messages and report are read from
// m_Prompt and m_Report. The enum gives the two column indices.
enum { kNumber = 0, kName = 1 };

class HeightTaskListTableTest : public TableTest {
protected:
    void SetUp() override {
        // Rp1 is the known height 100, and Rp2 starts at 0 so that Calculate has a height to fill.
        AddPoint("Rp1", 0.0, 0.0, 100.0, point_flags::kInitial | point_flags::kHeightGiven);
        AddPoint("Rp2", 0.0, 0.0, 0.0, 0);
        for (const char* name : {"Южная", "Восточная"}) {
            auto task = std::make_unique<CHeightTask>();
            task->m_strName = name;
            m_Object.m_HeightTasks.Add(std::move(task));
        }
        // Task 1: one line from Rp1 to Rp2, 1.25 m up.
        auto line = std::make_unique<CHeightLine>();
        // With Rp1 at 100, the computed height of Rp2 is 100 + 1250 / 1000 = 101.25.
        line->m_Sections = {{0, "Rp1", 0.0, 1.0}, {0, "Rp2", 1250.0, 1.0}};
        m_Object.m_HeightTasks.FindById(1)->m_Lines.Add(std::move(line));
    }
    std::unique_ptr<CNodeTable> OpenTasks() { return Open(kNodeHeightTasks); }
};

TEST_F(HeightTaskListTableTest, ListsTheTasksByNumberAndDescription) {
    auto table = OpenTasks();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(HeaderOf(*table), "№\tОписание задачи");
    EXPECT_EQ(ColumnTexts(*table, kNumber), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(table->GetColumn(kNumber)->Options().m_bReadOnly);
    // The number and description columns have fixed widths of 60 and 380.
    EXPECT_EQ(table->GetColumn(kNumber)->GetWidth(), 60);
    EXPECT_EQ(table->GetColumn(kName)->GetWidth(), 380);
    EXPECT_TRUE(table->Offers(ETableCommand::Calculate));
    EXPECT_TRUE(table->Offers(ETableCommand::Adjust));
    // Report is not among the commands of this table.
    EXPECT_FALSE(table->Offers(ETableCommand::Report));
}

TEST_F(HeightTaskListTableTest, ARenameAfterSortingReachesItsTaskAndTheTree) {
    auto table = OpenTasks();
    CGridController controller;
    controller.SetSheet(table.get());
    // One click sorts by description ascending, which puts task 2, "Восточная", first, so the
    // commit to row 0 must reach task 2.
    ASSERT_TRUE(controller.ClickHeader(kName, -1));
    EXPECT_EQ(ColumnTexts(*table, kName), (std::vector<std::string>{"Восточная", "Южная"}));
    ASSERT_TRUE(table->CommitText({0, kName, -1}, "Северная"));
    EXPECT_EQ(m_Object.m_HeightTasks.FindById(2)->m_strName, "Северная");
    EXPECT_EQ(m_Object.m_HeightTasks.FindById(1)->m_strName, "Южная");
    // The rename sends one Changed change for the task, carrying the new name as the tree text.
    ASSERT_EQ(m_Outline.m_Changes.size(), 1u);
    EXPECT_EQ(m_Outline.m_Changes[0].m_nKind, kNodeHeightTask);
    EXPECT_EQ(m_Outline.m_Changes[0].m_nElement, 2);
    EXPECT_EQ(m_Outline.m_Changes[0].m_eChange, EOutlineChange::Changed);
    EXPECT_EQ(m_Outline.m_Changes[0].m_strText, "Северная");
}

TEST_F(HeightTaskListTableTest, ADescriptionIsOneTheProjectFileHolds) {
    auto table = OpenTasks();
    // A description with a double quote and one with the check-mark character are each refused
    // with one message, and task 1 keeps its name.
    for (const char* typed : {"Южная \"2\"", "Южная ✓"}) {
        m_Prompt.m_Entries.clear();
        EXPECT_FALSE(table->CommitText({0, kName, -1}, typed)) << typed;
        EXPECT_EQ(m_Prompt.m_Entries.size(), 1u) << typed;
        EXPECT_EQ(m_Object.m_HeightTasks.FindById(1)->m_strName, "Южная");
    }
    // Commas and digits are kept, but the trailing space is trimmed before the name is stored.
    ASSERT_TRUE(table->CommitText({0, kName, -1}, "Южная, 2 класс "));
    EXPECT_EQ(m_Object.m_HeightTasks.FindById(1)->m_strName, "Южная, 2 класс");
}

TEST_F(HeightTaskListTableTest, AddingAndDeletingRowsAddsAndRemovesTasks) {
    auto table = OpenTasks();
    const int row = table->AddUserRow();
    // The new row is no task until it is described.
    EXPECT_EQ(m_Object.m_HeightTasks.GetCount(), 2u);
    // The row shows the untitled placeholder until a description is committed.
    EXPECT_EQ(table->GetText(row, kName), "Задача без названия");
    // The commit creates task 3, first under the placeholder and then renamed. That gives an Added
    // change with the placeholder text and task 0, followed by a Changed change carrying the typed
    // name.
    ASSERT_TRUE(table->CommitText({row, kName, -1}, "Западная"));
    ASSERT_EQ(m_Object.m_HeightTasks.GetCount(), 3u);
    const CHeightTask* task = m_Object.m_HeightTasks.Last();
    EXPECT_EQ(task->m_strName, "Западная");
    EXPECT_EQ(table->GetText(row, kNumber), "3");
    ASSERT_EQ(m_Outline.m_Changes.size(), 2u);
    EXPECT_EQ(m_Outline.m_Changes[0].m_eChange, EOutlineChange::Added);
    EXPECT_EQ(m_Outline.m_Changes[0].m_nElement, 3);
    EXPECT_EQ(m_Outline.m_Changes[0].m_nTask, 0);
    EXPECT_EQ(m_Outline.m_Changes[0].m_strText, "Задача без названия");
    EXPECT_EQ(m_Outline.m_Changes[1].m_eChange, EOutlineChange::Changed);
    EXPECT_EQ(m_Outline.m_Changes[1].m_strText, "Западная");

    // RowOf finds the row by its text, so the test does not depend on row order.
    table->SelectOnly(RowOf(*table, kName, "Южная"));
    EXPECT_EQ(table->DeleteSelectedRows(), 1);
    EXPECT_EQ(m_Object.m_HeightTasks.FindById(1), nullptr);
    EXPECT_TRUE(table->HasDeletedRows());
    EXPECT_EQ(m_Outline.m_Changes.back().m_eChange, EOutlineChange::Deleted);
    EXPECT_EQ(m_Outline.m_Changes.back().m_nElement, 1);
}

// With no tasks the table still shows one placeholder row, with kNoRecord as its record id.
TEST_F(HeightTaskListTableTest, AnEmptyListShowsOneRowThatIsNoTaskYet) {
    m_Object.m_HeightTasks.Clear();
    auto table = OpenTasks();
    ASSERT_EQ(table->GetRowCount(), 1);
    EXPECT_EQ(m_Object.m_HeightTasks.GetCount(), 0u);
    EXPECT_EQ(table->GetRecordId(0), kNoRecord);
    EXPECT_EQ(table->GetText(0, kName), "Задача без названия");
}

TEST_F(HeightTaskListTableTest, CalculateAndAdjustActOnTheSelectedTasks) {
    auto table = OpenTasks();
    // With nothing selected, Calculate returns -1 and adds no message.
    EXPECT_EQ(table->Run(ETableCommand::Calculate), -1);  // no row selected
    EXPECT_TRUE(m_Prompt.m_Entries.empty());

    table->SelectOnly(RowOf(*table, kName, "Южная"));
    // Selecting task 1 computes Rp2 as 101.25, marks the task approximate and ends with
    // kAllHeightsComputed.
    EXPECT_EQ(table->Run(ETableCommand::Calculate), 0);
    EXPECT_DOUBLE_EQ(m_Object.m_Points.Find("Rp2")->m_dH, 101.25);
    EXPECT_EQ(m_Object.m_HeightTasks.FindById(1)->m_nTaskFlag, kHeightTaskApproximate);
    ASSERT_FALSE(m_Prompt.m_Entries.empty());
    EXPECT_EQ(m_Prompt.m_Entries.back().m_strText, kAllHeightsComputed);

    // One line between a known and an unknown point: adjusted, with no unit weight error.
    m_Prompt.m_Entries.clear();
    // Adjust on the same selection marks task 1 adjusted and fills the report, while task 2, never
    // selected, keeps kHeightTaskNothing.
    EXPECT_EQ(table->Run(ETableCommand::Adjust), 0);
    ASSERT_FALSE(m_Prompt.m_Entries.empty());
    EXPECT_EQ(m_Prompt.m_Entries.back().m_strText, kHeightNoUnitWeightError);
    EXPECT_EQ(m_Object.m_HeightTasks.FindById(1)->m_nTaskFlag, kHeightTaskAdjusted);
    EXPECT_EQ(m_Object.m_HeightTasks.FindById(2)->m_nTaskFlag, kHeightTaskNothing);
    EXPECT_FALSE(m_Report.GetLines().empty());
}

// In a list sorted downwards the selection names its last task first: the commands still run
// on the range between the two, as the planar ones do.
TEST_F(HeightTaskListTableTest, AReversedSelectionRunsOnItsRange) {
    // Sorting by number downwards puts task 2 in row 0, so the selected range runs from the higher
    // id to the lower one.
    auto table = OpenTasks();
    table->SetSortKeys({{kNumber, -1}});
    table->Sort(false);
    ASSERT_EQ(table->GetText(0, kNumber), "2");
    table->SelectRange(0, 1);
    EXPECT_EQ(table->Run(ETableCommand::Calculate), 0);
    EXPECT_DOUBLE_EQ(m_Object.m_Points.Find("Rp2")->m_dH, 101.25);
    // Task 2 has no lines and is still marked, which shows that both tasks of the range were run.
    for (int32_t id : {1, 2}) EXPECT_EQ(m_Object.m_HeightTasks.FindById(id)->m_nTaskFlag, kHeightTaskApproximate);
    EXPECT_EQ(table->Run(ETableCommand::Adjust), 0);
    for (int32_t id : {1, 2}) EXPECT_EQ(m_Object.m_HeightTasks.FindById(id)->m_nTaskFlag, kHeightTaskAdjusted);
}

}  // namespace
