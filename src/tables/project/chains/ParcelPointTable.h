#pragma once
// CParcelPointTable: the corners of one parcel, in their order around it: the design point,
// its coordinates, and the side to the next corner and the area accumulated up to the corner
// that the parcel computation gives.

#include "tables/project/chains/ChainPointTable.h"

class CParcelPointTable : public TChainPointTable<CParcel> {
public:
    CParcelPointTable(CTableContext& context, uint32_t nodeKey);

protected:
    void Compute(CParcel& parcel) override;
};
