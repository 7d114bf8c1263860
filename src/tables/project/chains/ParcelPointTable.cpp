/*
 * Shows the corners of one parcel under the area caption, with coordinates not inherited and
 * bounded by kCoordinateLimit, and recomputes the parcel against the object's design points.
 */
#include "tables/project/chains/ParcelPointTable.h"

#include "project/Parcels.h"

namespace {
constexpr double kCoordinateLimit = 1000000.0;
}  // namespace

CParcelPointTable::CParcelPointTable(CTableContext& context, uint32_t nodeKey)
    : TChainPointTable(context, kNodeArea, nodeKey, context.m_Object.m_Areas, "Площадь (м2)", false,
                       kCoordinateLimit) {}

void CParcelPointTable::Compute(CParcel& parcel) { ComputeParcel(parcel, GetContext().m_Object.m_DesignPoints); }
