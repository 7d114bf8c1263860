/*
 * Implements the planar network's point and side tables, the measurement adders and the cached
 * walks over both tables. FindPoint copies catalogue points into a table keyed by name. FindSide
 * keeps one side per unordered pair of points, reachable from either end. The Add methods route
 * distances, direction angles and station directions through FindSide with create, so the first
 * measurement between two points makes their side. Each new point or side takes the next number
 * from one shared sequence counter and clears its table's order-valid flag. Points and Sides
 * rebuild their walk only while that flag is clear: by bucket ascending, newest first within a
 * bucket.
 */
#include "planar/network/PlanNetwork.h"

#include <algorithm>

#include "core/angles/AngleConstants.h"
#include "core/text/NameText.h"
#include "model/PointCatalog.h"

// The two hashes are added before the modulus, so swapping the ends gives the same bucket.
uint32_t SideBucket(std::string_view firstName, std::string_view secondName) {
    return (NameHash(firstName) + NameHash(secondName)) % kNameHashBuckets;
}

// Any point other than the first gets the half turn added, and the result is not reduced: a stored
// 5.0 seen from the second end gives 5.0 + pi, above 2 pi.
double CNetSide::AzimuthFrom(const CNetPoint* from) const {
    return from == m_pFirst ? m_dAzimuth : m_dAzimuth + angle::kHalfTurn;
}

// At most one 2 pi is subtracted and only above 2 pi. For example 4.0 given from the second end
// becomes about 7.142, stored as about 0.858. A value given from the first end within 0 to 2 pi is
// stored unchanged.
void CNetSide::SetAzimuthFrom(const CNetPoint* from, double azimuth) {
    double stored = from == m_pFirst ? azimuth : azimuth + angle::kHalfTurn;
    if (stored > angle::kFullTurn) stored -= angle::kFullTurn;
    m_dAzimuth = stored;
    m_nFlags |= kAzimuthKnown;
}

CPlanNetwork::CPlanNetwork(const CPointCatalog& catalog) : m_Catalog(catalog) {}

CPlanNetwork::~CPlanNetwork() = default;

CNetPoint* CPlanNetwork::FindPoint(std::string_view name, bool create) {
    // Trimming comes before both the null-name test and the lookup, so " A " and "A" reach the
    // same entry.
    const std::string_view trimmed = TrimBlanks(name);
    if (IsNullName(trimmed)) return nullptr;
    std::string key(trimmed);
    auto found = m_PointIndex.find(key);
    // An existing point is returned even when create is false.
    if (found != m_PointIndex.end()) return found->second.m_pPoint.get();
    if (!create) return nullptr;
    // The copy takes the catalogue's coordinates and flags as they are now; later catalogue
    // changes do not reach it.
    const CControlPoint* source = m_Catalog.Find(trimmed);
    if (source == nullptr) return nullptr;

    auto point = std::make_unique<CNetPoint>();
    point->m_strName = key;
    point->m_dX = source->m_dX;
    point->m_dY = source->m_dY;
    point->m_dH = source->m_dH;
    point->m_nFlags = source->m_nFlags;
    // Non-initial points get dense indices 0, 1, 2, ... in creation order, so m_nUnknown is both
    // the next index and their count.
    point->m_nUnknown = point->IsInitial() ? -1 : m_nUnknown++;
    if (point->IsKnown()) ++m_nKnown;

    CPointEntry& entry = m_PointIndex[std::move(key)];
    entry.m_pPoint = std::move(point);
    entry.m_nBucket = NameBucket(trimmed);
    // The sequence counter is shared with sides, so one table's numbers have gaps; only their
    // order is used.
    entry.m_nSequence = m_nNextSequence++;
    m_bPointOrderValid = false;
    return entry.m_pPoint.get();
}

CNetSide* CPlanNetwork::FindSide(CNetPoint* a, CNetPoint* b, bool create) {
    // A line from a point to itself has no direction and no length: there is no such side.
    if (a == nullptr || b == nullptr || a == b) return nullptr;
    // Both directions are indexed when a side is made, so a lookup from b to a finds the side made
    // from a to b.
    auto ends = m_SideIndex.find(a);
    if (ends != m_SideIndex.end()) {
        auto found = ends->second.find(b);
        if (found != ends->second.end()) return found->second;
    }
    if (!create) return nullptr;

    auto side = std::make_unique<CNetSide>();
    side->m_pFirst = a;
    side->m_pSecond = b;
    CNetSide* raw = side.get();
    // The bucket and sequence are stored with the entry for the Sides() walk.
    m_SideEntries.push_back(CSideEntry{std::move(side), SideBucket(a->m_strName, b->m_strName), m_nNextSequence++});
    m_SideIndex[a][b] = raw;
    m_SideIndex[b][a] = raw;
    // The side is appended to both ends' lists, which the coordinate statement walks per point.
    a->m_Sides.push_back(raw);
    b->m_Sides.push_back(raw);
    m_bSideOrderValid = false;
    return raw;
}

// A second distance between the same pair overwrites the first one's value and error; a side holds
// one.
void CPlanNetwork::AddDistance(CNetPoint* a, CNetPoint* b, double value, double error) {
    CNetSide* side = FindSide(a, b, true);
    if (side == nullptr) return;
    side->m_dDistance = value;
    side->m_dDistanceError = error;
    side->m_nFlags |= CNetSide::kDistanceKnown | CNetSide::kDistanceMeasured;
}

void CPlanNetwork::AddDirectionAngle(CNetPoint* from, CNetPoint* to, double value, double error) {
    CNetSide* side = FindSide(from, to, true);
    if (side == nullptr) return;
    // SetAzimuthFrom already marks the angle known and converts a value given from the second end.
    // A repeated direction angle overwrites the earlier one.
    side->SetAzimuthFrom(from, value);
    side->m_dAzimuthError = error;
    side->m_nFlags |= CNetSide::kAzimuthKnown | CNetSide::kAzimuthMeasured;
}

// Each call makes a new station, even at a vertex that already has one. The back direction is 0,
// so the fore value is the angle itself.
void CPlanNetwork::AddAngle(CNetPoint* back, CNetPoint* vertex, CNetPoint* fore, double value, double error) {
    CNetStation* station = AddStation(vertex, error);
    if (station == nullptr) return;
    AddDirection(station, back, 0.0);
    AddDirection(station, fore, value);
}

// Stations are never looked up or merged; every call adds one.
CNetStation* CPlanNetwork::AddStation(CNetPoint* point, double error) {
    if (point == nullptr) return nullptr;
    auto station = std::make_unique<CNetStation>();
    station->m_pPoint = point;
    station->m_dError = error;
    m_Stations.push_back(std::move(station));
    return m_Stations.back().get();
}

void CPlanNetwork::AddDirection(CNetStation* station, CNetPoint* target, double value) {
    // A target equal to the station's point, or a null target, adds no direction.
    if (station == nullptr) return;
    CNetSide* side = FindSide(station->m_pPoint, target, true);
    if (side == nullptr) return;
    station->m_Directions.push_back(CNetDirection{side, value});
}

// Example: A (bucket 3, sequence 0), B (bucket 3, sequence 5) and C (bucket 1, sequence 2) walk as
// C, B, A. Sequences are unique, so the order is fully determined.
const std::vector<CNetPoint*>& CPlanNetwork::Points() const {
    if (!m_bPointOrderValid) {
        std::vector<const CPointEntry*> entries;
        entries.reserve(m_PointIndex.size());
        for (const auto& item : m_PointIndex) entries.push_back(&item.second);
        std::sort(entries.begin(), entries.end(), [](const CPointEntry* a, const CPointEntry* b) {
            if (a->m_nBucket != b->m_nBucket) return a->m_nBucket < b->m_nBucket;
            return a->m_nSequence > b->m_nSequence;
        });
        m_PointOrder.clear();
        m_PointOrder.reserve(entries.size());
        for (const CPointEntry* entry : entries) m_PointOrder.push_back(entry->m_pPoint.get());
        m_bPointOrderValid = true;
    }
    return m_PointOrder;
}

const std::vector<CNetSide*>& CPlanNetwork::Sides() const {
    if (!m_bSideOrderValid) {
        // The entries are in order of creation: a counting pass by bucket, then each bucket
        // filled from its newest entry back, gives the walk without sorting.
        size_t start[kNameHashBuckets + 1] = {};
        // This relies on the bucket being below kNameHashBuckets, which the modulus in SideBucket
        // gives. Example: entries e0, e1, e2 in buckets 2, 0, 2 give starts 0, 1, 1 for buckets 0
        // to 2. Filling from the newest entry back puts e2 in slot 1, e1 in slot 0 and e0 in slot
        // 2, so the walk is e1, e2, e0.
        for (const CSideEntry& entry : m_SideEntries) ++start[entry.m_nBucket + 1];
        for (uint32_t bucket = 0; bucket < kNameHashBuckets; ++bucket) start[bucket + 1] += start[bucket];
        m_SideOrder.assign(m_SideEntries.size(), nullptr);
        for (auto it = m_SideEntries.rbegin(); it != m_SideEntries.rend(); ++it)
            m_SideOrder[start[it->m_nBucket]++] = it->m_pSide.get();
        m_bSideOrderValid = true;
    }
    return m_SideOrder;
}
