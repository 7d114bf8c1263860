#pragma once
// CPlanTraverseListTable: the traverses of one planar task ("Хода"), one row per traverse,
// bound by the traverse's identifier; each traverse is a node of the tree ("Ход %d"). The
// points of a traverse are edited in its own table; here they are listed.

#include "tables/planar/PlanTaskPartTable.h"

class CTraverse;

class CPlanTraverseListTable : public CPlanTaskPartTable {
public:
    CPlanTraverseListTable(CTableContext& context, uint32_t nodeKey);

    // The traverses in the task's order (the file's, the tree's, the computations'): a row moves
    // its traverse.
    bool MovesRecords() const override { return true; }
    bool OnMoveRow(int row, int other) override;
    int64_t GetRecordRank(int row) const override;
    std::string NewRowText(int row, int column, int sub) override;

protected:
    bool OnRecordChange(EGridChange change, int row, int column, int sub) override;
    int64_t GetRecordRoom() const override;
    std::string GetNoRoomMessage() const override;
    void BuildColumns() override;
    void Fill() override;

private:
    CTraverse* TraverseOf(int row) const;
    void ShowTraverse(int row, const CTraverse& traverse);
};
