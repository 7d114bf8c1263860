#pragma once
// CStationObservationTable: the observations of one station of a planar task, one row per
// target point in measuring order: the direction, the distance with its vertical angle and the
// direction angle, each with its own "Отключение" tick. The node's key names the station and
// its task.

#include "tables/planar/PlanMeasurementTable.h"

class CObservation;
class CStation;

class CStationObservationTable : public CPlanMeasurementTable {
public:
    CStationObservationTable(CTableContext& context, uint32_t nodeKey);

    bool ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) override;
    bool OnMoveRow(int row, int other) override;

protected:
    bool OnRecordChange(EGridChange change, int row, int column, int sub) override;
    void BuildColumns() override;
    void Fill() override;

private:
    CStation* GetStation() const;
    CObservation* ObservationOf(int row) const;
    void ShowObservation(int row, CObservation& observation);
};
