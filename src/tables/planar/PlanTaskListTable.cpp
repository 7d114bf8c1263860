/*
 * Shows every planar task of the object, one row per task bound by its identifier, and carries
 * each edit into the task list and the tree. Adding a row creates an empty task and deleting asks
 * through DeleteTaskWithQuestion. Only the description and the drawing tick are written back. Run
 * hands the identifiers at the ends of the selection to RunPlanTableCommand, then refreshes the
 * hidden computed tick of every row from the tasks' status. Import reads a task file, reports its
 * warnings and errors, and on success adds a row and tree nodes for the task, its stations and its
 * traverses.
 */
#include "tables/planar/PlanTaskListTable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Prompt.h"
#include "document/PlanTaskFile.h"
#include "model/SurveyObject.h"
#include "model/records/TaskDeletion.h"
#include "outline/OutlineTexts.h"
#include "tables/planar/PlanTableCommands.h"

namespace {

// Column identifiers, passed to AddColumn and compared in OnRecordChange.
enum : int { kColNumber, kColName, kColComputed, kColDraw };

constexpr const char* kImportCaption = "Импорт из внешнего файла";
constexpr const char* kImportFilter = "Файл задачи плановой сети (*.tpn)";

}  // namespace

CPlanTaskListTable::CPlanTaskListTable(CTableContext& context, uint32_t nodeKey)
    : CNodeTable(context, kNodePlanTasks, nodeKey) {}

void CPlanTaskListTable::BuildColumns() {
    // The number shown is the task's identifier, so it cannot be edited.
    AddColumn("№", kColNumber, 80, kColumnText)->Options().m_bReadOnly = true;
    AddColumn("Описание задачи", kColName, 80, kColumnText);
    CGridColumn* computed = AddColumn("Расчет выполнен", kColComputed, 18, kColumnCheck);
    computed->Options().m_bReadOnly = true;
    // The computed tick is hidden and read-only: it is set only from the task's status, never by
    // the user.
    computed->Options().m_bVisible = false;
    CGridColumn* draw = AddColumn("Отрисовка", kColDraw, 18, kColumnCheck);
    draw->Options().m_bCheckDefault = true;
    draw->Options().m_nPicture = 6;
}

void CPlanTaskListTable::Fill() {
    for (const CPlanTask& task : GetContext().m_Object.m_PlanTasks) {
        const int row = AddRow();
        SetRecordId(row, task.GetId());
        ShowTask(row, task);
    }
}

void CPlanTaskListTable::ShowTask(int row, const CPlanTask& task) {
    SetText(row, kColNumber, -1, std::to_string(task.GetId()));
    // An untitled task reads as the tree names it ("Задача 2").
    SetText(row, kColName, -1, PlanTaskNodeText(task));
    // Ticked when any of the low 16 bits of the status word is set.
    SetCheck(row, kColComputed, -1, (task.m_nStatus & 0xFFFFu) != 0);
    SetCheck(row, kColDraw, -1, task.m_bTaskFlag);
}

CPlanTask* CPlanTaskListTable::TaskOf(int row) const {
    const int64_t id = GetRecordId(row);
    // A row bound to no task yields null without a lookup.
    return id == kNoRecord ? nullptr : GetContext().m_Object.m_PlanTasks.FindById(RecordOf(row));
}

int64_t CPlanTaskListTable::GetRecordRank(int row) const {
    return RecordRankOfRow(*this, GetContext().m_Object.m_PlanTasks, row);
}

std::string CPlanTaskListTable::NewRowText(int, int column, int) {
    // What an empty description is shown as; the task itself keeps its description empty, so
    // that the tree names it by its number.
    return column == kColName ? CPlanTask().GetDisplayName() : std::string();
}

bool CPlanTaskListTable::OnRecordChange(EGridChange change, int row, int column, int) {
    CPlanTaskList& tasks = GetContext().m_Object.m_PlanTasks;
    switch (change) {
    case EGridChange::Added: {
        // The new task is appended; Add gives null when the list takes no more, and the row is
        // then refused. No index goes to the tree, unlike for stations.
        CPlanTask* task = tasks.Add(std::make_unique<CPlanTask>());
        if (!task) return false;
        SetRecordId(row, task->GetId());
        ShowTask(row, *task);
        NotifyOutline(kNodePlanTask, task->GetId(), 0, EOutlineChange::Added, PlanTaskNodeText(*task));
        return true;
    }
    case EGridChange::Deleted: {
        CPlanTask* task = TaskOf(row);
        // A row bound to no task goes without a question.
        if (!task) return true;
        const int32_t id = task->GetId();
        // Only "Да" deletes the task; the row of a task kept stays.
        if (!DeleteTaskWithQuestion(tasks, id, GetContext().m_Prompt)) return false;
        NotifyOutline(kNodePlanTask, id, 0, EOutlineChange::Deleted, {});
        MarkRowDeleted();
        return true;
    }
    case EGridChange::Changed: {
        CPlanTask* task = TaskOf(row);
        if (!task) return false;
        if (column == kColName) {
            // The typed text is stored as it is, an empty text included.
            task->m_strName = GetText(row, kColName, -1);
            SetText(row, kColName, -1, PlanTaskNodeText(*task));  // a cleared name reads as the tree names it
            NotifyOutline(kNodePlanTask, task->GetId(), 0, EOutlineChange::Changed, PlanTaskNodeText(*task));
        } else if (column == kColDraw) {
            task->m_bTaskFlag = GetCheck(row, kColDraw, -1);
        } else {
            // The number and computed columns are read-only; a change reported for them is
            // refused.
            return false;
        }
        return true;
    }
    }
    return false;
}

bool CPlanTaskListTable::Offers(ETableCommand command) const {
    // "Импорт" and the five planar commands.
    return command == ETableCommand::Import || IsPlanTableCommand(command);
}

int CPlanTaskListTable::Run(ETableCommand command) {
    if (command == ETableCommand::Import) return Import();
    if (!IsPlanTableCommand(command)) return -1;
    int64_t first = 0;
    int64_t last = 0;
    // The selection must be bound to tasks at both ends; a selection reaching an unbound new row
    // runs nothing and gives -1.
    if (!GetSelectedRecords(first, last) || first == kNoRecord || last == kNoRecord) return -1;
    const int result =
        RunPlanTableCommand(GetContext(), command, static_cast<int32_t>(first), static_cast<int32_t>(last));
    // The computations set the tasks' computation status.
    for (int row = 0; row < GetRowCount(); ++row)
        if (const CPlanTask* task = TaskOf(row)) SetCheck(row, kColComputed, -1, (task->m_nStatus & 0xFFFFu) != 0);
    return result;
}

int CPlanTaskListTable::Import() {
    CTableContext& context = GetContext();
    // With no file chooser in the context, nothing is imported.
    if (!context.m_pChoices) return -1;
    const std::optional<std::string> path = context.m_pChoices->ChooseOpenFile({kImportCaption, kImportFilter, kPlanTaskExtension});
    // A cancelled dialog gives -1.
    if (!path) return -1;
    std::string error;
    std::vector<std::string> warnings;
    const std::optional<int32_t> id = ImportPlanTaskFile(context.m_Object, *path, &error, &warnings);
    // Warnings are shown even when the import fails, and before the error.
    for (const std::string& warning : warnings) context.m_Prompt.Inform(warning, kProgramCaption, EPromptIcon::Warning);
    if (!id) {
        context.m_Prompt.Inform(error, kProgramCaption, EPromptIcon::Error);
        return -1;
    }
    // The identifier returned names the task just imported, which is looked up to be shown.
    const CPlanTask& task = *context.m_Object.m_PlanTasks.FindById(*id);
    // The imported task gets a new row at the bottom, as its task was added to the list.
    const int row = AddRow();
    SetRecordId(row, task.GetId());
    ShowTask(row, task);
    NotifyOutline(kNodePlanTask, task.GetId(), 0, EOutlineChange::Added, PlanTaskNodeText(task));
    // The imported task's stations and traverses get their tree nodes here too, since they are not
    // created through OnRecordChange.
    for (const CStation& station : task.m_Stations)
        NotifyOutline(kNodePlanStation, station.GetId(), task.GetId(), EOutlineChange::Added, station.m_strName);
    for (const CTraverse& traverse : task.m_Traverses)
        NotifyOutline(kNodePlanTraverse, traverse.GetId(), task.GetId(), EOutlineChange::Added,
                      TraverseNodeText(traverse.GetId()));
    // 0 on success.
    return 0;
}
