#pragma once
// CPlanStationListTable: the stations of one planar task ("Станции"), one row per station,
// bound by the station's identifier; each station is a node of the tree labelled with its name.

#include "tables/planar/PlanTaskPartTable.h"

class CStation;

class CPlanStationListTable : public CPlanTaskPartTable {
public:
    CPlanStationListTable(CTableContext& context, uint32_t nodeKey);

    bool ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) override;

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
