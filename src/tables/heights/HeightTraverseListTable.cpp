/*
 * Lists the levelling lines of one height task, the task being found from the node key. Each row
 * is bound to a line by the line's id. Edits add, remove, reorder or change lines, and the
 * matching outline nodes under the task are kept in step. Every method copes with a key that names
 * no task: it does nothing, refuses, or returns -1. The commands always run on this task alone.
 */
#include "tables/heights/HeightTraverseListTable.h"

#include <memory>
#include <string>

#include "model/SurveyObject.h"
#include "outline/OutlineTexts.h"
#include "tables/heights/HeightCommands.h"
#include "tables/CollectionRows.h"
#include "model/ValueLimits.h"

namespace {

// kColError shows the line's m_dWeight. kColInUse is ticked while the line is not switched off.
enum : int { kColNumber, kColPoints, kColError, kColInUse };

// The points of a line as the "Ход" cell shows them.
std::string PointsOf(const CHeightLine& line) {
    // For example, sections at A, B and C give "A, B, C". A line without sections gives an empty
    // text.
    std::string text;
    for (const CHeightSection& section : line.m_Sections) {
        if (!text.empty()) text += ", ";
        text += section.m_strPoint;
    }
    return text;
}

}  // namespace

// NodeTaskOf takes the task id out of the node key. FindById leaves m_pTask null when no such task
// exists.
CHeightTraverseListTable::CHeightTraverseListTable(CTableContext& context, uint32_t nodeKey)
    : CNodeTable(context, kNodeHeightTask, nodeKey),
      m_pTask(context.m_Object.m_HeightTasks.FindById(NodeTaskOf(nodeKey))) {}

void CHeightTraverseListTable::BuildColumns() {
    AddColumn("№", kColNumber, 80, kColumnText)->Options().m_bReadOnly = true;
    AddColumn("Ход", kColPoints, 180, kColumnText)->Options().m_bReadOnly = true;
    CGridColumn* error = AddColumn("СКО", kColError, 60, kColumnReal);
    error->SetRange(-value_limits::kLinearError, value_limits::kLinearError);
    SetLinearDecimals(error);
    CGridColumn* inUse = AddColumn("Отключение", kColInUse, 18, kColumnCheck);
    inUse->Options().m_bCheckDefault = true;
    inUse->Options().m_nPicture = 8;
}

void CHeightTraverseListTable::Fill() {
    // A missing task leaves the table empty.
    if (!m_pTask) return;
    for (const CHeightLine& line : m_pTask->m_Lines) {
        const int row = AddRow();
        SetRecordId(row, line.GetId());
        ShowLine(row, line);
    }
}

void CHeightTraverseListTable::ShowLine(int row, const CHeightLine& line) {
    SetText(row, kColNumber, -1, std::to_string(line.GetId()));
    SetText(row, kColPoints, -1, PointsOf(line));
    SetValue(row, kColError, -1, line.m_dWeight);
    // The check is the negation of the switched-off state, so a ticked box means the line takes
    // part.
    SetCheck(row, kColInUse, -1, !IsSwitchedOff(line.m_nState));
}

CHeightLine* CHeightTraverseListTable::LineOf(int row) const {
    return m_pTask ? RecordOfRow(*this, m_pTask->m_Lines, row) : nullptr;
}

bool CHeightTraverseListTable::OnMoveRow(int row, int other) {
    // The lines and their outline nodes are swapped together, so the tree keeps the table's order.
    // The move is accepted even when there is no task.
    if (m_pTask) SwapRecordsWithNodes(m_pTask->m_Lines, row, other, kNodeHeightLine, m_pTask->GetId());
    return true;
}

int64_t CHeightTraverseListTable::GetRecordRank(int row) const {
    return m_pTask ? RecordRankOfRow(*this, m_pTask->m_Lines, row) : -1;
}

bool CHeightTraverseListTable::OnRecordChange(EGridChange change, int row, int column, int) {
    if (!m_pTask) return false;
    CCollection<CHeightLine>& lines = m_pTask->m_Lines;
    switch (change) {
    case EGridChange::Added: {
        // A task holds at most 255 lines: a row beyond them was refused when it was added.
        const size_t index = NewRecordIndex(*this, lines, row);
        // InsertAt returns null when the task has no room. The row then stays unbound and the
        // addition is refused.
        CHeightLine* line = lines.InsertAt(index, std::make_unique<CHeightLine>());
        if (!line) return false;
        SetRecordId(row, line->GetId());
        ShowLine(row, *line);
        // The outline node is inserted at the same index as the line. Its parent is the task's
        // node.
        NotifyOutline(kNodeHeightLine, line->GetId(), m_pTask->GetId(), EOutlineChange::Added,
                      TraverseNodeText(line->GetId()), static_cast<int32_t>(index));
        return true;
    }
    case EGridChange::Deleted:
        // An unbound row removes nothing and notifies nothing, but the row may still go.
        if (const std::optional<int32_t> id = RemoveRecordOfRow(*this, lines, row)) {
            NotifyOutline(kNodeHeightLine, *id, m_pTask->GetId(), EOutlineChange::Deleted, {});
            MarkRowDeleted();
        }
        return true;
    case EGridChange::Changed: {
        CHeightLine* line = LineOf(row);
        if (!line) return false;
        if (column == kColError) {
            line->m_dWeight = GetValue(row, kColError);
        } else if (column == kColInUse) {
            // Ticking clears the switched-off bit. The complement is cast to 16 bits before the
            // and, and unticking sets the bit.
            if (GetCheck(row, kColInUse))
                line->m_nState &= static_cast<uint16_t>(~state_flags::kSwitchedOff);
            else
                line->m_nState |= state_flags::kSwitchedOff;
        } else {
            // The number and points columns are read-only, so any other column is refused.
            return false;
        }
        return true;
    }
    }
    return false;
}

bool CHeightTraverseListTable::Offers(ETableCommand command) const { return IsHeightCommand(command); }

int CHeightTraverseListTable::Run(ETableCommand command) {
    if (!m_pTask) return -1;
    // The task's own id is both ends of the range, so only this task is calculated or adjusted.
    return RunHeightCommand(GetContext(), command, m_pTask->GetId(), m_pTask->GetId());
}

// Without a task there is no room to report, and -1 is returned.
int64_t CHeightTraverseListTable::GetRecordRoom() const { return m_pTask ? m_pTask->m_Lines.GetRoom() : -1; }

std::string CHeightTraverseListTable::GetNoRoomMessage() const { return kTooManyLines; }

std::string CHeightTraverseListTable::NewRowText(int, int column, int) {
    // The number the line will have, so that its node can be opened at once.
    return column == kColNumber && m_pTask ? std::to_string(NextRecordIdOf(m_pTask->m_Lines)) : std::string();
}
