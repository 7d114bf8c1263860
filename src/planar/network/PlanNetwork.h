#pragma once
// CPlanNetwork: the transient planar network of a range of tasks, built for one command from
// the point catalogue and the merged measurements, and deleted when the command ends. Points
// and sides live in hash tables of 17 buckets; every walk over them goes bucket 0 to 16 and,
// within a bucket, from the newest entry to the oldest (the choices of the approximate
// computation and the row order of the statements depend on it). Lookups are O(1).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CPointCatalog;
struct CNetSide;
struct CAdjustmentFailure;
enum class EAdjustResult;
enum class ESolverKind;

// A working copy of a catalogue point.
struct CNetPoint {
    std::string m_strName;
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dH = 0.0;
    uint32_t m_nFlags = 0;  // the catalogue point's flags; 0x004 also set when computed here
    int32_t m_nUnknown = -1;  // index among the unknowns; -1 for an initial point
    std::vector<CNetSide*> m_Sides;  // sides ending here, in order of creation

    bool IsInitial() const { return (m_nFlags & 0x001) != 0; }
    bool IsKnown() const { return (m_nFlags & (0x001 | 0x004)) != 0; }
};

// The side between two points (first and second in the order of creation).
struct CNetSide {
    static constexpr uint32_t kAzimuthKnown = 1;
    static constexpr uint32_t kAzimuthMeasured = 2;
    static constexpr uint32_t kDistanceKnown = 4;
    static constexpr uint32_t kDistanceMeasured = 8;

    CNetPoint* m_pFirst = nullptr;
    CNetPoint* m_pSecond = nullptr;
    double m_dAzimuthError = 0.0;   // seconds of arc
    double m_dDistanceError = 0.0;  // metres
    double m_dAzimuth = 0.0;        // radians, from the first point to the second
    double m_dDistance = 0.0;       // metres
    uint32_t m_nFlags = 0;

    bool Has(uint32_t flag) const { return (m_nFlags & flag) != 0; }
    // The other end of the side.
    CNetPoint* Other(const CNetPoint* end) const { return end == m_pFirst ? m_pSecond : m_pFirst; }
    // The direction angle seen from an end: as stored from the first point, stored + pi from
    // the second (not reduced).
    double AzimuthFrom(const CNetPoint* from) const;
    // Stores a direction angle given from an end (from the second point pi is added; a result
    // above 2 pi has 2 pi subtracted) and marks it known.
    void SetAzimuthFrom(const CNetPoint* from, double azimuth);
};

// One direction of a station: the side from the station to the target, and the measured value.
struct CNetDirection {
    CNetSide* m_pSide = nullptr;
    double m_dValue = 0.0;  // radians
};

struct CNetStation {
    CNetPoint* m_pPoint = nullptr;
    double m_dError = 0.0;  // seconds of arc, of one direction
    std::vector<CNetDirection> m_Directions;  // in order of addition

    CNetPoint* Target(const CNetDirection& direction) const { return direction.m_pSide->Other(m_pPoint); }
};

class CPlanNetwork {
public:
    // Points enter the network as copies of the catalogue's points; the catalogue must outlive
    // the network.
    explicit CPlanNetwork(const CPointCatalog& catalog);
    ~CPlanNetwork();
    CPlanNetwork(const CPlanNetwork&) = delete;
    CPlanNetwork& operator=(const CPlanNetwork&) = delete;

    // The point of a name (trimmed; "" and "#" never found). With create, a missing point is
    // copied from the catalogue: unknown index -1 for an initial point, otherwise the next one;
    // the known count grows when the copy is known. nullptr when the catalogue lacks the name.
    CNetPoint* FindPoint(std::string_view name, bool create);
    // The side between two points; with create a missing side is made (no values, no flags)
    // and appended to both points' side lists. A point has no side to itself: nullptr, and
    // AddDistance, AddDirectionAngle and AddDirection then add nothing.
    CNetSide* FindSide(CNetPoint* a, CNetPoint* b, bool create);

    void AddDistance(CNetPoint* a, CNetPoint* b, double value, double error);
    void AddDirectionAngle(CNetPoint* from, CNetPoint* to, double value, double error);
    // A station at the vertex with the directions 0 to the back point and value to the fore one.
    void AddAngle(CNetPoint* back, CNetPoint* vertex, CNetPoint* fore, double value, double error);
    CNetStation* AddStation(CNetPoint* point, double error);
    void AddDirection(CNetStation* station, CNetPoint* target, double value);

    // Walks in the table order described above; valid until the tables change.
    const std::vector<CNetPoint*>& Points() const;
    const std::vector<CNetSide*>& Sides() const;
    // Stations in order of creation.
    const std::vector<std::unique_ptr<CNetStation>>& Stations() const { return m_Stations; }

    size_t GetPointCount() const { return m_PointIndex.size(); }
    int32_t m_nKnown = 0;    // points with known coordinates
    int32_t m_nUnknown = 0;  // points that are not initial points
    double m_dSmallAngle = 0.0002908882086657216;  // radians (1 minute until set from settings)

    // The approximate computation (seven passes until none makes progress; when they stall,
    // the further passes below, and the seven again after any progress). Returns the number
    // of points not computed: points - known count.
    long ComputeApproximate();
    int SolveSides();
    int TransferOrientation();
    int SolvePolar();
    int SolveIntersection();
    int SolveResection();
    int SolveStationPair();
    int SolveDistanceAngle();
    // A point with known distances from two known points, at the crossing of the two circles
    // that its further measurements (or a rough position it has) pick; returns the points
    // computed. Circles that do not cross properly give nothing.
    int SolveDistanceIntersection();

    // The insertion between two unoriented initial points; returns the points not computed.
    long ComputeInsertion();

    // The least-squares adjustment (PlanAdjustment.h): one linearised step that corrects the
    // coordinates of the points that are not initial points; mu is the unit weight error at the
    // corrected coordinates. When the network cannot be determined nothing changes and failure
    // says why; when memory runs out nothing changes and mu is 100000. largestCorrection, when
    // given, receives the largest absolute coordinate correction of the step (metres).
    EAdjustResult Adjust(double& mu, CAdjustmentFailure* failure = nullptr, double* largestCorrection = nullptr);
    // The unit weight error at the current coordinates (not a number when fewer observations
    // are counted than there are unknowns).
    double UnitWeightError() const;
    // The solver of the adjustment and the precision estimation: by size, unless forced.
    std::optional<ESolverKind> m_eForcedSolver;

private:
    struct CPointEntry {
        std::unique_ptr<CNetPoint> m_pPoint;
        uint32_t m_nBucket = 0;
        uint64_t m_nSequence = 0;
    };
    struct CSideEntry {
        std::unique_ptr<CNetSide> m_pSide;
        uint32_t m_nBucket = 0;
        uint64_t m_nSequence = 0;
    };

    const CPointCatalog& m_Catalog;
    std::unordered_map<std::string, CPointEntry> m_PointIndex;
    std::unordered_map<const CNetPoint*, std::unordered_map<const CNetPoint*, CNetSide*>> m_SideIndex;
    std::vector<CSideEntry> m_SideEntries;
    std::vector<std::unique_ptr<CNetStation>> m_Stations;
    uint64_t m_nNextSequence = 0;
    mutable std::vector<CNetPoint*> m_PointOrder;
    mutable std::vector<CNetSide*> m_SideOrder;
    mutable bool m_bPointOrderValid = true;
    mutable bool m_bSideOrderValid = true;
};

// The bucket of a side: of the sum of its two points' name hashes, so it does not depend on
// which end came first.
uint32_t SideBucket(std::string_view firstName, std::string_view secondName);
