/*
 * Provides the shared building blocks for planar measurement tables. It adds the angle, distance
 * and azimuth column groups. It has Show/Take pairs that move a record's fields to and from fixed
 * sub-column positions, and it keeps a list of handles that binds rows to record indices. Each
 * Take method relies on the sub order its Add method created. For example, the tick of an angle
 * group is sub 1 or sub 2, depending on whether the group has an error sub-column.
 */
#include "tables/planar/PlanMeasurementTable.h"

#include <cmath>
#include <numbers>

#include "core/angles/AngleValue.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"

namespace {

// Sub-columns of the groups.
enum : int { kSubAngle = 0 };
// The order matches the sub-columns AddDistanceColumns creates.
enum : int { kSubLength = 0, kSubLengthError, kSubInstrument, kSubLengthOn };

constexpr double kLengthLimit = 1000000.0;
constexpr double kLengthErrorLimit = 10000.0;

// Whole degrees and minutes of a vertical angle given in radians (its seconds play no part).
// The record keeps a vertical angle in whole minutes: a typed angle is rounded to the nearest.
CVerticalAngle VerticalAngleOf(double radians) {
    // The absolute value is rounded to whole minutes. For example, 1.5° gives 90 minutes, which is
    // {1, 30}.
    const long long minutes = std::llround(std::fabs(radians) * (180.0 * 60.0 / std::numbers::pi));
    CVerticalAngle angle{static_cast<int32_t>(minutes / 60), static_cast<int32_t>(minutes % 60)};
    // The sign goes on the degrees, or on the minutes when the degrees are 0. For example, -0.5°
    // gives {0, -30} and -1.5° gives {-1, 30}.
    if (radians < 0.0) (angle.m_nDegrees != 0 ? angle.m_nDegrees : angle.m_nMinutes) *= -1;
    return angle;
}

}  // namespace

void CPlanMeasurementTable::AddAngleGroup(int column, const char* caption, const char* errorHeader, double errorMin,
                                          double errorMax, const char* tickHeader) {
    AddColumn(caption, column, 120, kColumnGroup);
    AddSubColumn(column, "Угол", column, 90, kColumnAngle);
    // Without an error header the group has only the angle and the tick, so the tick is sub 1.
    if (errorHeader) {
        CGridColumn* error = AddSubColumn(column, errorHeader, column, 90, kColumnReal);
        error->SetRange(errorMin, errorMax);
        // The error is shown with the object's angle decimals, not the linear ones.
        error->SetDecimals(GetContext().m_Object.m_Settings.m_nAngleDecimals);
        error->Options().m_bAssignToSelection = true;
    }
    CGridColumn* tick = AddSubColumn(column, tickHeader, column, 18, kColumnCheck);
    tick->Options().m_bCheckDefault = true;
    tick->Options().m_nPicture = 8;
}

void CPlanMeasurementTable::AddDistanceColumns(int distanceColumn, int verticalColumn) {
    AddColumn("Расстояние", distanceColumn, 120, kColumnGroup);
    CGridColumn* length = AddSubColumn(distanceColumn, "L (м)", distanceColumn, 90, kColumnReal);
    length->SetRange(0.0, kLengthLimit);  // a measured distance is never negative
    SetLinearDecimals(length);
    // An unmeasured distance is stored as 0, which this option shows as an empty cell.
    length->Options().m_bZeroMeansEmpty = true;
    CGridColumn* error = AddSubColumn(distanceColumn, "СКО (м)", distanceColumn, 90, kColumnReal);
    error->SetRange(-kLengthErrorLimit, kLengthErrorLimit);
    SetLinearDecimals(error);
    error->Options().m_bAssignToSelection = true;
    AddSubColumn(distanceColumn, "Измерительный прибор", distanceColumn, 18, kColumnCheck)->Options().m_nPicture = 12;
    CGridColumn* tick = AddSubColumn(distanceColumn, "Отключение расстояний", distanceColumn, 18, kColumnCheck);
    tick->Options().m_bCheckDefault = true;
    tick->Options().m_nPicture = 8;
    // The vertical angle is a column of its own, not a sub-column, so it is read with sub -1.
    AddColumn("Угол наклона", verticalColumn, 90, kColumnAngle);
}

void CPlanMeasurementTable::AddAzimuthGroup(int column, double errorMin, double errorMax) {
    AddAngleGroup(column, "Дирекционный угол", "СКО (сек.)", errorMin, errorMax, "Отключение дир. углов");
    // The group is hidden unless the profile turns azimuths on.
    GetColumn(column)->Options().m_bVisible = GetContext().m_Profile.GetInt(profile::kAzimuthsEnabled) != 0;
}

void CPlanMeasurementTable::ShowAngle(int row, int column, const CAngleFields& fields) {
    // A record without a measured flag always shows its angle. One that has the flag shows an
    // empty cell while the flag is false.
    if (!fields.m_pMeasured || *fields.m_pMeasured)
        SetValue(row, column, kSubAngle, fields.m_pAngle->ToRadians());
    else
        SetEmpty(row, column, kSubAngle);
    int sub = kSubAngle + 1;
    if (fields.m_pError) SetValue(row, column, sub++, *fields.m_pError);
    // The tick is sub 1 or sub 2, depending on whether an error was shown.
    SetCheck(row, column, sub, IsTickedOn(*fields.m_pState));
}

bool CPlanMeasurementTable::TakeAngle(int row, int column, int sub, const CAngleFields& fields) {
    if (sub == kSubAngle) {
        // An empty cell: the angle was not measured (where a record knows that).
        if (fields.m_pMeasured) *fields.m_pMeasured = !GetText(row, column, sub).empty();
        fields.m_pAngle->SetRadians(GetValue(row, column, sub));
        return true;
    }
    if (fields.m_pError && sub == kSubAngle + 1) {
        *fields.m_pError = GetValue(row, column, sub);
        return true;
    }
    // The tick's sub follows whether the group has an error column, as in AddAngleGroup.
    if (sub == (fields.m_pError ? kSubAngle + 2 : kSubAngle + 1)) {
        SetTickedOn(*fields.m_pState, GetCheck(row, column, sub));
        return true;
    }
    return false;
}

void CPlanMeasurementTable::ShowDistance(int row, int distanceColumn, int verticalColumn,
                                         const CDistanceMeasurement& distance, bool measured) {
    // An unmeasured distance shows 0, which the length column displays as empty.
    SetValue(row, distanceColumn, kSubLength, measured ? distance.m_dSlope : 0.0);
    SetValue(row, distanceColumn, kSubLengthError, distance.m_dError);
    SetCheck(row, distanceColumn, kSubInstrument, distance.m_nInstrument == CDistanceMeasurement::kTape);
    SetCheck(row, distanceColumn, kSubLengthOn, IsTickedOn(distance.m_nState));
    // Only a reduction by the vertical angle has one to show.
    if (distance.m_bReduce && distance.m_nReduction == CDistanceMeasurement::kFromVerticalAngle)
        SetValue(row, verticalColumn, -1, distance.m_VerticalAngle.ToRadians());
    else
        SetEmpty(row, verticalColumn, -1);
}

bool CPlanMeasurementTable::TakeDistance(int row, int column, int sub, CDistanceMeasurement& distance,
                                         bool& measured) {
    switch (sub) {
    case kSubLength:
        distance.m_dSlope = GetValue(row, column, sub);
        // A length of 0 counts as not measured. The reduction is then redone from the new slope.
        measured = distance.m_dSlope != 0.0;
        distance.Reduce();
        return true;
    case kSubLengthError: distance.m_dError = GetValue(row, column, sub); return true;
    case kSubInstrument:
        // A ticked instrument check means tape, and an unticked one means a distance meter.
        distance.m_nInstrument =
            GetCheck(row, column, sub) ? CDistanceMeasurement::kTape : CDistanceMeasurement::kDistanceMeter;
        return true;
    case kSubLengthOn: SetTickedOn(distance.m_nState, GetCheck(row, column, sub)); return true;
    default: return false;
    }
}

bool CPlanMeasurementTable::TakeVerticalAngle(int row, int column, CDistanceMeasurement& distance) {
    // A vertical angle given reduces the distance by it; none leaves the distance as measured.
    distance.m_bReduce = !GetText(row, column, -1).empty();
    // The reduction kind is set to the vertical angle even when no angle is given.
    distance.m_nReduction = CDistanceMeasurement::kFromVerticalAngle;
    // The angle is rounded to whole minutes. For example, 10°20'40" is stored as 10°21'.
    distance.m_VerticalAngle = VerticalAngleOf(GetValue(row, column, -1));
    distance.Reduce();
    // The cell is rewritten with the rounded angle, so it shows what the record keeps.
    if (distance.m_bReduce) SetValue(row, column, -1, distance.m_VerticalAngle.ToRadians());
    return true;
}

double CPlanMeasurementTable::DefaultError(int standardError) const {
    // The standard error is read from the profile by its index.
    return LoadStandardError(GetContext().m_Profile, standardError);
}

size_t CPlanMeasurementTable::BindNewRow(int row) {
    const std::optional<size_t> below = IndexOf(row + 1);
    // The new handle goes before the record of the bound row below. When there is none, it is
    // appended at the end.
    const size_t index = below ? *below : m_Handles.GetCount();
    SetRecordId(row, m_Handles.Insert(index));
    return index;
}

std::optional<size_t> CPlanMeasurementTable::IndexOf(int row) const {
    // Both a row that does not exist and a row without a record give no index.
    if (!IsRow(row) || GetRecordId(row) == kNoRecord) return std::nullopt;
    return m_Handles.IndexOf(GetRecordId(row));
}

std::optional<size_t> CPlanMeasurementTable::UnbindRow(int row) {
    const std::optional<size_t> index = IndexOf(row);
    // The handle is removed, and the index it had is returned so that the record can be removed at
    // the same place.
    if (index) m_Handles.Erase(*index);
    return index;
}

bool CPlanMeasurementTable::ValidateName(const CGridCell& cell, int nameColumn, const std::string& text,
                                         std::string& message) const {
    // Only the name column is checked. Every other cell passes.
    return cell.m_nColumn != nameColumn || ValidatePointName(text, message);
}
