#pragma once
// CPerpStakeOutBaseListTable: the base lines of the perpendicular stake-out, one row per task:
// the start and the end of the base, both control points, and the base's direction and
// length; each task is a tree node ("%s - %s"). Report writes the statements of the selected
// tasks.

#include "model/records/ProjectRecords.h"
#include "tables/project/stakeout/StakeOutListTable.h"

class CPerpStakeOutBaseListTable : public TStakeOutListTable<CPerpStakeOutTask> {
public:
    CPerpStakeOutBaseListTable(CTableContext& context, uint32_t nodeKey);

    bool Offers(ETableCommand command) const override;
    int Run(ETableCommand command) override;

protected:
    std::string NodeText(const CPerpStakeOutTask& task) const override;
    void Compute(CPerpStakeOutTask& task) override;
};
