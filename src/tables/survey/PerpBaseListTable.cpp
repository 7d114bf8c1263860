/*
 * Shows the perpendicular method's base lines, one grid row per CPerpTask in the survey's
 * collection, and writes edits back into those tasks. Typed end names pass through TakeBaseEnd;
 * the task then reads its end coordinates with RefreshFromCatalog and recomputes its points.
 * Additions, deletions and changed ends are reported to the outline under kNodePerpLine, and moves
 * swap the records together with their nodes.
 */
#include "tables/survey/PerpBaseListTable.h"

#include <memory>

#include "model/SurveyObject.h"
#include "outline/OutlineTexts.h"
#include "survey/PerpStatement.h"
#include "survey/PerpSurvey.h"
#include "tables/PointNameRules.h"
#include "tables/CollectionRows.h"
#include "tables/SelectedRecords.h"
#include "tables/references/TypedPointNames.h"

namespace {

enum : int { kColStart, kColEnd, kColDirection, kColLength, kColDraw };

}  // namespace

CPerpBaseListTable::CPerpBaseListTable(CTableContext& context, uint32_t nodeKey)
    : CNodeTable(context, kNodePerpSurvey, nodeKey), m_Tasks(context.m_Object.m_PerpSurvey) {}

void CPerpBaseListTable::BuildColumns() {
    AddColumn("Начальный пункт", kColStart, 100, kColumnSelectText);
    AddColumn("Конечный пункт", kColEnd, 100, kColumnSelectText);
    // The direction and the length follow from the ends.
    AddColumn("Дир. угол", kColDirection, 90, kColumnAngle)->Options().m_bReadOnly = true;
    // A base whose length computes to zero shows an empty cell rather than 0.
    CGridColumn* length = AddColumn("S (м)", kColLength, 90, kColumnReal);
    length->Options().m_bReadOnly = true;
    length->Options().m_bZeroMeansEmpty = true;
    SetLinearDecimals(length);
    CGridColumn* draw = AddColumn("Отрисовка", kColDraw, 18, kColumnCheck);
    draw->Options().m_bCheckDefault = true;
    draw->Options().m_nPicture = 6;
}

void CPerpBaseListTable::Fill() {
    for (const CPerpTask& task : m_Tasks) {
        const int row = AddRow();
        SetRecordId(row, task.GetId());
        ShowTask(row, task);
    }
}

// BaseDirection and BaseLength derive the direction and length from the task each time the row is
// shown, so the cells follow the ends as last read.
void CPerpBaseListTable::ShowTask(int row, const CPerpTask& task) {
    SetText(row, kColStart, -1, task.m_strStart);
    SetText(row, kColEnd, -1, task.m_strEnd);
    SetValue(row, kColDirection, -1, BaseDirection(task));
    SetValue(row, kColLength, -1, BaseLength(task));
    SetCheck(row, kColDraw, -1, task.m_bDraw != 0);
}

CPerpTask* CPerpBaseListTable::TaskOf(int row) const {
    return RecordOfRow(*this, m_Tasks, row);
}

// The ends of a base are catalogue points: a name the catalogue lacks adds an empty point, as
// reading the project does, so that the base shows what the saved project gives.
std::string CPerpBaseListTable::TakeBaseEnd(int row, int column) {
    // The look-alike step runs first so that the lookup, which may add a point, uses the name the
    // user settled on; the lookup's result is dropped because only the adding matters here.
    const std::string name = TakeTypedPointName(*this, {row, column, -1}, EPointCatalog::Control);
    LookupTypedPoint(GetContext(), EPointCatalog::Control, name);
    return name;
}

bool CPerpBaseListTable::ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) {
    if (cell.m_nColumn == kColStart || cell.m_nColumn == kColEnd) message = PointNameRefusal(text, false);
    return message.empty();
}

bool CPerpBaseListTable::OnMoveRow(int row, int other) {
    SwapRecordsWithNodes(m_Tasks, row, other, kNodePerpLine, 0);
    return true;
}

int64_t CPerpBaseListTable::GetRecordRank(int row) const { return RecordRankOfRow(*this, m_Tasks, row); }

bool CPerpBaseListTable::OnRecordChange(EGridChange change, int row, int column, int) {
    switch (change) {
    case EGridChange::Added: {
        auto fresh = std::make_unique<CPerpTask>();
        fresh->m_strStart = TakeBaseEnd(row, kColStart);
        fresh->m_strEnd = TakeBaseEnd(row, kColEnd);
        // The record index comes from the row, so the task lands in the collection at the place
        // the row shows.
        const size_t index = NewRecordIndex(*this, m_Tasks, row);
        CPerpTask* task = m_Tasks.InsertAt(index, std::move(fresh));
        if (!task) return false;
        // The ends must be read from the catalogue before ShowTask, or the direction and length
        // would come from ends not yet read.
        RefreshFromCatalog(*task, GetContext().m_Object.m_Points);
        SetRecordId(row, task->GetId());
        ShowTask(row, *task);
        // The index passed along places the new node at the same position as the record.
        NotifyOutline(kNodePerpLine, task->GetId(), 0, EOutlineChange::Added,
                      BaseLineNodeText(task->m_strStart, task->m_strEnd), static_cast<int32_t>(index));
        return true;
    }
    case EGridChange::Deleted:
        // The outline is told and the row marked deleted only when a record was actually removed;
        // either way the change is accepted.
        if (const std::optional<int32_t> id = RemoveRecordOfRow(*this, m_Tasks, row)) {
            NotifyOutline(kNodePerpLine, *id, 0, EOutlineChange::Deleted, {});
            MarkRowDeleted();
        }
        return true;
    case EGridChange::Changed: {
        CPerpTask* task = TaskOf(row);
        if (!task) return false;
        switch (column) {
        case kColDraw: task->m_bDraw = GetCheck(row, kColDraw) ? 1 : 0; return true;
        case kColStart:
        case kColEnd: {
            (column == kColStart ? task->m_strStart : task->m_strEnd) = TakeBaseEnd(row, column);
            // The base takes its ends from the catalogue, and its points follow the base.
            RefreshFromCatalog(*task, GetContext().m_Object.m_Points);
            // Every point depends on the base ends, so each one is recomputed whenever an end
            // changes.
            for (CPerpPoint& point : task->m_Points) ComputePoint(*task, point);
            ShowTask(row, *task);
            NotifyOutline(kNodePerpLine, task->GetId(), 0, EOutlineChange::Changed,
                          BaseLineNodeText(task->m_strStart, task->m_strEnd));
            return true;
        }
        default: return false;
        }
    }
    }
    return false;
}

bool CPerpBaseListTable::Offers(ETableCommand command) const { return command == ETableCommand::Report; }

int CPerpBaseListTable::Run(ETableCommand command) {
    // Any command but Report gives -1; Report gives what ReportSelectedRecords returns after
    // writing one statement per selected task.
    if (command != ETableCommand::Report) return -1;
    CReportSink& report = GetContext().m_Report;
    return ReportSelectedRecords(*this, m_Tasks, report, [&](CPerpTask& task) { WriteStatement(task, report); });
}
