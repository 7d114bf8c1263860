#include <memory>

#include "core/angles/AngleConstants.h"
#include "core/text/NameText.h"
#include "model/SurveyObject.h"
#include "planar/network/MeasureList.h"
#include "planar/network/NetworkTrace.h"
#include "planar/PlanComputations.h"
#include "planar/network/PlanNetwork.h"

namespace {

// Minutes of arc to radians, as the small-angle setting has always been converted.
constexpr double kSmallAngleFactor = 9.259259259259259e-05;

// Resolves the names of one record: every name must be in the catalogue before any point
// enters the network, so a record that is skipped leaves no stray point behind.
class CRecordPoints {
public:
    CRecordPoints(CPlanNetwork& network, const CPointCatalog& catalog) : m_Network(network), m_Catalog(catalog) {}

    // Where the current record's points go when the build is traced.
    CRecordTrace* m_pTrace = nullptr;

    bool InCatalog(const std::string& name) const {
        const std::string_view trimmed = TrimBlanks(name);
        return !IsNullName(trimmed) && m_Catalog.Find(trimmed) != nullptr;
    }
    CNetPoint* Enter(const std::string& name) const {
        CNetPoint* point = m_Network.FindPoint(name, true);
        if (m_pTrace) m_pTrace->m_Entered.push_back(point);
        return point;
    }

private:
    CPlanNetwork& m_Network;
    const CPointCatalog& m_Catalog;
};

void AddRecord(CPlanNetwork& network, const CRecordPoints& points, CMeasureRecord& record) {
    switch (record.m_nKind) {
        case CMeasureRecord::kDistance:
        case CMeasureRecord::kAzimuth: {
            if (!points.InCatalog(record.m_strName1) || !points.InCatalog(record.m_strName2)) return;
            CNetPoint* from = points.Enter(record.m_strName1);
            CNetPoint* to = points.Enter(record.m_strName2);
            if (from == to) return;  // a line from a point to itself measures nothing
            if (record.m_nKind == CMeasureRecord::kDistance)
                network.AddDistance(from, to, record.m_dValue, record.m_dError);
            else
                network.AddDirectionAngle(from, to, record.m_dValue, record.m_dError);
            if (points.m_pTrace) points.m_pTrace->m_pSide = network.FindSide(from, to, false);
            return;
        }
        case CMeasureRecord::kAngle: {
            if (!points.InCatalog(record.m_strName1) || !points.InCatalog(record.m_strName2) ||
                !points.InCatalog(record.m_strName3))
                return;
            // The vertex is the angle's station: it enters before the points it sights, as the
            // station of a set of directions does.
            CNetPoint* vertex = points.Enter(record.m_strName2);
            CNetPoint* back = points.Enter(record.m_strName1);
            CNetPoint* fore = points.Enter(record.m_strName3);
            if (back == vertex || fore == vertex) return;
            network.AddAngle(back, vertex, fore, record.m_dValue, record.m_dError);
            if (points.m_pTrace) points.m_pTrace->m_pStation = network.Stations().back().get();
            return;
        }
        case CMeasureRecord::kStation: {
            if (!points.InCatalog(record.m_strName1)) return;
            CNetStation* station = network.AddStation(points.Enter(record.m_strName1), record.m_dError);
            if (points.m_pTrace) points.m_pTrace->m_pStation = station;
            for (CDirectionCopy& direction : record.m_Directions) {
                if (points.m_pTrace) points.m_pTrace->m_DirectionOf.push_back(-1);
                if (!points.InCatalog(direction.m_strTarget)) continue;
                CNetPoint* target = points.Enter(direction.m_strTarget);
                if (target == station->m_pPoint) continue;
                direction.m_Direction.Normalize();
                network.AddDirection(station, target, direction.m_Direction.ToRadians());
                if (points.m_pTrace)
                    points.m_pTrace->m_DirectionOf.back() = static_cast<int32_t>(station->m_Directions.size()) - 1;
            }
            return;
        }
        default:
            return;
    }
}

std::unique_ptr<CPlanNetwork> BuildNetwork(CSurveyObject& object, int32_t first, int32_t last, CMeasureSet* set,
                                           CNetworkTrace* trace) {
    std::unique_ptr<CMeasureList> list = CollectMeasurements(object.m_PlanTasks, first, last, set);
    if (!list) return nullptr;

    auto network = std::make_unique<CPlanNetwork>(object.m_Points);
    CRecordPoints points(*network, object.m_Points);
    if (trace) trace->m_Traces.assign(list->size(), CRecordTrace{});
    for (size_t k = 0; k < list->size(); ++k) {
        if (trace) points.m_pTrace = &trace->m_Traces[k];
        AddRecord(*network, points, (*list)[k]);
    }
    if (trace) trace->m_Records = std::move(*list);

    network->m_dSmallAngle = object.m_Settings.m_dSmallAngle * angle::kHalfTurn * kSmallAngleFactor;
    return network;
}

}  // namespace

std::unique_ptr<CPlanNetwork> BuildPlanNetwork(CSurveyObject& object, int32_t first, int32_t last,
                                               CMeasureSet* set) {
    return BuildNetwork(object, first, last, set, nullptr);
}

std::unique_ptr<CPlanNetwork> BuildTracedPlanNetwork(CSurveyObject& object, int32_t first, int32_t last,
                                                     CNetworkTrace& trace) {
    trace = CNetworkTrace{};
    return BuildNetwork(object, first, last, nullptr, &trace);
}
