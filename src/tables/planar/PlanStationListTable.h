#pragma once
// CPlanStationListTable: the stations of one planar task ("Станции"), one row per station,
// bound by the station's identifier; each station is a node of the tree labelled with its name.
// Deleting stations that hold observations asks first, once for all the rows.

#include <vector>
// A new row's station goes where the row stands.

#include "tables/planar/PlanTaskPartTable.h"

class CStation;

class CPlanStationListTable : public CPlanTaskPartTable {
public:
    CPlanStationListTable(CTableContext& context, uint32_t nodeKey);

    bool ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) override;
    bool ConfirmDeleteRows(std::vector<int>& rows) override;
    // The stations in the task's order (the file's, the tree's, the computations'): a row moves
    // its station.
    bool MovesRecords() const override { return true; }
    bool OnMoveRow(int row, int other) override;
    int64_t GetRecordRank(int row) const override;

protected:
    bool OnRecordChange(EGridChange change, int row, int column, int sub) override;
    int64_t GetRecordRoom() const override;
    std::string GetNoRoomMessage() const override;
    void BuildColumns() override;
    void Fill() override;

private:
    CStation* StationOf(int row) const;
    void ShowStation(int row, const CStation& station);
};
