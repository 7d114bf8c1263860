/*
 * Binds the control point catalogue to a grid: it lays out the columns, shows a point's fields in
 * a row, reads an edited cell back into the point and decides which cells may be edited. The
 * point's flag bits map to check columns through SetFlag. One of these checks is inverted, and two
 * of them gate whether other cells can be edited. A new row's hidden standard-error cells start
 * from profile integers scaled to metres. Once a change is taken, the object's field surveys are
 * recomputed.
 */
#include "tables/catalogues/PointCatalogTable.h"

#include "core/angles/AngleText.h"
#include "grid/columns/TextColumns.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "survey/SurveyRecompute.h"
#include "tables/PointCodeText.h"
#include "model/ValueLimits.h"

namespace {

// Column ids, in creation order after the name (kColName, 0).
enum : int {
    // Each id is shared by a group and its sub-columns. Sub-columns are told apart by their sub
    // index, and -1 marks a column without subs.
    kColInitial = 1,
    kColOrienting,
    kColMarkF,
    kColCoordinates,  // X (м), Y (м)
    kColHeight,       // Отметка задана, H (м)
    kColCode,         // Код, Примечания
    kColDraw,
    kColErrors,       // mx, my, mxy (hidden)
};

// For example, a profile value of 20 becomes 20 × 0.001 = 0.02 m.
constexpr double kProfileUnit = 0.001;  // standard errors are stored in thousandths

// Sets the flag bits when on is true and clears them otherwise, leaving every other bit of
// m_nFlags as it was.
void SetFlag(CControlPoint& point, uint32_t flag, bool on) {
    if (on)
        point.m_nFlags |= flag;
    else
        point.m_nFlags &= ~flag;
}


}  // namespace

CPointCatalogTable::CPointCatalogTable(CTableContext& context, uint32_t nodeKey)
    : CCatalogPointTable(context, kNodePointCatalog, nodeKey, EPointCatalog::Control) {}

void CPointCatalogTable::BuildColumns() {
    SetTwoLineHeader(true);
    // Point names must be unique among the rows, because a point is found by its name.
    AddColumn("Пункт", kColName, 80, kColumnText)->Options().m_bUnique = true;
    CGridColumn* initial = AddColumn("Тип пункта", kColInitial, 18, kColumnCheck);
    // New rows start ticked as initial points, so their coordinates can be edited at once (see
    // IsReadOnly).
    initial->Options().m_bCheckDefault = true;
    initial->Options().m_nPicture = 5;
    AddColumn("Ориентирный", kColOrienting, 18, kColumnCheck)->Options().m_nPicture = 10;
    AddColumn("Ф", kColMarkF, 18, kColumnCheck);
    AddColumn("Координаты", kColCoordinates, 120, kColumnGroup);
    for (const char* header : {"X (м)", "Y (м)"}) {
        CGridColumn* column = AddSubColumn(kColCoordinates, header, kColCoordinates, 90, kColumnReal);
        // Both X and Y are limited to the same symmetric range.
        column->SetRange(-value_limits::kCoordinate, value_limits::kCoordinate);
        SetCoordinateDecimals(column);
    }
    AddColumn("Отметка", kColHeight, 120, kColumnGroup);
    // Sub 0 is the "height given" check and sub 1 is H. IsReadOnly and TakeCell rely on this
    // order.
    AddSubColumn(kColHeight, "Отметка задана", kColHeight, 18, kColumnCheck)->Options().m_nPicture = 11;
    CGridColumn* height = AddSubColumn(kColHeight, "H (м)", kColHeight, 90, kColumnReal);
    height->SetRange(-value_limits::kHeight, value_limits::kHeight);
    SetCoordinateDecimals(height);
    AddColumn("Код", kColCode, 70, kColumnPointCode)->GetCodedColumn()->SetCodeTable("SC");
    CGridColumn* draw = AddColumn("Отрисовка", kColDraw, 18, kColumnCheck);
    draw->Options().m_bCheckDefault = true;
    draw->Options().m_nPicture = 6;
    CGridColumn* errors = AddColumn("СКО пункта", kColErrors, 120, kColumnGroup);
    // The error group exists but starts hidden. Its cells still take their starting values from
    // NewRowText.
    errors->Options().m_bVisible = false;
    for (const char* header : {"mx (м)", "my (м)", "mxy (м)"}) {
        CGridColumn* error = AddSubColumn(kColErrors, header, kColErrors, 60, kColumnReal);
        error->SetRange(-value_limits::kLinearError, value_limits::kLinearError);
        SetLinearDecimals(error);
    }
    // The marks follow the code, and "Отрисовка" comes last.
    MoveColumn(kColMarkF, 8);
    // The columns are moved by their ids, in this order, to the positions given.
    MoveColumn(kColOrienting, 7);
    MoveColumn(kColDraw, 9);
}

void CPointCatalogTable::ShowPoint(int row, const CControlPoint& point) {
    SetText(row, kColName, -1, point.m_strName);
    SetCheck(row, kColInitial, -1, point.m_nFlags & point_flags::kInitial);
    SetCheck(row, kColOrienting, -1, point.m_nFlags & point_flags::kOrienting);
    SetCheck(row, kColMarkF, -1, point.m_nFlags & point_flags::kMarkF);
    SetValue(row, kColCoordinates, 0, point.m_dX);
    SetValue(row, kColCoordinates, 1, point.m_dY);
    SetCheck(row, kColHeight, 0, point.m_nFlags & point_flags::kHeightGiven);
    SetValue(row, kColHeight, 1, point.m_dH);
    SetText(row, kColCode, 0, CodeOf(point.m_strCode));
    SetText(row, kColCode, 1, NotesOf(point.m_strCode));
    // The draw check is ticked when the hidden flag is clear, so a point is drawn unless it has
    // been unticked.
    SetCheck(row, kColDraw, -1, !(point.m_nFlags & point_flags::kHidden));
    SetValue(row, kColErrors, 0, point.m_dMx);
    SetValue(row, kColErrors, 1, point.m_dMy);
    SetValue(row, kColErrors, 2, point.m_dMxy);
}

bool CPointCatalogTable::IsReadOnly(int row, int column, int sub) const {
    // X and Y can be edited only while the row's initial check is ticked. Every other row shows
    // the coordinates as read-only.
    if (column == kColCoordinates) return !GetCheck(row, kColInitial, -1);
    // H can be edited only while "Отметка задана" (sub 0) is ticked. The check itself falls
    // through to the base rule.
    if (column == kColHeight && sub == 1) return !GetCheck(row, kColHeight, 0);
    return CNodeTable::IsReadOnly(row, column, sub);
}

bool CPointCatalogTable::TakeCell(CControlPoint& point, int row, int column, int sub) {
    switch (column) {
    // Each check column sets or clears its flag from the cell's current check.
    case kColInitial: SetFlag(point, point_flags::kInitial, GetCheck(row, column, sub)); break;
    case kColOrienting: SetFlag(point, point_flags::kOrienting, GetCheck(row, column, sub)); break;
    case kColMarkF: SetFlag(point, point_flags::kMarkF, GetCheck(row, column, sub)); break;
    case kColCoordinates: (sub == 0 ? point.m_dX : point.m_dY) = GetValue(row, column, sub); break;
    case kColHeight:
        if (sub == 0)
            SetFlag(point, point_flags::kHeightGiven, GetCheck(row, column, sub));
        else
            point.m_dH = GetValue(row, column, sub);
        break;
    // Editing either the code or the notes cell rebuilds m_strCode from both cells, so the other
    // half is kept.
    case kColCode: point.m_strCode = JoinCode(GetText(row, kColCode, 0), GetText(row, kColCode, 1)); break;
    // An unticked draw check sets the hidden flag. This mirrors ShowPoint.
    case kColDraw: SetFlag(point, point_flags::kHidden, !GetCheck(row, column, sub)); break;
    // Sub 0 is mx, sub 1 is my, and any other sub is mxy.
    case kColErrors: (sub == 0 ? point.m_dMx : sub == 1 ? point.m_dMy : point.m_dMxy) = GetValue(row, column, sub); break;
    // Unhandled columns, the name among them, return false so that the caller can deal with them.
    default: return false;
    }
    return true;
}

std::string CPointCatalogTable::NewRowText(int, int column, int sub) {
    // Only subs 0 to 2 of the error group get a starting text. Every other cell of a new row
    // starts empty.
    if (column != kColErrors || sub < 0 || sub > 2) return {};
    const char* names[] = {"Err Mx", "Err My", "Err Mxy"};
    // The profile key is chosen by the sub index. Its integer in thousandths is scaled to metres
    // and formatted in its shortest form.
    return FormatShortest(GetContext().m_Profile.GetInt(names[sub]) * kProfileUnit);
}

// The field surveys are recomputed once the change has been taken into the point.
void CPointCatalogTable::AfterChange() { RecomputeFieldSurveys(GetContext().m_Object); }
