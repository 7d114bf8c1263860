/*
 * Shows the stations of one planar task, one row per station bound by the station's identifier,
 * and carries each edit into the station record and the tree. Fill walks the task's stations in
 * their order. OnRecordChange creates, removes or updates a station for each grid change, then
 * calls NotifyOutline so the tree node follows. StationOf finds the task through the node key on
 * every call, so once the task is gone each handler gets null and gives up. ConfirmDeleteRows runs
 * before any deletion and asks one question for all the selected rows.
 */
#include "tables/planar/PlanStationListTable.h"

#include <memory>

#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "tables/references/ReferenceQuestions.h"

namespace {

// Column identifiers, passed to AddColumn and compared in OnRecordChange; their order is the order
// of the columns.
enum : int { kColName, kColError, kColOn };

// Bound of the error column in both directions: an entry must lie in -10000..10000 seconds.
constexpr double kErrorLimit = 10000.0;

}  // namespace

CPlanStationListTable::CPlanStationListTable(CTableContext& context, uint32_t nodeKey)
    : CPlanTaskPartTable(context, kNodePlanStations, nodeKey) {}

void CPlanStationListTable::BuildColumns() {
    AddColumn("Станция", kColName, 180, kColumnSelectText);
    CGridColumn* error = AddColumn("СКО (сек.)", kColError, 90, kColumnReal);
    error->SetRange(-kErrorLimit, kErrorLimit);
    // The decimals follow the object's angle decimals setting, read when the columns are built.
    error->SetDecimals(GetContext().m_Object.m_Settings.m_nAngleDecimals);
    error->Options().m_bZeroMeansEmpty = true;
    error->Options().m_bAssignToSelection = true;
    CGridColumn* on = AddColumn("Отключение", kColOn, 18, kColumnCheck);
    on->Options().m_bCheckDefault = true;
    on->Options().m_nPicture = 8;
}

void CPlanStationListTable::Fill() {
    const CPlanTask* task = GetTask();
    // With no task in the project the table stays empty.
    if (!task) return;
    for (const CStation& station : task->m_Stations) {
        const int row = AddRow();
        SetRecordId(row, station.GetId());
        ShowStation(row, station);
    }
}

void CPlanStationListTable::ShowStation(int row, const CStation& station) {
    SetText(row, kColName, -1, station.m_strName);
    SetValue(row, kColError, -1, station.m_dDirectionError);
    // The tick means the station takes part in the computations.
    SetCheck(row, kColOn, -1, !station.IsSwitchedOff());
}

CStation* CPlanStationListTable::StationOf(int row) const {
    const CPlanTask* task = GetTask();
    // A row not yet bound to a station has kNoRecord, which resolves to null without a lookup.
    if (!task || GetRecordId(row) == kNoRecord) return nullptr;
    return task->m_Stations.FindById(RecordOf(row));
}

bool CPlanStationListTable::ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) {
    // Only the name column is checked here; other columns take any entry their column type admits.
    return cell.m_nColumn != kColName || ValidatePointName(text, message);
}

// Collects the names of the stations that hold observations, and the sum of those observations:
// two stations with 3 and 5 observations give one question naming both, with 8. Unbound rows and
// stations without observations are skipped.
bool CPlanStationListTable::ConfirmDeleteRows(std::vector<int>& rows) {
    std::vector<std::string> holding;
    int observations = 0;
    for (const int row : rows) {
        const CStation* station = StationOf(row);
        if (!station || station->m_Observations.empty()) continue;
        holding.push_back(station->m_strName);
        observations += static_cast<int>(station->m_Observations.size());
    }
    // No question is asked when no selected station holds observations; otherwise the answer to
    // the question is the result.
    return holding.empty() || AskDeleteStationsWithObservations(GetContext().m_Prompt, holding, observations);
}

bool CPlanStationListTable::OnMoveRow(int row, int other) {
    // The stations and their tree nodes swap together; the move is accepted even when the task is
    // gone.
    if (CPlanTask* task = GetTask()) SwapRecordsWithNodes(task->m_Stations, row, other, kNodePlanStation, task->GetId());
    return true;
}

int64_t CPlanStationListTable::GetRecordRank(int row) const {
    const CPlanTask* task = GetTask();
    return task ? RecordRankOfRow(*this, task->m_Stations, row) : -1;
}

bool CPlanStationListTable::OnRecordChange(EGridChange change, int row, int column, int) {
    CPlanTask* task = GetTask();
    if (!task) return false;
    switch (change) {
    case EGridChange::Added: {
        // The name is read from the row before the station exists; the station itself takes its
        // other values from the profile.
        const std::string name = GetText(row, kColName, -1);
        auto created = CStation::FromProfile(GetContext().m_Profile);
        created->m_strName = name;
        // The station goes where the row stands; InsertAt gives null when the list has no room,
        // and the row is then refused.
        const size_t index = NewRecordIndex(*this, task->m_Stations, row);
        CStation* station = task->m_Stations.InsertAt(index, std::move(created));
        if (!station) {
            ShowError(TooManyStationsText(name));
            return false;
        }
        // The row is bound only after the insertion succeeds; ShowStation then shows the values
        // the profile gave, not just the name.
        SetRecordId(row, station->GetId());
        ShowStation(row, *station);
        OfferPointName(name);
        // The index is passed so that the tree node appears at the same place among the stations.
        NotifyOutline(kNodePlanStation, station->GetId(), task->GetId(), EOutlineChange::Added, station->m_strName,
                      static_cast<int32_t>(index));
        return true;
    }
    case EGridChange::Deleted: {
        CStation* station = StationOf(row);
        // A row bound to no station goes without touching the task.
        if (!station) return true;
        // The identifier is kept before Remove, so the notification does not read the removed
        // station.
        const int32_t id = station->GetId();
        task->m_Stations.Remove(station);
        NotifyOutline(kNodePlanStation, id, task->GetId(), EOutlineChange::Deleted, {});
        MarkRowDeleted();
        return true;
    }
    case EGridChange::Changed: {
        CStation* station = StationOf(row);
        if (!station) return false;
        switch (column) {
        case kColName:
            // The name stored may be a catalogue look-alike the user chose instead of the typed
            // text; that stored name is what is offered and sent to the tree.
            station->m_strName = TakePointName(row, kColName);
            OfferPointName(station->m_strName);
            NotifyOutline(kNodePlanStation, station->GetId(), task->GetId(), EOutlineChange::Changed,
                          station->m_strName);
            return true;
        // The error is taken as the cell holds it, within the column's range.
        case kColError: station->m_dDirectionError = GetValue(row, kColError, -1); return true;
        case kColOn:
            // Switching on undoes what switching off did, and no more: a measurement that was
            // off on its own stays off.
            if (GetCheck(row, kColOn, -1))
                station->SwitchOn();
            else
                station->SwitchOff();
            return true;
        // The name, error and tick are the only editable columns; any other column is refused.
        default: return false;
        }
    }
    }
    // Any other kind of change is refused.
    return false;
}

// -1 when the task is gone.
int64_t CPlanStationListTable::GetRecordRoom() const {
    const CPlanTask* task = GetTask();
    return task ? task->m_Stations.GetRoom() : -1;
}

std::string CPlanStationListTable::GetNoRoomMessage() const { return kTooManyUnnamedStations; }
