#pragma once
// CPlanTaskListTable: the planar networks ("Плановые сети"), one row per planar task, bound by
// the task's identifier. It imports planar task files and runs the planar commands on the range
// of the selected tasks.

#include "tables/NodeTable.h"

class CPlanTask;

class CPlanTaskListTable : public CNodeTable {
public:
    CPlanTaskListTable(CTableContext& context, uint32_t nodeKey);

    std::string NewRowText(int row, int column, int sub) override;
    // A task's number is its place: the computations take the tasks of a range of numbers in
    // the order of their numbers, so moving a row moves the row alone.
    int64_t GetRecordRank(int row) const override;
    bool Offers(ETableCommand command) const override;
    int Run(ETableCommand command) override;

protected:
    bool OnRecordChange(EGridChange change, int row, int column, int sub) override;
    void BuildColumns() override;
    void Fill() override;

private:
    CPlanTask* TaskOf(int row) const;
    void ShowTask(int row, const CPlanTask& task);
    // "Импорт": a planar task file added as a new task, with its row and tree node.
    int Import();
};
