/*
 * Lists the parcels of the object's area collection and computes each parcel against the design
 * points. Report is the only command offered: it passes the selected parcels, the design points
 * and the object's settings to the area statements.
 */
#include "tables/project/chains/ParcelListTable.h"

#include "project/Parcels.h"
#include "project/ProjectStatements.h"

namespace {
const CChainColumns kParcelColumns{"Участок", 120, "Участок %d", "Нач. площадь (м2)", 120, "Площадь (м2)", false, false};
}  // namespace

CParcelListTable::CParcelListTable(CTableContext& context, uint32_t nodeKey)
    : TChainListTable(context, kNodeAreas, nodeKey, kNodeArea, context.m_Object.m_Areas, kParcelColumns) {}

void CParcelListTable::Compute(CParcel& parcel) { ComputeParcel(parcel, DesignPoints()); }

bool CParcelListTable::Offers(ETableCommand command) const { return command == ETableCommand::Report; }

int CParcelListTable::Run(ETableCommand command) {
    // Any other command, or a report with no parcel selected, returns -1 and writes nothing; 0
    // follows a written report.
    if (command != ETableCommand::Report) return -1;
    const std::vector<CParcel*> selected = SelectedRecords();
    if (selected.empty()) return -1;
    const CSurveyObject& object = GetContext().m_Object;
    ReportParcels(selected, DesignPoints(), object.m_Settings, GetContext().m_Report);
    return 0;
}
