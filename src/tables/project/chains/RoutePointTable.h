#pragma once
// CRoutePointTable: the points of one route, in their order along it: the design point, its
// coordinates, and the direction and distance to the next point and the chainage the route
// computation gives.

#include "tables/project/chains/ChainPointTable.h"

class CRoutePointTable : public TChainPointTable<CRoute> {
public:
    CRoutePointTable(CTableContext& context, uint32_t nodeKey);

protected:
    void Compute(CRoute& route) override;
};
