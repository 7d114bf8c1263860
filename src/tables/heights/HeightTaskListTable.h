#pragma once
// CHeightTaskListTable: the height networks ("Высотные сети"), one row per height task. Its
// commands compute approximate heights and adjust the tasks of the selected rows, with the
// network class and the section measure the task list carries.

#include "tables/NodeTable.h"

class CHeightTask;
class CHeightTaskList;

class CHeightTaskListTable : public CNodeTable {
public:
    CHeightTaskListTable(CTableContext& context, uint32_t nodeKey);

    // A task's number names it in the commands, which take the tasks of a range of numbers in
    // the order of their numbers: moving a row moves the row alone.
    int64_t GetRecordRank(int row) const override;
    std::string NewRowText(int row, int column, int sub) override;
    bool Offers(ETableCommand command) const override;
    int Run(ETableCommand command) override;

protected:
    bool OnRecordChange(EGridChange change, int row, int column, int sub) override;
    void BuildColumns() override;
    void Fill() override;

private:
    CHeightTask* TaskOf(int row) const;
    void ShowTask(int row, const CHeightTask& task);

    CHeightTaskList& m_Tasks;
};
