/*
 * Shows the points staked out from one station, with coordinates not inherited, and explains a
 * read-only reading column by the missing orientation point.
 */
#include "tables/project/stakeout/StakeOutPointTable.h"

#include "project/StakeOut.h"

namespace {
// This is the index of "Направление" in the fields given to the constructor: 0 is the direction
// angle, 1 the reading and 2 the distance.
constexpr size_t kReadingField = 1;
}  // namespace

CStakeOutPointTable::CStakeOutPointTable(CTableContext& context, uint32_t nodeKey)
    : TStakeOutPointTable(context, kNodeStakeOutStation, nodeKey, context.m_Object.m_StakeOut, false,
                          {{"Дир. угол", &CStakeOutPoint::m_angA},
                           {"Направление", &CStakeOutPoint::m_angReading},
                           {"S (м)", nullptr, &CStakeOutPoint::m_dDist}}) {}

std::string CStakeOutPointTable::ElementReason(size_t field) const {
    // With no task behind the node, or with an orientation point found, the reading gets the
    // common reason that elements are computed.
    const CStakeOutTask* task = Task();
    if (field == kReadingField && task != nullptr && StakeOutOrientation(*task, GetContext().m_Object.m_Points) == nullptr)
        return kStakeOutNoOrientation;
    return TStakeOutPointTable::ElementReason(field);
}

void CStakeOutPointTable::Compute(CStakeOutTask& task) {
    const CSurveyObject& object = GetContext().m_Object;
    ComputeStakeOutTask(task, object.m_Points, object.m_DesignPoints);
}
