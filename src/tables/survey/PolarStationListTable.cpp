/*
 * Lists the polar survey's stations, one grid row per CPolarStation, with the instrument setup,
 * the limb-zero values and a variable number of orientation groups, each a target name and a
 * circle reading. Edits go through TakeCell into the station; RefreshFromCatalog then pulls
 * station and target coordinates from the control catalogue, and ComputeStation recomputes the
 * station. ShowStation then rewrites the whole row. m_nOrientations counts the groups built so far
 * and sets the id of the next one, kColOrientation plus that count. Additions, deletions, renames
 * and moves are mirrored in the outline under kNodePolarStation.
 */
#include "tables/survey/PolarStationListTable.h"

#include <algorithm>
#include <memory>

#include "core/text/Format.h"
#include "model/SurveyObject.h"
#include "outline/OutlineTexts.h"
#include "survey/PolarSurvey.h"
#include "survey/TacheometricStatement.h"
#include "tables/PointNameRules.h"
#include "tables/CollectionRows.h"
#include "tables/SelectedRecords.h"
#include "tables/references/TypedPointNames.h"
#include "model/ValueLimits.h"

namespace {

// Column ids, in creation order; the orientation groups follow from kColOrientation on.
enum : int {
    kColName,
    kColDraw,
    kColInstrHeight,
    kColHorizon,  // ГИ задан, ГИ (м)
    kColZeroPlace,
    kColRangeCoef,
    kColLineMode,
    kColVertCircle,
    kColDeviation,
    kColLimbZero,  // Угол, Z введено (hidden)
    // Must stay last, since orientation group n takes the id kColOrientation + n and any later id
    // would clash with a group.
    kColOrientation,
};

// Seconds of arc in one radian, 180 × 3600 / π, which turns the orientation error from radians
// into seconds for display.
constexpr double kSecondsPerRadian = 206264.80624709636;

// Sets or clears one bit and leaves the other bits unchanged.
void SetFlag(uint32_t& flags, uint32_t flag, bool on) {
    if (on)
        flags |= flag;
    else
        flags &= ~flag;
}

}  // namespace

CPolarStationListTable::CPolarStationListTable(CTableContext& context, uint32_t nodeKey)
    : CNodeTable(context, kNodePolarSurvey, nodeKey), m_Stations(context.m_Object.m_PolarSurvey) {}

void CPolarStationListTable::BuildColumns() {
    AddColumn("Станция", kColName, 80, kColumnSelectText);
    CGridColumn* draw = AddColumn("Отрисовка", kColDraw, 18, kColumnCheck);
    draw->Options().m_bCheckDefault = true;
    draw->Options().m_nPicture = 6;
    CGridColumn* height = AddColumn("i (м)", kColInstrHeight, 50, kColumnReal);
    height->Options().m_bZeroMeansEmpty = true;
    height->SetRange(-value_limits::kHeightDifference, value_limits::kHeightDifference);
    SetLinearDecimals(height);
    AddColumn("Гор. инс.", kColHorizon, 90, kColumnGroup);
    // The horizon tick switches which of i and ГИ is the entered value; see IsReadOnly and
    // TakeCell.
    AddSubColumn(kColHorizon, "ГИ задан", kColHorizon, 18, kColumnCheck)->Options().m_nPicture = 0;
    CGridColumn* horizon = AddSubColumn(kColHorizon, "ГИ (м)", kColHorizon, 70, kColumnReal);
    horizon->Options().m_bZeroMeansEmpty = true;
    horizon->SetRange(-value_limits::kHeight, value_limits::kHeight);
    SetCoordinateDecimals(horizon);
    CGridColumn* zeroPlace = AddColumn("МО (мин)", kColZeroPlace, 50, kColumnReal);
    zeroPlace->SetRange(-value_limits::kZeroPlace, value_limits::kZeroPlace);
    SetLinearDecimals(zeroPlace);
    CGridColumn* rangeCoefficient = AddColumn("Кд (м)", kColRangeCoef, 50, kColumnReal);
    rangeCoefficient->SetRange(-value_limits::kRangeCoefficient, value_limits::kRangeCoefficient);
    SetLinearDecimals(rangeCoefficient);
    AddColumn("Измерение линий", kColLineMode, 18, kColumnCheck)->Options().m_nPicture = 13;
    AddColumn("Положение нуля вертикального круга", kColVertCircle, 18, kColumnCheck)->Options().m_nPicture = 14;
    // The largest orientation error is computed from the orientation records.
    AddColumn("Еор. (сек)", kColDeviation, 90, kColumnReal)->Options().m_bReadOnly = true;
    CGridColumn* limb = AddColumn("Ноль лимба", kColLimbZero, 160, kColumnGroup);
    // The limb zero group is hidden, yet ShowStation fills it and TakeCell reads it like any other
    // column.
    limb->Options().m_bVisible = false;
    AddSubColumn(kColLimbZero, "Угол", kColLimbZero, 90, kColumnAngle)->Options().m_bVisible = false;
    CGridColumn* entered = AddSubColumn(kColLimbZero, "Z введено", kColLimbZero, 18, kColumnCheck);
    entered->Options().m_bVisible = false;
    entered->Options().m_nPicture = 0;
    // As many orientation groups as the station with the most records needs, at least one.
    size_t groups = 1;
    // Example: stations with 0, 2 and 3 orientation records give three groups, and no stations at
    // all still give one.
    for (const CPolarStation& station : m_Stations) groups = std::max(groups, station.m_Orientations.size());
    while (m_nOrientations < static_cast<int>(groups)) AddOrientationGroup();
}

void CPolarStationListTable::AddOrientationGroup() {
    // With two groups built, the next one gets the id kColOrientation + 2 and the header
    // "Ориентирование 3".
    const int column = kColOrientation + m_nOrientations;
    AddColumn(Format("Ориентирование %d", m_nOrientations + 1), column, 200, kColumnGroup);
    AddSubColumn(column, "Ориентир", column, 80, kColumnSelectText);
    AddSubColumn(column, "Угол", column, 90, kColumnAngle);
    ++m_nOrientations;
}

void CPolarStationListTable::Fill() {
    for (CPolarStation& station : m_Stations) {
        const int row = AddRow();
        SetRecordId(row, station.GetId());
        ShowStation(row, station);
    }
}

void CPolarStationListTable::ShowStation(int row, CPolarStation& station) {
    SetText(row, kColName, -1, station.m_strName);
    SetCheck(row, kColDraw, -1, station.m_bDraw != 0);
    SetValue(row, kColInstrHeight, -1, station.m_dInstrHeight);
    // Only the horizon bit is tested, so other bits in m_nFlags do not tick the box.
    SetCheck(row, kColHorizon, 0, station.m_nFlags & CPolarStation::kHorizonEntered);
    SetValue(row, kColHorizon, 1, station.m_dHorizon);
    SetValue(row, kColZeroPlace, -1, station.m_dZeroPlace);
    SetValue(row, kColRangeCoef, -1, station.m_dRangeCoef);
    // Only the value 2 ticks these boxes; TakeCell stores 2 for ticked and 1 for cleared.
    SetCheck(row, kColLineMode, -1, station.m_nLineMode == 2);
    SetCheck(row, kColVertCircle, -1, station.m_nVertCircle == 2);
    // The largest orientation error, once two records give one.
    double deviation = 0.0;
    int32_t index = -1;
    // ComputeLimbZero leaves the index negative when no error can be given, and the cell is then
    // emptied rather than showing 0.
    ComputeLimbZero(station, &deviation, &index);
    if (index < 0)
        SetEmpty(row, kColDeviation, -1);
    else
        SetValue(row, kColDeviation, -1, deviation * kSecondsPerRadian);
    SetValue(row, kColLimbZero, 0, station.m_dLimbZero);
    SetCheck(row, kColLimbZero, 1, station.m_nFlags & CPolarStation::kZeroDirectionEntered);
    for (int i = 0; i < m_nOrientations; ++i) {
        const int column = kColOrientation + i;
        // Groups past the station's own records are emptied, so a station with fewer records shows
        // nothing there.
        if (static_cast<size_t>(i) < station.m_Orientations.size()) {
            const CPolarOrientation& orientation = station.m_Orientations[static_cast<size_t>(i)];
            SetText(row, column, 0, orientation.m_strName);
            SetValue(row, column, 1, orientation.m_angReading.ToRadians());
        } else {
            SetEmpty(row, column, 0);
            SetEmpty(row, column, 1);
        }
    }
}

CPolarStation* CPolarStationListTable::StationOf(int row) const {
    return RecordOfRow(*this, m_Stations, row);
}

bool CPolarStationListTable::IsReadOnly(int row, int column, int sub) const {
    // The instrument height and the horizon: the one entered is edited, the other follows.
    const bool horizonEntered = GetCheck(row, kColHorizon, 0);
    // Example: with the tick on, i is read-only and ГИ is editable; with the tick off, it is the
    // reverse.
    if (column == kColInstrHeight) return horizonEntered;
    if (column == kColHorizon && sub == 1) return !horizonEntered;
    return CNodeTable::IsReadOnly(row, column, sub);
}

bool CPolarStationListTable::ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) {
    if (cell.m_nColumn == kColName)
        message = PointNameRefusal(text, false);
    else if (cell.m_nColumn >= kColOrientation && cell.m_nSub == 0)
        message = PointNameRefusal(text, true);  // an orientation record without a name is skipped
    return message.empty();
}

// The station and its orientation points are catalogue points: a name the catalogue lacks adds
// an empty point, as reading the project does, so that the station shows what the saved
// project gives.
std::string CPolarStationListTable::TakeCatalogPoint(const CGridCell& cell) {
    const std::string name = TakeTypedPointName(*this, cell, EPointCatalog::Control);
    // As with the base ends, the look-alike question comes before the lookup that may add a point;
    // the point found is not kept.
    LookupTypedPoint(GetContext(), EPointCatalog::Control, name);
    return name;
}

bool CPolarStationListTable::TakeCell(CPolarStation& station, int row, int column, int sub) {
    switch (column) {
    case kColName: station.m_strName = TakeCatalogPoint({row, column, -1}); break;
    case kColDraw: station.m_bDraw = GetCheck(row, column) ? 1 : 0; break;
    // A height typed here is set with the horizon marked as not entered.
    case kColInstrHeight: SetInstrumentHeight(station, GetValue(row, column), false); break;
    case kColHorizon:
        if (sub == 0) {
            const bool entered = GetCheck(row, column, 0);
            // Toggling the tick keeps the value of the side that is now entered: when on, the
            // stored horizon is given as entered; when off, the stored instrument height is.
            SetInstrumentHeight(station, entered ? station.m_dHorizon : station.m_dInstrHeight, entered);
        } else {
            SetInstrumentHeight(station, GetValue(row, column, 1), true);
        }
        break;
    case kColZeroPlace: station.m_dZeroPlace = GetValue(row, column); break;
    case kColRangeCoef: station.m_dRangeCoef = GetValue(row, column); break;
    // Ticked stores 2 and cleared stores 1, matching ShowStation's test for 2.
    case kColLineMode: station.m_nLineMode = GetCheck(row, column) ? 2 : 1; break;
    case kColVertCircle: station.m_nVertCircle = GetCheck(row, column) ? 2 : 1; break;
    case kColLimbZero:
        if (sub == 0)
            station.m_dLimbZero = GetValue(row, column, 0);
        else
            SetFlag(station.m_nFlags, CPolarStation::kZeroDirectionEntered, GetCheck(row, column, 1));
        break;
    default: {
        // An orientation record; the records before it come into being empty.
        const size_t index = static_cast<size_t>(column - kColOrientation);
        // A column below kColOrientation that reaches here is no station field, and an id past the
        // built groups is refused.
        if (column < kColOrientation || index >= static_cast<size_t>(m_nOrientations)) return false;
        // Example: typing into group 3 of a station with one record resizes its list to three,
        // which leaves the second record empty.
        if (station.m_Orientations.size() <= index) station.m_Orientations.resize(index + 1);
        CPolarOrientation& orientation = station.m_Orientations[index];
        if (sub == 0)
            orientation.m_strName = TakeCatalogPoint({row, column, 0});
        else
            orientation.m_angReading.SetRadians(GetValue(row, column, 1));
        break;
    }
    }
    return true;
}

bool CPolarStationListTable::OnMoveRow(int row, int other) {
    SwapRecordsWithNodes(m_Stations, row, other, kNodePolarStation, 0);
    return true;
}

int64_t CPolarStationListTable::GetRecordRank(int row) const { return RecordRankOfRow(*this, m_Stations, row); }

bool CPolarStationListTable::OnRecordChange(EGridChange change, int row, int column, int sub) {
    const CPointCatalog& catalog = GetContext().m_Object.m_Points;
    switch (change) {
    case EGridChange::Added: {
        auto fresh = std::make_unique<CPolarStation>();
        // A new station's name is taken as typed, without the look-alike question that
        // TakeCatalogPoint asks; the lookup only adds a missing point.
        fresh->m_strName = GetText(row, kColName);
        LookupTypedPoint(GetContext(), EPointCatalog::Control, fresh->m_strName);
        const size_t index = NewRecordIndex(*this, m_Stations, row);
        CPolarStation* station = m_Stations.InsertAt(index, std::move(fresh));
        // A failed insert returns false before the row gets a record id.
        if (!station) return false;
        // Catalogue coordinates are read before ShowStation, so the new row shows values computed
        // from them.
        RefreshFromCatalog(*station, catalog);
        SetRecordId(row, station->GetId());
        ShowStation(row, *station);
        // The index places the new node at the record's position in the collection.
        NotifyOutline(kNodePolarStation, station->GetId(), 0, EOutlineChange::Added,
                      StationNodeText(station->m_strName), static_cast<int32_t>(index));
        return true;
    }
    case EGridChange::Deleted:
        // The outline and the row are updated only when a record was actually removed.
        if (const std::optional<int32_t> id = RemoveRecordOfRow(*this, m_Stations, row)) {
            NotifyOutline(kNodePolarStation, *id, 0, EOutlineChange::Deleted, {});
            MarkRowDeleted();
        }
        return true;
    case EGridChange::Changed: {
        CPolarStation* station = StationOf(row);
        // The error column is computed, so an edit there is refused before the station is touched.
        if (!station || column == kColDeviation || !TakeCell(*station, row, column, sub)) return false;
        // The station and its orientation points take their coordinates from the catalogue.
        RefreshFromCatalog(*station, catalog);
        // ComputeStation runs after the catalogue refresh, so it works on the coordinates just
        // read.
        ComputeStation(*station);
        ShowStation(row, *station);
        // The outline node shows only the name, so only a rename updates it.
        if (column == kColName)
            NotifyOutline(kNodePolarStation, station->GetId(), 0, EOutlineChange::Changed,
                          StationNodeText(station->m_strName));
        return true;
    }
    }
    return false;
}

bool CPolarStationListTable::Offers(ETableCommand command) const {
    return command == ETableCommand::AddOrientation || command == ETableCommand::Report;
}

int CPolarStationListTable::Run(ETableCommand command) {
    switch (command) {
    // Adds one empty group to every row and touches no station; a station's records grow only when
    // a cell of the new group is typed.
    case ETableCommand::AddOrientation: AddOrientationGroup(); return 0;
    case ETableCommand::Report: {
        const CObjectSettings& settings = GetContext().m_Object.m_Settings;
        // Each selected station's statement is written with the object's settings.
        return ReportSelectedRecords(*this, m_Stations, GetContext().m_Report, [&](CPolarStation& station) {
            WriteStatement(station, settings, GetContext().m_Report);
        });
    }
    default: return -1;
    }
}
