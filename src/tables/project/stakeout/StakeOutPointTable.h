#pragma once
// CStakeOutPointTable: the design points staked out from one station: the point, its
// coordinates, and its direction angle, circle reading on the orientation point and distance
// from the station.

#include "tables/project/stakeout/StakeOutPointRows.h"

inline constexpr const char* kStakeOutNoOrientation =
    "Направление не вычисляется: ориентир станции не задан или его нет в каталоге пунктов.";

// "Направление", the circle reading, is counted from the station's orientation point: at a
// station without one (none named, or a name the control catalogue lacks) it is no value and
// shows empty, as the statement then has no readings column.
class CStakeOutPointTable : public TStakeOutPointTable<CStakeOutTask> {
public:
    CStakeOutPointTable(CTableContext& context, uint32_t nodeKey);

protected:
    void Compute(CStakeOutTask& task) override;
    std::string ElementReason(size_t field) const override;
};
