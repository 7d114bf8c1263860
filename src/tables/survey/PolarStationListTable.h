#pragma once
// CPolarStationListTable: the stations of the polar survey ("Полярная съемка"), one row per
// station: its point, its instrument setup, its limb orientation and its orientation records,
// one group of columns per record ("Ориентирование 1", 2 ...). Every edit recomputes the
// station; the report writes the tacheometric statement of the selected stations.

#include "model/Collection.h"
#include "tables/NodeTable.h"

class CPolarStation;

class CPolarStationListTable : public CNodeTable {
public:
    CPolarStationListTable(CTableContext& context, uint32_t nodeKey);

    // The stations in the survey's order (the file's, the tree's, the statement's): a row moves
    // its station.
    bool MovesRecords() const override { return true; }
    bool OnMoveRow(int row, int other) override;
    int64_t GetRecordRank(int row) const override;
    bool ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) override;
    bool IsReadOnly(int row, int column, int sub) const override;
    bool Offers(ETableCommand command) const override;
    int Run(ETableCommand command) override;

    // How many "Ориентирование %d" groups the table has.
    int GetOrientationGroupCount() const { return m_nOrientations; }

protected:
    bool OnRecordChange(EGridChange change, int row, int column, int sub) override;
    void BuildColumns() override;
    void Fill() override;

private:
    CPolarStation* StationOf(int row) const;
    std::string TakeCatalogPoint(const CGridCell& cell);
    void ShowStation(int row, CPolarStation& station);
    void AddOrientationGroup();
    bool TakeCell(CPolarStation& station, int row, int column, int sub);

    CCollection<CPolarStation>& m_Stations;
    int m_nOrientations = 0;
};
