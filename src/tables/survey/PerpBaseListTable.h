#pragma once
// CPerpBaseListTable: the base lines of the perpendicular method ("Метод перпендикуляров" of
// the field surveys), one row per line: its two catalogue points and the direction and length
// between them. A change of an end point recomputes the line's points; the report writes the
// statement of the selected lines.

#include "model/Collection.h"
#include "tables/NodeTable.h"

class CPerpTask;

class CPerpBaseListTable : public CNodeTable {
public:
    CPerpBaseListTable(CTableContext& context, uint32_t nodeKey);

    // The lines in the survey's order (the file's, the tree's, the statement's): a row moves its
    // line.
    bool MovesRecords() const override { return true; }
    bool OnMoveRow(int row, int other) override;
    int64_t GetRecordRank(int row) const override;
    bool ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) override;
    bool Offers(ETableCommand command) const override;
    int Run(ETableCommand command) override;

protected:
    bool OnRecordChange(EGridChange change, int row, int column, int sub) override;
    void BuildColumns() override;
    void Fill() override;

private:
    CPerpTask* TaskOf(int row) const;
    std::string TakeBaseEnd(int row, int column);
    void ShowTask(int row, const CPerpTask& task);

    CCollection<CPerpTask>& m_Tasks;
};
