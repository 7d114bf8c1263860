#pragma once
// CPerpPointTable: the points of one base line of the perpendicular method, one row per point:
// its offsets along and across the line or its coordinates, whichever was entered last (the
// point's format), and the direction and distance from the line's start. New rows take over
// the offsets and coordinates of the row above.

#include "model/records/SurveyRecords.h"
#include "tables/NodeTable.h"
#include "tables/VectorRows.h"

class CPerpPointTable : public CNodeTable {
public:
    // nodeKey: the key of the base line's node.
    CPerpPointTable(CTableContext& context, uint32_t nodeKey);

    // The rows are the points in the order they were measured: a row moves its record.
    bool MovesRecords() const override { return true; }
    bool OnMoveRow(int row, int other) override {
        m_Rows.Swap(*this, row, other);
        return true;
    }
    int64_t GetRecordRank(int row) const override { return m_Rows.RankOf(*this, row); }
    bool ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) override;
    std::string NewRowText(int row, int column, int sub) override;

protected:
    bool OnRecordChange(EGridChange change, int row, int column, int sub) override;
    void BuildColumns() override;
    void Fill() override;

private:
    void ShowPoint(int row, const CPerpPoint& point);
    void TakeRow(CPerpPoint& point, int row);

    CPerpTask* m_pTask;  // null when the key names no base line
    TVectorRows<CPerpPoint> m_Rows;
};
