// The planar networks as a table: columns, rows bound to tasks through sorting, new and deleted
// tasks with their tree nodes, the import of a task file and the planar commands.
#include <filesystem>

#include "tables/PlanTableFixture.h"
#include "document/PlanTaskFile.h"
#include "grid/controller/GridController.h"

namespace {

// Opens the list of planar tasks over the fixture's task 1, named "Сеть". It checks that rows stay
// bound to their tasks through sorting, and that new, renamed, deleted and imported tasks reach
// m_Object.m_PlanTasks and the tree through m_Outline. Deletion goes through a confirmation
// answered from m_Prompt, and import goes through the file chosen in m_Choices. The planar
// commands act on the tasks of the selected rows. The enum gives the column indices; the computed
// column is hidden, and ListTable leaves it out.
enum { kNumber = 0, kName = 1, kComputed = 2, kDraw = 3 };

class PlanTaskListTableTest : public PlanTableTest {
protected:
    std::unique_ptr<CNodeTable> OpenList() { return Open(kNodePlanTasks); }
};

TEST_F(PlanTaskListTableTest, ColumnsAndOneRowPerTask) {
    // The unnamed second task reads "Задача 2", and the hidden computed column is absent from the
    // listed text.
    m_Object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
    auto table = OpenList();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(ListTable(*table), "№\tОписание задачи\tОтрисовка\n1\tСеть\t[x]\n2\tЗадача 2\t[x]\n");
    EXPECT_TRUE(table->IsReadOnly(0, kNumber, -1));
    EXPECT_TRUE(table->IsReadOnly(0, kComputed, -1));
    EXPECT_FALSE(table->GetColumn(kComputed)->Options().m_bVisible);
}

TEST_F(PlanTaskListTableTest, EditsReachTheirTaskAfterSortingAndRenameTheTreeNode) {
    CPlanTask* second = m_Object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
    second->m_strName = "Арка";
    auto table = OpenList();
    CGridController controller;
    controller.SetSheet(table.get());
    // Ascending by description puts "Арка" above "Сеть", so row 0 is the second task.
    ASSERT_TRUE(controller.ClickHeader(kName, -1));
    ASSERT_EQ(table->GetText(0, kName), "Арка");
    ASSERT_TRUE(table->CommitText({0, kName, -1}, "Мост"));
    // The draw tick clears m_bTaskFlag of that task only and sends no tree change of its own.
    ASSERT_TRUE(table->ToggleCheck({0, kDraw, -1}));
    EXPECT_EQ(second->m_strName, "Мост");
    EXPECT_FALSE(second->m_bTaskFlag);
    EXPECT_EQ(m_pTask->m_strName, "Сеть");
    EXPECT_TRUE(m_pTask->m_bTaskFlag);
    ASSERT_EQ(m_Outline.m_Changes.size(), 1u);
    EXPECT_TRUE(SameChange(m_Outline.m_Changes[0], {kNodePlanTask, 2, 0, EOutlineChange::Changed, "Мост"}));
    // A description cleared away: the tree names the task by its number.
    ASSERT_TRUE(table->CommitText({0, kName, -1}, ""));
    EXPECT_EQ(m_Outline.m_Changes.back().m_strText, "Задача 2");
}

TEST_F(PlanTaskListTableTest, AnEmptyListShowsOneUntitledRowThatBecomesATaskWithItsTreeNode) {
    // With no tasks, the single row has an empty number and a placeholder description, and no tree
    // change is sent.
    m_Object.m_PlanTasks.Clear();
    auto table = OpenList();
    EXPECT_EQ(m_Object.m_PlanTasks.GetCount(), 0u);
    EXPECT_EQ(ListTable(*table), "№\tОписание задачи\tОтрисовка\n\tЗадача без названия\t[x]\n");
    EXPECT_TRUE(m_Outline.m_Changes.empty());
    // Opening the row's node makes the task.
    table->PrepareRowNode(0);
    ASSERT_EQ(m_Object.m_PlanTasks.GetCount(), 1u);
    const CPlanTask& task = m_Object.m_PlanTasks[0];
    // A task made this way has an empty name and its draw flag set.
    EXPECT_EQ(task.m_strName, "");
    EXPECT_TRUE(task.m_bTaskFlag);
    // The task reads as its tree node names it.
    EXPECT_EQ(ListTable(*table), "№\tОписание задачи\tОтрисовка\n1\tЗадача 1\t[x]\n");
    ASSERT_EQ(m_Outline.m_Changes.size(), 1u);
    EXPECT_TRUE(SameChange(m_Outline.m_Changes[0], {kNodePlanTask, 1, 0, EOutlineChange::Added, "Задача 1"}));
}

TEST_F(PlanTaskListTableTest, DeletingATaskAsksAndOnlyYesDeletes) {
    auto table = OpenList();
    // The queued No answers the confirmation, so the task and its row stay.
    m_Prompt.m_Answers = {EPromptAnswer::No};
    table->SelectOnly(0);
    table->DeleteSelectedRows();
    EXPECT_EQ(m_Object.m_PlanTasks.GetCount(), 1u);
    EXPECT_FALSE(table->HasDeletedRows());
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Действительно удалить задачу 1?");
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strCaption, "Удалить");

    // With the answers used up, the second table's confirmation lets the deletion through, and
    // only that deletion appears in m_Outline.
    auto again = OpenList();
    again->SelectOnly(0);
    again->DeleteSelectedRows();
    EXPECT_EQ(m_Object.m_PlanTasks.GetCount(), 0u);
    EXPECT_TRUE(again->HasDeletedRows());
    ASSERT_EQ(m_Outline.m_Changes.size(), 1u);
    EXPECT_TRUE(SameChange(m_Outline.m_Changes[0], {kNodePlanTask, 1, 0, EOutlineChange::Deleted, ""}));
}

TEST_F(PlanTaskListTableTest, ImportAddsTheTaskWithItsRowAndTreeNodes) {
    // Task 1 is written to a temporary .tpn file so it can be imported back.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tav-plan-task-list-import.tpn";
    ASSERT_TRUE(ExportPlanTaskFile(m_Object, 1, file.string(), nullptr));
    auto table = OpenList();
    // With no file chosen, Import returns -1 and adds no task, but the filter it offered is
    // recorded.
    m_Choices.m_File = std::nullopt;
    EXPECT_EQ(table->Run(ETableCommand::Import), -1);
    EXPECT_EQ(m_Object.m_PlanTasks.GetCount(), 1u);
    EXPECT_EQ(m_Choices.m_strFilter, "Файл задачи плановой сети (*.tpn)");

    m_Choices.m_File = (file.parent_path() / file.stem()).string();  // ".tpn" is added
    ASSERT_TRUE(table->Offers(ETableCommand::Import));
    // The import adds task 2 under the exported name, with a row bound to it and tree nodes for
    // the task, its station A and its traverse.
    EXPECT_EQ(table->Run(ETableCommand::Import), 0);
    // The file is removed straight after the import, before the assertions that could end the test
    // early.
    std::filesystem::remove(file);
    ASSERT_EQ(m_Object.m_PlanTasks.GetCount(), 2u);
    EXPECT_EQ(table->GetRowCount(), 2);
    EXPECT_EQ(table->GetRecordId(1), 2);
    EXPECT_EQ(table->GetText(1, kName), "Сеть");
    ASSERT_EQ(m_Outline.m_Changes.size(), 3u);
    EXPECT_TRUE(SameChange(m_Outline.m_Changes[0], {kNodePlanTask, 2, 0, EOutlineChange::Added, "Сеть"}));
    EXPECT_TRUE(SameChange(m_Outline.m_Changes[1], {kNodePlanStation, 1, 2, EOutlineChange::Added, "A"}));
    EXPECT_TRUE(SameChange(m_Outline.m_Changes[2], {kNodePlanTraverse, 1, 2, EOutlineChange::Added, "Ход 1"}));

    // A file that does not exist makes the import fail and leaves the tasks as they were.
    m_Choices.m_File = (file.parent_path() / "tav-no-such-task.tpn").string();
    EXPECT_EQ(table->Run(ETableCommand::Import), -1);
    EXPECT_EQ(m_Object.m_PlanTasks.GetCount(), 2u);
}

TEST_F(PlanTaskListTableTest, CommandsRunOnTheSelectedTasks) {
    auto table = OpenList();
    EXPECT_EQ(table->Run(ETableCommand::Calculate), -1);  // nothing selected
    table->SelectOnly(0);
    // Calculating task 1 ends with the message that all approximate coordinates are computed. It
    // places P near 100 and sets the hidden computed tick.
    EXPECT_EQ(table->Run(ETableCommand::Calculate), 0);
    ASSERT_FALSE(m_Prompt.m_Entries.empty());
    EXPECT_EQ(m_Prompt.m_Entries.back().m_strText, "Все приближенные координаты вычислены.");
    EXPECT_NEAR(m_Object.m_Points.Find("P")->m_dY, 100.0, 1e-6);
    EXPECT_TRUE(table->GetCheck(0, kComputed));
    // AdjustRecursively returns -1 for this network, and Report is not offered.
    EXPECT_EQ(table->Run(ETableCommand::AdjustRecursively), -1);
    EXPECT_FALSE(table->Offers(ETableCommand::Report));
}

}  // namespace
