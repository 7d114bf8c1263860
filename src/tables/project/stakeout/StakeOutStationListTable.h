#pragma once
// CStakeOutStationListTable: the stake-out stations ("Выносные элементы"), one row per task:
// the station and its orientation point, both control points; each task is a tree node
// ("Станция %s"). Report writes the stake-out statements of the selected tasks.

#include "model/records/ProjectRecords.h"
#include "tables/project/stakeout/StakeOutListTable.h"

class CStakeOutStationListTable : public TStakeOutListTable<CStakeOutTask> {
public:
    CStakeOutStationListTable(CTableContext& context, uint32_t nodeKey);

    bool Offers(ETableCommand command) const override;
    int Run(ETableCommand command) override;

protected:
    std::string NodeText(const CStakeOutTask& task) const override;
    void Compute(CStakeOutTask& task) override;
};
