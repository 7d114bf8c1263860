#pragma once
// TChainPointTable: what the points table of a route and the corners table of a parcel share:
// the design point and its coordinates, the direction and the length of the side to the next
// point and the value the computation accumulates (chainage, area): the last three are the
// computation's and read-only.

#include <optional>
#include <vector>

#include "model/records/ProjectRecords.h"
#include "tables/project/DesignPointRows.h"

template <class T>
class TChainPointTable : public TDesignPointRowsTable<CRoutePoint> {
public:
    // accumulated: the caption of the accumulated value; inherit, limit: of the coordinates.
    TChainPointTable(CTableContext& context, uint8_t tableId, uint32_t nodeKey, CCollection<T>& chains,
                     const char* accumulated, bool inherit, std::optional<double> limit)
        : TDesignPointRowsTable(context, tableId, nodeKey), m_Chains(chains), m_szAccumulated(accumulated),
          m_bInherit(inherit), m_Limit(limit) {}

protected:
    enum : int { kColDirection = kColFirstOwn, kColDistance, kColAccumulated };

    // The chain's points computed again (ComputeRoute, ComputeParcel).
    virtual void Compute(T& chain) = 0;

    T* Chain() const { return m_Chains.FindById(NodeTaskOf(GetNodeKey())); }

    void BuildColumns() override {
        AddPointColumns(m_bInherit, m_Limit);
        AddColumn("Дир. угол", kColDirection, 90, kColumnAngle)->Options().m_bReadOnly = true;
        for (auto [header, id] : {std::pair{"S (м)", +kColDistance}, {m_szAccumulated, +kColAccumulated}}) {
            CGridColumn* column = AddColumn(header, id, 90, kColumnReal);
            column->Options().m_bZeroMeansEmpty = true;
            column->Options().m_bReadOnly = true;
            SetLinearDecimals(column);
        }
    }
    std::vector<CRoutePoint>* Items() const override {
        T* chain = Chain();
        return chain ? &chain->m_Points : nullptr;
    }
    void ShowItem(int row, const CRoutePoint& point) override {
        // A point without a side after it (the end of a route) has no direction to show.
        if (point.m_dDist == 0.0)
            SetEmpty(row, kColDirection, -1);
        else
            SetValue(row, kColDirection, -1, point.m_angA.ToRadians());
        SetValue(row, kColDistance, -1, point.m_dDist);
        SetValue(row, kColAccumulated, -1, point.m_dChainage);
    }
    void Recompute() override {
        if (T* chain = Chain()) Compute(*chain);
    }

private:
    CCollection<T>& m_Chains;
    const char* m_szAccumulated;
    bool m_bInherit;
    std::optional<double> m_Limit;
};
