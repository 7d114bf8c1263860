/*
 * Shows and edits the observations of one station of a planar task, one row per observation. The
 * station is looked up again from the task on each call, so nothing is cached, and a station that
 * is gone makes every handler stop. Rows map to the elements of the station's observation vector
 * by position: the FillRows, ElementOf, InsertForRow, EraseForRow and SwapForRows helpers keep the
 * two in step. Edits arrive in OnRecordChange. An added row builds a new observation with default
 * errors and owner states. A changed cell is passed, by column, to the matching Take helper, which
 * writes into the observation.
 */
#include "tables/planar/StationObservationTable.h"

#include "model/SurveyObject.h"
#include "model/settings/Profile.h"

namespace {

// Column ids, in creation order.
enum : int {
    kColTarget,
    kColDirection,  // Угол, Отключение направлений
    kColDistance,   // L (м), СКО (м), Измерительный прибор, Отключение расстояний
    kColVertical,
    kColAzimuth,    // Угол, СКО (сек.), Отключение дир. углов
};

// The error cell of the direction-angle group accepts any value from minus to plus this limit (see
// BuildColumns).
constexpr double kAzimuthErrorLimit = 1000000.0;

constexpr const char* kEmptyDirection =
    "Направление не может быть пустым. Чтобы не учитывать направление, отключите его в столбце "
    "\"Отключение направлений\".";

}  // namespace

CStationObservationTable::CStationObservationTable(CTableContext& context, uint32_t nodeKey)
    : CPlanMeasurementTable(context, kNodePlanStation, nodeKey) {}

void CStationObservationTable::BuildColumns() {
    AddColumn("Пункт наблюдения", kColTarget, 120, kColumnSelectText);
    // The direction group gets no error header (nullptr) and a 0 to 0 error range, which matches
    // ShowAngle and TakeAngle passing no has-flag and no error for the direction.
    AddAngleGroup(kColDirection, "Направление", nullptr, 0.0, 0.0, "Отключение направлений");
    AddDistanceColumns(kColDistance, kColVertical);
    AddAzimuthGroup(kColAzimuth, -kAzimuthErrorLimit, kAzimuthErrorLimit);
}

// The station's id comes from the element part of the node key, looked up in the task's stations.
// There is null when there is no task or no station by that id.
CStation* CStationObservationTable::GetStation() const {
    const CPlanTask* task = GetTask();
    return task ? task->m_Stations.FindById(NodeElementOf(GetNodeKey())) : nullptr;
}

void CStationObservationTable::Fill() {
    CStation* station = GetStation();
    if (!station) return;
    // One row is written per observation, in vector order, which is the measuring order.
    FillRows(station->m_Observations, [this](int row, CObservation& observation) { ShowObservation(row, observation); });
}

void CStationObservationTable::ShowObservation(int row, CObservation& observation) {
    SetText(row, kColTarget, -1, observation.m_strTarget);
    // Only the value and the state of the direction are bound. An observation's direction has no
    // has-flag and no error of its own.
    ShowAngle(row, kColDirection, {&observation.m_Direction, nullptr, nullptr, &observation.m_nDirectionState});
    ShowDistance(row, kColDistance, kColVertical, observation.m_Distance, observation.m_bHasDistance);
    ShowAngle(row, kColAzimuth,
              {&observation.m_Azimuth, &observation.m_bHasAzimuth, &observation.m_dAzimuthError,
               &observation.m_nAzimuthState});
}

CObservation* CStationObservationTable::ObservationOf(int row) const {
    CStation* station = GetStation();
    return station ? ElementOf(station->m_Observations, row) : nullptr;
}

bool CStationObservationTable::ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) {
    // An observation always has a direction: an empty cell would be kept as 0°00'00".
    if (cell.m_nColumn == kColDirection && cell.m_nSub == 0 && text.empty()) {
        message = kEmptyDirection;
        return false;
    }
    return ValidateName(cell, kColTarget, text, message);
}

bool CStationObservationTable::OnMoveRow(int row, int other) {
    // Returns true even when the station is gone, so the grid's own move is never refused here.
    if (CStation* station = GetStation()) SwapForRows(station->m_Observations, row, other);
    return true;
}

bool CStationObservationTable::OnRecordChange(EGridChange change, int row, int column, int sub) {
    CStation* station = GetStation();
    // Without a station, every change, a deletion included, is refused.
    if (!station) return false;
    std::vector<CObservation>& observations = station->m_Observations;
    switch (change) {
    case EGridChange::Added: {
        // A new observation carries its station's identifier and the errors of the settings.
        CObservation observation;
        observation.m_strTarget = GetText(row, kColTarget, -1);
        observation.m_Distance.m_dError = DefaultError(kStdErrStationDistance);
        observation.m_dAzimuthError = DefaultError(kStdErrStationAzimuth);
        // All three states carry the station's id with no other flag set, unlike a traverse point,
        // whose states also carry kFromTraverse.
        observation.m_nDirectionState = WithStateOwnerId(0, station->GetId());
        observation.m_Distance.m_nState = WithStateOwnerId(0, station->GetId());
        observation.m_nAzimuthState = WithStateOwnerId(0, station->GetId());
        // The row is shown from the element stored in the vector (InsertForRow's result), not from
        // the local copy.
        ShowObservation(row, InsertForRow(observations, row, observation));
        OfferPointName(observation.m_strTarget);
        return true;
    }
    case EGridChange::Deleted:
        EraseForRow(observations, row);
        return true;
    case EGridChange::Changed: {
        CObservation* observation = ObservationOf(row);
        if (!observation) return false;
        switch (column) {
        case kColTarget:
            // The stored name is what TakePointName returns for the cell, which need not be the
            // raw text typed.
            observation->m_strTarget = TakePointName(row, kColTarget);
            OfferPointName(observation->m_strTarget);
            return true;
        case kColDirection:
            return TakeAngle(row, column, sub,
                             {&observation->m_Direction, nullptr, nullptr, &observation->m_nDirectionState});
        case kColDistance: return TakeDistance(row, column, sub, observation->m_Distance, observation->m_bHasDistance);
        // The vertical angle belongs to the distance record, so this column writes into
        // m_Distance.
        case kColVertical: return TakeVerticalAngle(row, column, observation->m_Distance);
        case kColAzimuth:
            return TakeAngle(row, column, sub,
                             {&observation->m_Azimuth, &observation->m_bHasAzimuth, &observation->m_dAzimuthError,
                              &observation->m_nAzimuthState});
        // A column outside the enum is refused.
        default: return false;
        }
    }
    }
    // Reached only by a change value outside the three cases above.
    return false;
}
