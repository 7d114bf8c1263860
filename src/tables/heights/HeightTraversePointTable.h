#pragma once
// CHeightTraversePointTable: the sections of one levelling line, one row per point in running
// order: the point, the height difference measured to it and the section's length or number of
// set-ups (the task list's section measure names the column). The order is the line's, so the
// table does not sort.

#include "model/records/HeightTask.h"
#include "tables/NodeTable.h"
#include "tables/VectorRows.h"

class CHeightTraversePointTable : public CNodeTable {
public:
    // nodeKey: the key of the levelling line's node (the line and its task).
    CHeightTraversePointTable(CTableContext& context, uint32_t nodeKey);

    // The rows are the sections in their order along the line: a row moves its record.
    bool MovesRecords() const override { return true; }
    bool OnMoveRow(int row, int other) override {
        m_Rows.Swap(*this, row, other);
        return true;
    }
    int64_t GetRecordRank(int row) const override { return m_Rows.RankOf(*this, row); }
    bool ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) override;
    bool Offers(ETableCommand command) const override;
    int Run(ETableCommand command) override;

protected:
    bool OnRecordChange(EGridChange change, int row, int column, int sub) override;
    int GetPointNameColumn() const override;
    void BuildColumns() override;
    void Fill() override;

private:
    void ShowSection(int row, const CHeightSection& section);

    CHeightTask* m_pTask;  // null when the key names no task
    CHeightLine* m_pLine;  // null when it names no line of the task
    TVectorRows<CHeightSection> m_Rows;
};
