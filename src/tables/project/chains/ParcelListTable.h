#pragma once
// CParcelListTable: the parcels ("Вычисление площадей"), one row per parcel with its given and
// its computed area; each parcel is a tree node. Report writes the area statements of the
// selected parcels.

#include "model/records/ProjectRecords.h"
#include "tables/project/chains/ChainListTable.h"

class CParcelListTable : public TChainListTable<CParcel> {
public:
    CParcelListTable(CTableContext& context, uint32_t nodeKey);

    bool Offers(ETableCommand command) const override;
    int Run(ETableCommand command) override;

protected:
    void Compute(CParcel& parcel) override;
};
