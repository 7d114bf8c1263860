/*
 * Edits the sections of one levelling line in order along the line. The task and the line come
 * from the node key, and the rows are kept through a TVectorRows over the line's sections. Row
 * additions, deletions, moves and cell edits go straight into those sections. Point names are
 * checked when typed and resolved against the control catalogue. The height commands run on the
 * line's task alone.
 */
#include "tables/heights/HeightTraversePointTable.h"

#include <tuple>

#include "model/SurveyObject.h"
#include "tables/heights/HeightCommands.h"
#include "tables/PointNameRules.h"
#include "tables/references/TypedPointNames.h"

namespace {

enum : int { kColPoint, kColDifference, kColLength };

// This limits the height difference and the length column both.
constexpr double kSectionLimit = 1000000.0;

}  // namespace

// Each lookup depends on the one before it: no task means no line, and no line means m_Rows has no
// vector.
CHeightTraversePointTable::CHeightTraversePointTable(CTableContext& context, uint32_t nodeKey)
    : CNodeTable(context, kNodeHeightLine, nodeKey),
      m_pTask(context.m_Object.m_HeightTasks.FindById(NodeTaskOf(nodeKey))),
      m_pLine(m_pTask ? m_pTask->m_Lines.FindById(NodeElementOf(nodeKey)) : nullptr),
      m_Rows(m_pLine ? &m_pLine->m_Sections : nullptr) {
    SetJournalLayout(true);
}

void CHeightTraversePointTable::BuildColumns() {
    // A nonzero section measure counts set-ups rather than kilometres, and only the header of the
    // length column changes with it.
    const bool setUps = GetContext().m_Object.m_HeightTasks.m_nSectionMeasure != 0;
    AddColumn("Пункт хода", kColPoint, 70, kColumnSelectText);
    for (auto [column, header, width] : {std::tuple{kColDifference, "Превышение (мм)", 120},
                                         {kColLength, setUps ? "Число штативов" : "Расстояние (км)", 90}}) {
        CGridColumn* number = AddColumn(header, column, width, kColumnReal);
        // A section's length (or count of set-ups) is measured, never below 0; its height
        // difference has a sign.
        number->SetRange(column == kColLength ? 0.0 : -kSectionLimit, kSectionLimit);
        // A 0 shows as an empty cell, so a section without a measured value stays blank.
        number->Options().m_bZeroMeansEmpty = true;
        // A row's difference and length are those of the section to the next point.
        number->Options().m_bBetweenRows = true;
        SetLinearDecimals(number);
    }
    // The sections run along the line: their order is the measurement's.
    for (int column : {kColPoint, kColDifference, kColLength}) GetColumn(column)->Options().m_bSortable = false;
}

void CHeightTraversePointTable::Fill() {
    // TVectorRows adds and binds one row per section, and ShowSection writes that row's cells.
    m_Rows.Fill(*this, [this](int row, const CHeightSection& section) { ShowSection(row, section); });
}

void CHeightTraversePointTable::ShowSection(int row, const CHeightSection& section) {
    SetText(row, kColPoint, -1, section.m_strPoint);
    SetValue(row, kColDifference, -1, section.m_dHeightDiff);
    SetValue(row, kColLength, -1, section.m_dLength);
}

bool CHeightTraversePointTable::ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) {
    if (cell.m_nColumn != kColPoint) return true;
    // The name is accepted when PointNameRefusal returns no message. Otherwise that message is
    // reported. Other columns are not checked here.
    message = PointNameRefusal(text, false);
    return message.empty();
}

bool CHeightTraversePointTable::OnRecordChange(EGridChange change, int row, int column, int) {
    if (!m_pLine) return false;
    switch (change) {
    case EGridChange::Added: {
        CHeightSection section;
        // The new section carries the line's id in its state as its owner.
        section.m_nState = WithStateOwnerId(0, m_pLine->GetId());
        section.m_strPoint = GetText(row, kColPoint);
        // The section is inserted at the row's place, and the row is then shown again from the
        // stored record.
        ShowSection(row, *m_Rows.Insert(*this, row, section));
        return true;
    }
    case EGridChange::Deleted:
        // Only a row that had a section is marked deleted. An unbound row still returns true.
        if (m_Rows.Erase(*this, row)) MarkRowDeleted();
        return true;
    case EGridChange::Changed: {
        CHeightSection* section = m_Rows.Of(*this, row);
        if (!section) return false;
        switch (column) {
        // The typed name is taken through the control catalogue's point names.
        case kColPoint: section->m_strPoint = TakeTypedPointName(*this, {row, kColPoint, -1}, EPointCatalog::Control); break;
        case kColDifference: section->m_dHeightDiff = GetValue(row, kColDifference); break;
        case kColLength: section->m_dLength = GetValue(row, kColLength); break;
        default: return false;
        }
        return true;
    }
    }
    return false;
}

bool CHeightTraversePointTable::Offers(ETableCommand command) const { return IsHeightCommand(command); }

int CHeightTraversePointTable::Run(ETableCommand command) {
    if (!m_pTask) return -1;
    // The command covers this line's whole task, from its id to its id.
    return RunHeightCommand(GetContext(), command, m_pTask->GetId(), m_pTask->GetId());
}

int CHeightTraversePointTable::GetPointNameColumn() const { return kColPoint; }
