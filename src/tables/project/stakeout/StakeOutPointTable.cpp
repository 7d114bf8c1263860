#include "tables/project/stakeout/StakeOutPointTable.h"

#include "project/StakeOut.h"

CStakeOutPointTable::CStakeOutPointTable(CTableContext& context, uint32_t nodeKey)
    : TStakeOutPointTable(context, kNodeStakeOutStation, nodeKey, context.m_Object.m_StakeOut, false,
                          {{"Дир. угол", &CStakeOutPoint::m_angA},
                           {"Направление", &CStakeOutPoint::m_angReading},
                           {"S (м)", nullptr, &CStakeOutPoint::m_dDist}}) {}

void CStakeOutPointTable::Compute(CStakeOutTask& task) {
    const CSurveyObject& object = GetContext().m_Object;
    ComputeStakeOutTask(task, object.m_Points, object.m_DesignPoints);
}
