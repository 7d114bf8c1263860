#pragma once
// CStakeOutPointTable: the design points staked out from one station: the point, its
// coordinates, and its direction angle, circle reading on the orientation point and distance
// from the station.

#include "tables/project/stakeout/StakeOutPointRows.h"

class CStakeOutPointTable : public TStakeOutPointTable<CStakeOutTask> {
public:
    CStakeOutPointTable(CTableContext& context, uint32_t nodeKey);

protected:
    void Compute(CStakeOutTask& task) override;
};
