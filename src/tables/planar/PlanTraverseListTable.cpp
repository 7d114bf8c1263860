/*
 * Lists the traverses of one planar task, one row per traverse bound by its identifier. The number
 * and the list of points are read-only, and only the tick can be edited. Adding a row inserts a
 * traverse with the task's errors for new traverses where the row stands, and deleting a row
 * removes its traverse. Every addition, removal and move is reported to the tree. Each handler
 * finds the task through the node key and does nothing once the task is gone.
 */
#include "tables/planar/PlanTraverseListTable.h"

#include <memory>

#include "model/SurveyObject.h"
#include "outline/OutlineTexts.h"
#include "tables/CollectionRows.h"

namespace {

// Column identifiers, passed to AddColumn and compared in OnRecordChange.
enum : int { kColNumber, kColPoints, kColOn };

// "A, B, C": the traverse's points in their order.
std::string PointList(const CTraverse& traverse) {
    std::string text;
    // Names joined by ", ": points A, B, C give "A, B, C", and a traverse without points gives an
    // empty cell.
    for (const CTraversePoint& point : traverse.m_Points) text += (text.empty() ? "" : ", ") + point.m_strName;
    return text;
}

}  // namespace

CPlanTraverseListTable::CPlanTraverseListTable(CTableContext& context, uint32_t nodeKey)
    : CPlanTaskPartTable(context, kNodePlanTraverses, nodeKey) {}

void CPlanTraverseListTable::BuildColumns() {
    // The number is the traverse's identifier.
    AddColumn("№", kColNumber, 180, kColumnText)->Options().m_bReadOnly = true;
    AddColumn("Ход", kColPoints, 80, kColumnText)->Options().m_bReadOnly = true;
    CGridColumn* on = AddColumn("Отключение", kColOn, 18, kColumnCheck);
    on->Options().m_bCheckDefault = true;
    on->Options().m_nPicture = 8;
}

void CPlanTraverseListTable::Fill() {
    const CPlanTask* task = GetTask();
    if (!task) return;
    for (const CTraverse& traverse : task->m_Traverses) {
        const int row = AddRow();
        SetRecordId(row, traverse.GetId());
        ShowTraverse(row, traverse);
    }
}

void CPlanTraverseListTable::ShowTraverse(int row, const CTraverse& traverse) {
    SetText(row, kColNumber, -1, std::to_string(traverse.GetId()));
    SetText(row, kColPoints, -1, PointList(traverse));
    // The tick shows the traverse's flag directly, not a state word as the measurement ticks do.
    SetCheck(row, kColOn, -1, traverse.m_bTraverseFlag);
}

CTraverse* CPlanTraverseListTable::TraverseOf(int row) const {
    const CPlanTask* task = GetTask();
    // A row not yet bound to a traverse yields null without a lookup.
    if (!task || GetRecordId(row) == kNoRecord) return nullptr;
    return task->m_Traverses.FindById(RecordOf(row));
}

bool CPlanTraverseListTable::OnMoveRow(int row, int other) {
    if (CPlanTask* task = GetTask())
        SwapRecordsWithNodes(task->m_Traverses, row, other, kNodePlanTraverse, task->GetId());
    return true;
}

int64_t CPlanTraverseListTable::GetRecordRank(int row) const {
    const CPlanTask* task = GetTask();
    return task ? RecordRankOfRow(*this, task->m_Traverses, row) : -1;
}

bool CPlanTraverseListTable::OnRecordChange(EGridChange change, int row, int column, int) {
    CPlanTask* task = GetTask();
    if (!task) return false;
    switch (change) {
    case EGridChange::Added: {
        // A new traverse takes the task's errors for new traverses.
        auto created = std::make_unique<CTraverse>();
        // The errors are copied when the traverse is created, so the task's later values do not
        // reach it.
        created->m_dAngleError = task->m_dTraverseAngleError;
        created->m_dDistanceError = task->m_dTraverseDistanceError;
        created->m_dAzimuthError = task->m_dTraverseAzimuthError;
        const size_t index = NewRecordIndex(*this, task->m_Traverses, row);
        // InsertAt gives null when the list has no room; the row is then refused with the same
        // text GetNoRoomMessage gives.
        CTraverse* traverse = task->m_Traverses.InsertAt(index, std::move(created));
        if (!traverse) {
            ShowError(kTooManyTraverses);
            return false;
        }
        SetRecordId(row, traverse->GetId());
        ShowTraverse(row, *traverse);
        NotifyOutline(kNodePlanTraverse, traverse->GetId(), task->GetId(), EOutlineChange::Added,
                      TraverseNodeText(traverse->GetId()), static_cast<int32_t>(index));
        return true;
    }
    case EGridChange::Deleted: {
        CTraverse* traverse = TraverseOf(row);
        // A row bound to no traverse goes without touching the task.
        if (!traverse) return true;
        const int32_t id = traverse->GetId();
        task->m_Traverses.Remove(traverse);
        NotifyOutline(kNodePlanTraverse, id, task->GetId(), EOutlineChange::Deleted, {});
        MarkRowDeleted();
        return true;
    }
    case EGridChange::Changed: {
        CTraverse* traverse = TraverseOf(row);
        // The tick is the only editable column; any other change is refused.
        if (!traverse || column != kColOn) return false;
        traverse->m_bTraverseFlag = GetCheck(row, kColOn, -1);
        return true;
    }
    }
    return false;
}

int64_t CPlanTraverseListTable::GetRecordRoom() const {
    const CPlanTask* task = GetTask();
    // -1 when the task is gone.
    return task ? task->m_Traverses.GetRoom() : -1;
}

std::string CPlanTraverseListTable::GetNoRoomMessage() const { return kTooManyTraverses; }

std::string CPlanTraverseListTable::NewRowText(int, int column, int) {
    // The number the traverse will have, so that its node can be opened at once.
    const CPlanTask* task = GetTask();
    // Shown before the traverse exists; once it is added, ShowTraverse replaces it with the
    // identifier the traverse got.
    return column == kColNumber && task ? std::to_string(NextRecordIdOf(task->m_Traverses)) : std::string();
}
