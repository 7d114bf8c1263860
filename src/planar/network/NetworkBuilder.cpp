#include <algorithm>
#include <memory>

#include "core/angles/AngleConstants.h"
#include "core/text/NameText.h"
#include "model/SkippedMeasurements.h"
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
    // Where the names missing from the catalogue are counted, when they are.
    CSkippedMeasurements* m_pSkipped = nullptr;

    bool InCatalog(const std::string& name) const {
        const std::string_view trimmed = TrimBlanks(name);
        return !IsNullName(trimmed) && m_Catalog.Find(trimmed) != nullptr;
    }
    // Whether the named point is in the catalogue; when it is not, count measurements that name
    // it are left out. A blank or "#" name names no point (a row not filled in) and is not
    // counted.
    bool Check(const std::string& name, size_t count) const {
        if (InCatalog(name)) return true;
        const std::string_view trimmed = TrimBlanks(name);
        if (m_pSkipped && !IsNullName(trimmed)) m_pSkipped->AddMissingPoint(std::string(trimmed), count);
        return false;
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

// How many measurements a merged record stands for.
size_t MeasurementsOf(const CMeasureRecord& record) { return std::max<size_t>(record.m_Members.size(), 1); }

void AddRecord(CPlanNetwork& network, const CRecordPoints& points, CMeasureRecord& record) {
    switch (record.m_nKind) {
        case CMeasureRecord::kDistance:
        case CMeasureRecord::kAzimuth: {
            const size_t count = MeasurementsOf(record);
            // Both names are looked at, so that each missing one is counted.
            const bool fromKnown = points.Check(record.m_strName1, count);
            if (!points.Check(record.m_strName2, count) || !fromKnown) return;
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
            const size_t count = MeasurementsOf(record);
            bool known = true;
            for (const std::string* name : {&record.m_strName1, &record.m_strName2, &record.m_strName3})
                known = points.Check(*name, count) && known;
            if (!known) return;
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
            // Every direction names the station's point and its target.
            for (const CDirectionCopy& direction : record.m_Directions) points.Check(direction.m_strTarget, 1);
            if (!points.Check(record.m_strName1, record.m_Directions.size())) return;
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
                                           CNetworkTrace* trace, CSkippedMeasurements* skipped) {
    std::unique_ptr<CMeasureList> list = CollectMeasurements(object.m_PlanTasks, first, last, set, skipped);
    if (!list) return nullptr;

    auto network = std::make_unique<CPlanNetwork>(object.m_Points);
    CRecordPoints points(*network, object.m_Points);
    points.m_pSkipped = skipped;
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
                                               CMeasureSet* set, CSkippedMeasurements* skipped) {
    return BuildNetwork(object, first, last, set, nullptr, skipped);
}

std::unique_ptr<CPlanNetwork> BuildTracedPlanNetwork(CSurveyObject& object, int32_t first, int32_t last,
                                                     CNetworkTrace& trace) {
    trace = CNetworkTrace{};
    return BuildNetwork(object, first, last, nullptr, &trace, nullptr);
}
