/*
 * Shows the object's list of height tasks as rows keyed by task id and keeps the list and the
 * outline tree in step with row edits. Added rows insert a task named with the default name at the
 * row's position. Deleted rows ask before removing the task. Edits to the name update the outline
 * text. Calculate and Adjust run over the task ids of the selected rows.
 */
#include "tables/heights/HeightTaskListTable.h"

#include <memory>
#include <string>

#include "model/records/TaskDeletion.h"
#include "model/SurveyObject.h"
#include "outline/OutlineTexts.h"
#include "tables/heights/HeightCommands.h"
#include "tables/CollectionRows.h"

namespace {

enum : int { kColNumber, kColName };

// This is the same text NewRowText shows in a fresh row and the name Added gives the task, so the
// row and the record agree.
constexpr const char* kNewTaskName = "Задача без названия";

}  // namespace

CHeightTaskListTable::CHeightTaskListTable(CTableContext& context, uint32_t nodeKey)
    : CNodeTable(context, kNodeHeightTasks, nodeKey), m_Tasks(context.m_Object.m_HeightTasks) {}

void CHeightTaskListTable::BuildColumns() {
    AddColumn("№", kColNumber, 60, kColumnText)->Options().m_bReadOnly = true;
    AddColumn("Описание задачи", kColName, 380, kColumnText);
}

void CHeightTaskListTable::Fill() {
    for (const CHeightTask& task : m_Tasks) {
        const int row = AddRow();
        // The record id is the task id, which the number column also shows and Run passes on as a
        // range end.
        SetRecordId(row, task.GetId());
        ShowTask(row, task);
    }
}

void CHeightTaskListTable::ShowTask(int row, const CHeightTask& task) {
    SetText(row, kColNumber, -1, std::to_string(task.GetId()));
    SetText(row, kColName, -1, task.m_strName);
}

CHeightTask* CHeightTaskListTable::TaskOf(int row) const {
    return RecordOfRow(*this, m_Tasks, row);
}

int64_t CHeightTaskListTable::GetRecordRank(int row) const { return RecordRankOfRow(*this, m_Tasks, row); }

bool CHeightTaskListTable::OnRecordChange(EGridChange change, int row, int column, int) {
    switch (change) {
    case EGridChange::Added: {
        // The number is the id the list gives out; a full list leaves the row unbound.
        auto fresh = std::make_unique<CHeightTask>();
        fresh->m_strName = kNewTaskName;
        // The row's place among the bound rows sets the list index. The same index places the new
        // outline node, so the tree order matches.
        const size_t index = NewRecordIndex(*this, m_Tasks, row);
        CHeightTask* task = m_Tasks.InsertAt(index, std::move(fresh));
        if (!task) return false;
        SetRecordId(row, task->GetId());
        ShowTask(row, *task);
        NotifyOutline(kNodeHeightTask, task->GetId(), 0, EOutlineChange::Added, HeightTaskNodeText(*task),
                      static_cast<int32_t>(index));
        return true;
    }
    case EGridChange::Deleted: {
        const CHeightTask* task = TaskOf(row);
        // A row with no task behind it is simply allowed to go.
        if (!task) return true;
        const int32_t id = task->GetId();
        // As for a planar task, only "Да" deletes the task; the row of a task kept stays.
        if (!DeleteTaskWithQuestion(m_Tasks, id, GetContext().m_Prompt)) return false;
        NotifyOutline(kNodeHeightTask, id, 0, EOutlineChange::Deleted, {});
        MarkRowDeleted();
        return true;
    }
    case EGridChange::Changed: {
        CHeightTask* task = TaskOf(row);
        // Only the name can change, because the number column is read-only. An unbound row refuses
        // the edit.
        if (!task || column != kColName) return false;
        task->m_strName = GetText(row, kColName);
        NotifyOutline(kNodeHeightTask, task->GetId(), 0, EOutlineChange::Changed, HeightTaskNodeText(*task));
        return true;
    }
    }
    return false;
}

bool CHeightTaskListTable::Offers(ETableCommand command) const { return IsHeightCommand(command); }

int CHeightTaskListTable::Run(ETableCommand command) {
    int64_t first = kNoRecord;
    int64_t last = kNoRecord;
    // Both ends of the selection must be bound rows. A partly unbound selection runs nothing and
    // returns -1.
    if (!IsHeightCommand(command) || !GetSelectedRecords(first, last) || first == kNoRecord || last == kNoRecord)
        return -1;
    // The record ids are task ids. RunHeightCommand orders them if the selection ran upwards, for
    // example 7..3 becomes 3..7.
    return RunHeightCommand(GetContext(), command, static_cast<int32_t>(first), static_cast<int32_t>(last));
}

std::string CHeightTaskListTable::NewRowText(int, int column, int) {
    return column == kColName ? kNewTaskName : std::string();
}
