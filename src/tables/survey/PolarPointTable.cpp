#include "tables/survey/PolarPointTable.h"

#include <algorithm>

#include "grid/columns/TextColumns.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "survey/PolarFormats.h"
#include "survey/PolarSurvey.h"
#include "survey/SurveyExport.h"
#include "survey/SurveyRecompute.h"
#include "tables/NewRowNames.h"
#include "tables/PointCodeText.h"
#include "tables/PointNameRules.h"
#include "model/ValueLimits.h"

namespace {

// Column ids, in creation order.
enum : int {
    kColName,
    kColTarget,    // V
    kColRange,     // L
    kColMeasured,  // D
    kColDistance,  // S
    kColHorizontal,
    kColVertical,
    kColHeightDiff,
    kColDirection,
    kColCoordinates,  // X (м), Y (м)
    kColHeight,
    kColCode,  // Код, Примечания
};

constexpr double kTargetLimit = 10.0;
constexpr double kDistanceLimit = 1000000.0;

// The quantity a cell holds (polar_quantity bits); 0 for the name and the code.
uint32_t QuantityOf(int column, int sub) {
    using namespace polar_quantity;
    switch (column) {
    case kColTarget: return kV;
    case kColRange: return kL;
    case kColMeasured: return kD;
    case kColDistance: return kS;
    case kColHorizontal: return kR;
    case kColVertical: return kB;
    case kColHeightDiff: return kDH;
    case kColDirection: return kA;
    case kColCoordinates: return sub == 0 ? kX : kY;
    case kColHeight: return kH;
    default: return 0;
    }
}

CAngleValue AngleOf(double radians) {
    CAngleValue angle;
    angle.SetRadians(radians);
    return angle;
}

}  // namespace

CPolarPointTable::CPolarPointTable(CTableContext& context, uint32_t nodeKey)
    : CNodeTable(context, kNodePolarStation, nodeKey),
      m_pStation(context.m_Object.m_PolarSurvey.FindById(NodeTaskOf(nodeKey))),
      m_Rows(m_pStation ? &m_pStation->m_Readings : nullptr) {}

void CPolarPointTable::BuildColumns() {
    AddColumn("Точка", kColName, 70, kColumnText);
    CGridColumn* target = AddColumn("V (м)", kColTarget, 50, kColumnReal);
    target->SetRange(-kTargetLimit, kTargetLimit);
    // The rangefinder reading, the measured and the horizontal distance are never negative.
    for (auto [column, header] : {std::pair{kColRange, "L (м)"}, {kColMeasured, "D (м)"}, {kColDistance, "S (м)"}})
        AddColumn(header, column, 70, kColumnReal)->SetRange(0.0, kDistanceLimit);
    AddColumn("Гор. круг", kColHorizontal, 90, kColumnAngle);
    AddColumn("Верт. круг", kColVertical, 90, kColumnAngle);
    AddColumn("dH (м)", kColHeightDiff, 50, kColumnReal)
        ->SetRange(-value_limits::kHeightDifference, value_limits::kHeightDifference);
    AddColumn("Дир. угол", kColDirection, 90, kColumnAngle);
    AddColumn("Координаты", kColCoordinates, 120, kColumnGroup);
    for (const char* header : {"X (м)", "Y (м)"})
        AddSubColumn(kColCoordinates, header, kColCoordinates, 70, kColumnReal)
            ->SetRange(-value_limits::kCoordinate, value_limits::kCoordinate);
    AddColumn("H", kColHeight, 70, kColumnReal)->SetRange(-value_limits::kHeight, value_limits::kHeight);
    AddColumn("Код", kColCode, 70, kColumnPointCode)->GetCodedColumn()->SetCodeTable("ST");

    // Lengths take the linear decimals, coordinates and heights those of coordinates; every
    // number but the angles shows zero as empty. With "Zero Input" a new row repeats the one
    // above in every column but the name.
    const bool inherit = GetContext().m_Profile.GetInt(profile::kZeroInput) != 0;
    ForEachValueColumn([&](int column, int, CGridColumn* cell) {
        if (cell->GetKind() == kColumnReal) {
            cell->Options().m_bZeroMeansEmpty = true;
            if (column == kColCoordinates || column == kColHeight)
                SetCoordinateDecimals(cell);
            else
                SetLinearDecimals(cell);
        }
        if (column != kColName) cell->Options().m_bInherit = inherit;
    });
    for (int column : {kColCoordinates, kColCode}) GetColumn(column)->Options().m_bInherit = inherit;
}

void CPolarPointTable::Fill() {
    m_Rows.Fill(*this, [this](int row, const CPolarReading& reading) { ShowReading(row, reading); });
}

void CPolarPointTable::ShowReading(int row, const CPolarReading& reading) {
    SetText(row, kColName, -1, reading.m_strName);
    SetValue(row, kColTarget, -1, reading.m_dV);
    SetValue(row, kColRange, -1, reading.m_dL);
    SetValue(row, kColMeasured, -1, reading.m_dD);
    SetValue(row, kColDistance, -1, reading.m_dS);
    SetValue(row, kColHorizontal, -1, reading.m_angR.ToRadians());
    SetValue(row, kColVertical, -1, reading.m_angB.ToRadians());
    SetValue(row, kColHeightDiff, -1, reading.m_dDH);
    SetValue(row, kColDirection, -1, reading.m_angA.ToRadians());
    SetValue(row, kColCoordinates, 0, reading.m_dX);
    SetValue(row, kColCoordinates, 1, reading.m_dY);
    SetValue(row, kColHeight, -1, reading.m_dH);
    SetText(row, kColCode, 0, CodeOf(reading.m_strCode));
    SetText(row, kColCode, 1, NotesOf(reading.m_strCode));
}

std::string CPolarPointTable::NewRowText(int row, int column, int) {
    return column == kColName ? NextPointName(GetText(row - 1, kColName), row == 0) : std::string();
}

bool CPolarPointTable::ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) {
    if (cell.m_nColumn != kColName) return true;
    message = PointNameRefusal(text, false);
    return message.empty();
}

bool CPolarPointTable::IsReadOnly(int row, int column, int sub) const {
    // An edited reading takes the station's format, so that format decides.
    if (m_pStation &&
        (PolarComputedQuantities(m_pStation->m_nFormat, GetValue(row, kColTarget)) & QuantityOf(column, sub)) != 0)
        return true;
    return CNodeTable::IsReadOnly(row, column, sub);
}

bool CPolarPointTable::TakeCell(CPolarReading& reading, int row, int column, int sub) {
    const double value = GetValue(row, column, sub);
    switch (column) {
    case kColName: reading.m_strName = GetText(row, column); break;
    case kColTarget: reading.m_dV = value; break;
    case kColRange: reading.m_dL = value; break;
    case kColMeasured: reading.m_dD = value; break;
    case kColDistance: reading.m_dS = value; break;
    case kColHorizontal: reading.m_angR = AngleOf(value); break;
    case kColVertical: reading.m_angB = AngleOf(value); break;
    case kColHeightDiff: reading.m_dDH = value; break;
    case kColDirection: reading.m_angA = AngleOf(value); break;
    case kColCoordinates: (sub == 0 ? reading.m_dX : reading.m_dY) = value; break;
    case kColHeight: reading.m_dH = value; break;
    case kColCode: reading.m_strCode = JoinCode(GetText(row, kColCode, 0), GetText(row, kColCode, 1)); break;
    default: return false;
    }
    return true;
}

bool CPolarPointTable::OnRecordChange(EGridChange change, int row, int column, int sub) {
    if (!m_pStation) return false;
    switch (change) {
    case EGridChange::Added: {
        // The row's cells (its name, and what it took over from the row above) make the
        // reading, which the station then computes in its format.
        CPolarReading reading;
        ForEachValueColumn([&](int id, int part, const CGridColumn*) { TakeCell(reading, row, id, part); });
        reading.m_nFormat = m_pStation->m_nFormat;
        m_Rows.Insert(*this, row, reading);
        ComputeWholeStation();
        return true;
    }
    case EGridChange::Deleted:
        if (m_Rows.Erase(*this, row)) MarkRowDeleted();
        return true;
    case EGridChange::Changed: {
        CPolarReading* reading = m_Rows.Of(*this, row);
        if (!reading || !TakeCell(*reading, row, column, sub)) return false;
        reading->m_nFormat = m_pStation->m_nFormat;
        ComputeWholeStation();
        return true;
    }
    }
    return false;
}

// A reading is computed with the whole station as opening the project computes it: the
// station's orientation may never have been computed (a station without readings yet) or may
// have changed with the catalogue since.
void CPolarPointTable::ComputeWholeStation() {
    RecomputeStation(*m_pStation, GetContext().m_Object.m_Points);
    ShowAllReadings();
}

void CPolarPointTable::ShowAllReadings() {
    for (int row = 0; row < GetRowCount(); ++row)
        if (const CPolarReading* reading = m_Rows.Of(*this, row)) ShowReading(row, *reading);
}

bool CPolarPointTable::Offers(ETableCommand command) const { return command == ETableCommand::Export; }

std::vector<std::string> CPolarPointTable::GetRecordFormats() const {
    std::vector<std::string> names;
    if (!m_pStation) return names;
    for (const CPolarFormatChoice& choice : PolarFormatChoices()) names.emplace_back(choice.m_pszName);
    return names;
}

int CPolarPointTable::GetRecordFormat() const { return m_pStation ? PolarFormatPosition(m_pStation->m_nFormat) : -1; }

bool CPolarPointTable::SetRecordFormat(int position) {
    const std::vector<CPolarFormatChoice>& choices = PolarFormatChoices();
    if (!m_pStation || position < 0 || position >= static_cast<int>(choices.size())) return false;
    const uint32_t code = choices[static_cast<size_t>(position)].m_nCode;
    if (m_pStation->m_nFormat == code) return false;
    // Nothing is recomputed: a reading takes the format when it is next entered or edited.
    m_pStation->m_nFormat = code;
    return true;
}

int CPolarPointTable::Run(ETableCommand command) {
    return command == ETableCommand::Export ? Export() : -1;
}

int CPolarPointTable::Export() {
    if (!m_pStation) return -1;
    // The readings of the selected rows, from the first to the last in the station's order.
    std::vector<size_t> chosen;
    for (int row : GetSelectedRows())
        if (const std::optional<size_t> index = m_Rows.IndexOf(*this, row)) chosen.push_back(*index);
    if (chosen.empty()) return -1;
    const auto [first, last] = std::minmax_element(chosen.begin(), chosen.end());
    CSurveyObject& object = GetContext().m_Object;
    const int written = ExportSurveyPoints(*m_pStation, static_cast<int>(*first), static_cast<int>(*last),
                                           object.m_Points, GetContext().m_Prompt);
    if (written == 0) return -1;
    // The catalogue changed: the surveys follow it, and the rows show what they now hold.
    RecomputeFieldSurveys(object);
    ShowAllReadings();
    return 0;
}
