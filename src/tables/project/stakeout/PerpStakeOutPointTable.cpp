/*
 * Shows the points staked out from one base, with inherited coordinates, and recomputes the task
 * from the control and design catalogues.
 */
#include "tables/project/stakeout/PerpStakeOutPointTable.h"

#include "project/PerpStakeOut.h"

// The first field is an angle and the other three are lengths; their order here is the column
// order, counted up from kColFirstOwn.
CPerpStakeOutPointTable::CPerpStakeOutPointTable(CTableContext& context, uint32_t nodeKey)
    : TStakeOutPointTable(context, kNodePerpStakeOutLine, nodeKey, context.m_Object.m_PerpStakeOut, true,
                          {{"Дир. угол", &CStakeOutPoint::m_angA},
                           {"S (м)", nullptr, &CStakeOutPoint::m_dDist},
                           {"Sb (м)", nullptr, &CStakeOutPoint::m_dSb},
                           {"Sp (м)", nullptr, &CStakeOutPoint::m_dSp}}) {}

void CPerpStakeOutPointTable::Compute(CPerpStakeOutTask& task) {
    const CSurveyObject& object = GetContext().m_Object;
    ComputePerpStakeOutTask(task, object.m_Points, object.m_DesignPoints);
}
