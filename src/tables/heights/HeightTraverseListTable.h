#pragma once
// CHeightTraverseListTable: the levelling lines ("Хода") of one height task, one row per line:
// its number, the points it runs through, its mean error and whether it takes part. The
// commands compute and adjust the task the lines belong to.

#include "tables/NodeTable.h"

class CHeightLine;
class CHeightTask;

class CHeightTraverseListTable : public CNodeTable {
public:
    // nodeKey: the key of the height task's node.
    CHeightTraverseListTable(CTableContext& context, uint32_t nodeKey);

    // The lines in the task's order (the file's, the tree's, the statements'): a row moves its
    // line.
    bool MovesRecords() const override { return true; }
    bool OnMoveRow(int row, int other) override;
    int64_t GetRecordRank(int row) const override;
    std::string NewRowText(int row, int column, int sub) override;
    bool Offers(ETableCommand command) const override;
    int Run(ETableCommand command) override;

protected:
    bool OnRecordChange(EGridChange change, int row, int column, int sub) override;
    int64_t GetRecordRoom() const override;
    std::string GetNoRoomMessage() const override;
    void BuildColumns() override;
    void Fill() override;

private:
    CHeightLine* LineOf(int row) const;
    void ShowLine(int row, const CHeightLine& line);

    CHeightTask* m_pTask;  // null when the key names no task
};
