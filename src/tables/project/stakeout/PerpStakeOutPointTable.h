#pragma once
// CPerpStakeOutPointTable: the design points staked out from one base line: the point, its
// coordinates, its direction angle and distance from the base start, and its distance along
// the base and offset from it.

#include "tables/project/stakeout/StakeOutPointRows.h"

class CPerpStakeOutPointTable : public TStakeOutPointTable<CPerpStakeOutTask> {
public:
    CPerpStakeOutPointTable(CTableContext& context, uint32_t nodeKey);

protected:
    void Compute(CPerpStakeOutTask& task) override;
};
