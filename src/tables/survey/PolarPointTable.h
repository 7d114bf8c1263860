#pragma once
// CPolarPointTable: the readings of one polar survey station, one row per survey point: what
// was measured to it and what the station computes from that (the station's record format
// says which is which, and the computed cells are read-only). Every edit recomputes its
// reading; with the setting "Zero Input" on, a
// new row takes over the values of the row above. Export writes the computed points of the
// selected rows into the control catalogue.

#include "model/records/SurveyRecords.h"
#include "tables/NodeTable.h"
#include "tables/VectorRows.h"

class CPolarPointTable : public CNodeTable {
public:
    // nodeKey: the key of the station's node.
    CPolarPointTable(CTableContext& context, uint32_t nodeKey);

    // The rows are the readings in the order they were measured: a row moves its record.
    bool MovesRecords() const override { return true; }
    bool OnMoveRow(int row, int other) override {
        m_Rows.Swap(*this, row, other);
        return true;
    }
    int64_t GetRecordRank(int row) const override { return m_Rows.RankOf(*this, row); }
    bool ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) override;
    // A quantity the station's format computes: what is typed would not stay.
    bool IsReadOnly(int row, int column, int sub) const override;
    std::string NewRowText(int row, int column, int sub) override;
    bool Offers(ETableCommand command) const override;
    // The station's format: new and edited readings take it.
    std::vector<std::string> GetRecordFormats() const override;
    int GetRecordFormat() const override;
    bool SetRecordFormat(int position) override;
    int Run(ETableCommand command) override;

protected:
    bool OnRecordChange(EGridChange change, int row, int column, int sub) override;
    void BuildColumns() override;
    void Fill() override;

private:
    void ShowReading(int row, const CPolarReading& reading);
    void ShowAllReadings();
    void ComputeWholeStation();
    bool TakeCell(CPolarReading& reading, int row, int column, int sub);
    int Export();

    CPolarStation* m_pStation;  // null when the key names no station
    TVectorRows<CPolarReading> m_Rows;
};
