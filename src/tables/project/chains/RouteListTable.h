#pragma once
// CRouteListTable: the routes ("Вычисления по трассам"), one row per route with its start and
// end chainage; each route is a tree node. Report writes the statements of the selected routes.

#include "model/records/ProjectRecords.h"
#include "tables/project/chains/ChainListTable.h"

class CRouteListTable : public TChainListTable<CRoute> {
public:
    CRouteListTable(CTableContext& context, uint32_t nodeKey);

    bool Offers(ETableCommand command) const override;
    int Run(ETableCommand command) override;

protected:
    void Compute(CRoute& route) override;
};
