/*
 * Edits the points of one perpendicular base line, which TVectorRows maps onto the task's
 * m_Points. Each point keeps a format: typing offsets sets kSbSp, typing coordinates sets kXY, and
 * ComputePoint derives the other pair together with the direction and distance from the base.
 * Without a task for the node key, every change is refused.
 */
#include "tables/survey/PerpPointTable.h"

#include "model/SurveyObject.h"
#include "survey/PerpSurvey.h"
#include "tables/NewRowNames.h"
#include "tables/PointNameRules.h"
#include "model/ValueLimits.h"

namespace {

// Column ids, in creation order.
enum : int { kColName, kColAlong, kColAcross, kColCoordinates, kColDirection, kColDistance };

}  // namespace

// m_Rows is built from m_pTask, which works because m_pTask is declared first in the class and is
// therefore initialised first.
CPerpPointTable::CPerpPointTable(CTableContext& context, uint32_t nodeKey)
    : CNodeTable(context, kNodePerpLine, nodeKey),
      m_pTask(context.m_Object.m_PerpSurvey.FindById(NodeTaskOf(nodeKey))),
      m_Rows(m_pTask ? &m_pTask->m_Points : nullptr) {}

void CPerpPointTable::BuildColumns() {
    AddColumn("Точка", kColName, 80, kColumnText);
    // Both offsets share one range of plus or minus the length limit; the unary plus turns the
    // enumerators into plain ints for the pair.
    for (auto [header, column] : {std::pair{"Sb (м)", +kColAlong}, {"Sp (м)", +kColAcross}})
        AddColumn(header, column, 90, kColumnReal)->SetRange(-value_limits::kLength, value_limits::kLength);
    AddColumn("Координаты", kColCoordinates, 120, kColumnGroup)->Options().m_bInherit = true;
    for (const char* header : {"X (м)", "Y (м)"})
        AddSubColumn(kColCoordinates, header, kColCoordinates, 90, kColumnReal)
            ->SetRange(-value_limits::kCoordinate, value_limits::kCoordinate);
    AddColumn("Дир. угол", kColDirection, 90, kColumnAngle)->Options().m_bReadOnly = true;
    CGridColumn* distance = AddColumn("S (м)", kColDistance, 90, kColumnReal);
    distance->Options().m_bReadOnly = true;
    // Angles are skipped; every real cell shows zero as empty, and all but the distance take over
    // the value of the row above in a new row.
    ForEachValueColumn([&](int column, int, CGridColumn* cell) {
        if (cell->GetKind() != kColumnReal) return;
        cell->Options().m_bZeroMeansEmpty = true;
        if (column == kColCoordinates)
            SetCoordinateDecimals(cell);
        else
            SetLinearDecimals(cell);
        cell->Options().m_bInherit = column != kColDistance;
    });
}

void CPerpPointTable::Fill() {
    m_Rows.Fill(*this, [this](int row, const CPerpPoint& point) { ShowPoint(row, point); });
}

void CPerpPointTable::ShowPoint(int row, const CPerpPoint& point) {
    SetText(row, kColName, -1, point.m_strName);
    SetValue(row, kColAlong, -1, point.m_dSb);
    SetValue(row, kColAcross, -1, point.m_dSp);
    SetValue(row, kColCoordinates, 0, point.m_dX);
    SetValue(row, kColCoordinates, 1, point.m_dY);
    SetValue(row, kColDirection, -1, point.m_angA.ToRadians());
    SetValue(row, kColDistance, -1, point.m_dDist);
}

std::string CPerpPointTable::NewRowText(int row, int column, int) {
    // Only the name gets a suggestion, the name after the row above; row == 0 marks the first row,
    // which has no row above.
    return column == kColName ? NextPointName(GetText(row - 1, kColName), row == 0) : std::string();
}

bool CPerpPointTable::ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) {
    if (cell.m_nColumn != kColName) return true;
    message = PointNameRefusal(text, false);
    return message.empty();
}

// m_nFormat is left untouched; the caller decides it, and ComputePoint fills in the direction and
// distance.
void CPerpPointTable::TakeRow(CPerpPoint& point, int row) {
    point.m_strName = GetText(row, kColName);
    point.m_dSb = GetValue(row, kColAlong);
    point.m_dSp = GetValue(row, kColAcross);
    point.m_dX = GetValue(row, kColCoordinates, 0);
    point.m_dY = GetValue(row, kColCoordinates, 1);
}

bool CPerpPointTable::OnRecordChange(EGridChange change, int row, int column, int sub) {
    if (!m_pTask) return false;
    switch (change) {
    case EGridChange::Added: {
        // A new point is given by its offsets (those it took over from the row above).
        CPerpPoint point;
        TakeRow(point, row);
        ComputePoint(*m_pTask, point);
        // The row is shown from the point that Insert stored, computed values included.
        ShowPoint(row, *m_Rows.Insert(*this, row, point));
        return true;
    }
    case EGridChange::Deleted:
        if (m_Rows.Erase(*this, row)) MarkRowDeleted();
        return true;
    case EGridChange::Changed: {
        CPerpPoint* point = m_Rows.Of(*this, row);
        if (!point) return false;
        switch (column) {
        // A rename touches no computed value, so nothing is recomputed.
        case kColName: point->m_strName = GetText(row, kColName); return true;
        case kColAlong:
        case kColAcross:
            (column == kColAlong ? point->m_dSb : point->m_dSp) = GetValue(row, column);
            // Example: typing Sb = 10 on a point entered by X and Y switches it to kSbSp, so its X
            // and Y are then recomputed from the offsets.
            point->m_nFormat = perp_format::kSbSp;
            break;
        case kColCoordinates:
            (sub == 0 ? point->m_dX : point->m_dY) = GetValue(row, column, sub);
            point->m_nFormat = perp_format::kXY;
            break;
        default: return false;
        }
        // What was typed last decides the format; the rest follows from it.
        ComputePoint(*m_pTask, *point);
        ShowPoint(row, *point);
        return true;
    }
    }
    return false;
}
