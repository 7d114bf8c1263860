#include "scheme/scene/SchemeBuilder.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "scheme/drawing/SchemePens.h"

namespace {

using namespace scheme_pens;

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

bool IsFinite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// Computed coordinates: a point no computation has placed yet (a determined point named only
// in measurements, a survey reading of a format without a plan position) stands at 0, 0.
bool IsPlaced(double x, double y) { return IsFinite(x, y) && (x != 0.0 || y != 0.0); }

bool IsNamed(const std::string& name) { return !name.empty() && name != "#"; }

// The direction angle from a to b in degrees, clockwise from north.
double Direction(CWorldPoint a, CWorldPoint b) {
    return std::atan2(b.m_dY - a.m_dY, b.m_dX - a.m_dX) * kDegreesPerRadian;
}

class CSceneBuilder {
public:
    explicit CSceneBuilder(const CSurveyObject& object) : m_Object(object) {}

    CSchemeScene Build() {
        m_Scene.SetKind(ESchemeKind::PlanTask);
        for (const CPlanTask& task : m_Object.m_PlanTasks) AddPlanTask(task);
        m_Scene.SetKind(ESchemeKind::PolarSurvey);
        for (const CPolarStation& station : m_Object.m_PolarSurvey) AddPolarStation(station);
        m_Scene.SetKind(ESchemeKind::PerpSurvey);
        for (const CPerpTask& task : m_Object.m_PerpSurvey) AddPerpTask(task);
        m_Scene.SetKind(ESchemeKind::ControlPoint);
        for (const CControlPoint* point : m_Object.m_Points.GetPoints()) AddControlPoint(*point);
        m_Scene.SetKind(ESchemeKind::Route);
        for (const CRoute& route : m_Object.m_Routes) AddRoute(route);
        m_Scene.SetKind(ESchemeKind::StakeOut);
        for (const CStakeOutTask& task : m_Object.m_StakeOut) AddStakeOut(task);
        m_Scene.SetKind(ESchemeKind::Parcel);
        for (const CParcel& parcel : m_Object.m_Areas) AddParcel(parcel);
        m_Scene.SetKind(ESchemeKind::PerpStakeOut);
        for (const CPerpStakeOutTask& task : m_Object.m_PerpStakeOut) AddPerpStakeOut(task);
        m_Scene.SetKind(ESchemeKind::DesignPoint);
        for (const CControlPoint* point : m_Object.m_DesignPoints.GetPoints()) AddDesignPoint(*point);
        return std::move(m_Scene);
    }

private:
    // Where a catalogue point is drawn; none when it is missing, hidden or has no place.
    std::optional<CWorldPoint> Control(const std::string& name) const {
        const CControlPoint* point = m_Object.m_Points.Find(name);
        if (!point || !IsDrawnControl(*point)) return std::nullopt;
        return CWorldPoint{point->m_dX, point->m_dY};
    }
    std::optional<CWorldPoint> Design(const std::string& name) const {
        const CControlPoint* point = m_Object.m_DesignPoints.Find(name);
        if (!point || !IsDrawnDesign(*point)) return std::nullopt;
        return CWorldPoint{point->m_dX, point->m_dY};
    }
    static bool IsDrawnDesign(const CControlPoint& point) {
        return (point.m_nFlags & point_flags::kHidden) == 0 && IsFinite(point.m_dX, point.m_dY);
    }
    // The computations write a determined point's coordinates without marking it (the mark
    // would make the next computation take it as known), so a determined point counts as
    // placed once it has left 0, 0.
    static bool IsDrawnControl(const CControlPoint& point) {
        return (point.HasPlanCoordinates() || IsPlaced(point.m_dX, point.m_dY)) && IsDrawnDesign(point);
    }

    // A line between two catalogue points, when both are drawn.
    void AddControlLine(const std::string& from, const std::string& to, const CSchemePen& pen) {
        const auto a = Control(from);
        const auto b = Control(to);
        if (a && b) m_Scene.AddSegment(*a, *b, pen);
    }

    static bool HasLength(const CDistanceMeasurement& distance) {
        return distance.m_dSlope != 0.0 && !IsSwitchedOff(distance.m_nState);
    }

    void AddPlanTask(const CPlanTask& task) {
        if (!task.m_bTaskFlag) return;
        // Distances first, then direction angles, angles and the stations' directions, so
        // that the thin lines stay visible over the wide distance lines.
        ForEachLeg(task, [&](const std::string& from, const std::string& to, bool hasDistance,
                             const CDistanceMeasurement& distance, bool, uint16_t) {
            if (hasDistance && HasLength(distance)) AddControlLine(from, to, kDistance);
        });
        ForEachLeg(task, [&](const std::string& from, const std::string& to, bool, const CDistanceMeasurement&,
                             bool hasAzimuth, uint16_t azimuthState) {
            if (hasAzimuth && !IsSwitchedOff(azimuthState)) AddControlLine(from, to, kAzimuth);
        });
        for (const CTraverse& traverse : task.m_Traverses) {
            const std::vector<CTraversePoint>& points = traverse.m_Points;
            for (size_t i = 1; i + 1 < points.size(); ++i)
                if (points[i].m_bHasAngle && !IsSwitchedOff(points[i].m_nAngleState))
                    AddAngle(points[i - 1].m_strName, points[i].m_strName, points[i + 1].m_strName);
        }
        for (const CStation& station : task.m_Stations)
            for (const CObservation& observation : station.m_Observations)
                if (!IsSwitchedOff(observation.m_nDirectionState))
                    AddControlLine(station.m_strName, observation.m_strTarget, kStationDirection);
    }

    // Calls visit(from, to, hasDistance, distance, hasAzimuth, azimuthState) for every
    // station-target pair and every traverse leg of the task.
    template <class Visit>
    static void ForEachLeg(const CPlanTask& task, Visit visit) {
        for (const CStation& station : task.m_Stations)
            for (const CObservation& o : station.m_Observations)
                visit(station.m_strName, o.m_strTarget, o.m_bHasDistance, o.m_Distance, o.m_bHasAzimuth,
                      o.m_nAzimuthState);
        for (const CTraverse& traverse : task.m_Traverses) {
            const std::vector<CTraversePoint>& points = traverse.m_Points;
            for (size_t i = 0; i + 1 < points.size(); ++i)
                visit(points[i].m_strName, points[i + 1].m_strName, points[i].m_bHasDistance, points[i].m_Distance,
                      points[i].m_bHasAzimuth, points[i].m_nAzimuthState);
        }
    }

    // The measured angle at the vertex: lines to the back and fore points and an arc turning
    // clockwise (as the angle is measured) from the back direction to the fore direction.
    void AddAngle(const std::string& back, const std::string& vertex, const std::string& fore) {
        const auto b = Control(back);
        const auto v = Control(vertex);
        const auto f = Control(fore);
        if (!b || !v || !f) return;
        m_Scene.AddSegment(*v, *b, kAngle);
        m_Scene.AddSegment(*v, *f, kAngle);
        const double backDirection = Direction(*v, *b);
        const double turn = std::fmod(Direction(*v, *f) - backDirection + 720.0, 360.0);
        // On the screen a direction angle a lies at 90 - a degrees counter-clockwise from east.
        m_Scene.AddArc(*v, static_cast<float>(90.0 - backDirection), static_cast<float>(-turn), kAngle);
    }

    void AddPolarStation(const CPolarStation& station) {
        if (!station.m_bDraw) return;
        const auto at = Control(station.m_strName);
        if (!at) return;
        for (const CPolarOrientation& orientation : station.m_Orientations)
            if (const auto target = Control(orientation.m_strName)) m_Scene.AddSegment(*at, *target, kOrientation);
        for (const CPolarReading& reading : station.m_Readings) {
            if (!IsPlaced(reading.m_dX, reading.m_dY)) continue;
            const CWorldPoint point{reading.m_dX, reading.m_dY};
            m_Scene.AddMark(ESchemeShape::Label, point, kReading, &reading.m_strName);
            m_Scene.AddMark(ESchemeShape::SmallCircle, point, kReading);
            m_Scene.AddSegment(*at, point, kReadingRay);
        }
    }

    // A base line with points set off along it and square to it: the line, and per point its
    // name, a dotted line from its foot on the base and a small circle.
    struct CBaseLinePens {
        CSchemePen m_Base;
        CSchemePen m_Offset;
    };
    struct COffsetPoint {
        const std::string& m_strName;
        CWorldPoint m_At;
        double m_dAlong;  // Sb: from the start towards the end, metres
    };
    // Between two catalogue points; nothing when either cannot be drawn.
    void AddBaseLine(const std::string& startName, const std::string& endName, const std::vector<COffsetPoint>& points,
                     const CBaseLinePens& pens) {
        const auto startPoint = Control(startName);
        const auto endPoint = Control(endName);
        if (!startPoint || !endPoint) return;
        const CWorldPoint start = *startPoint;
        const CWorldPoint end = *endPoint;
        m_Scene.AddSegment(start, end, pens.m_Base);
        const double length = std::hypot(end.m_dX - start.m_dX, end.m_dY - start.m_dY);
        for (const COffsetPoint& point : points) {
            m_Scene.AddMark(ESchemeShape::Label, point.m_At, pens.m_Base, &point.m_strName);
            // A base of no length has no direction to find the foot along.
            if (length > 0.0 && std::isfinite(point.m_dAlong)) {
                const double k = point.m_dAlong / length;
                const CWorldPoint foot{start.m_dX + k * (end.m_dX - start.m_dX),
                                       start.m_dY + k * (end.m_dY - start.m_dY)};
                m_Scene.AddSegment(foot, point.m_At, pens.m_Offset);
            }
            m_Scene.AddMark(ESchemeShape::SmallCircle, point.m_At, pens.m_Base);
        }
    }

    // The surveyed points stand where they were computed.
    void AddPerpTask(const CPerpTask& task) {
        if (!task.m_bDraw) return;
        std::vector<COffsetPoint> points;
        for (const CPerpPoint& point : task.m_Points)
            if (IsFinite(point.m_dX, point.m_dY))
                points.push_back({point.m_strName, {point.m_dX, point.m_dY}, point.m_dSb});
        AddBaseLine(task.m_strStart, task.m_strEnd, points, {kPerpBase, kPerpOffset});
    }

    // The points to stake out are design points.
    void AddPerpStakeOut(const CPerpStakeOutTask& task) {
        if (!task.m_bDraw) return;
        std::vector<COffsetPoint> points;
        for (const CStakeOutPoint& point : task.m_Points)
            if (const auto at = Design(point.m_strName)) points.push_back({point.m_strName, *at, point.m_dSb});
        AddBaseLine(task.m_strName, task.m_strSecond, points, {kPerpStakeOutBase, kPerpStakeOutOffset});
    }

    void AddControlPoint(const CControlPoint& point) {
        if (!IsDrawnControl(point)) return;
        const bool initial = point.IsInitial();
        m_Scene.AddMark(initial ? ESchemeShape::ControlInitial : ESchemeShape::ControlOther, {point.m_dX, point.m_dY},
                        initial ? kInitialPoint : kOtherPoint, &point.m_strName);
    }

    void AddDesignPoint(const CControlPoint& point) {
        if (!IsDrawnDesign(point)) return;
        m_Scene.AddMark(ESchemeShape::DesignPoint, {point.m_dX, point.m_dY}, kDesignPoint, &point.m_strName);
    }

    // The design points of a chain that are drawn, in order.
    std::vector<CWorldPoint> DrawnCorners(const CPointChain& chain) const {
        std::vector<CWorldPoint> corners;
        for (const CRoutePoint& point : chain.m_Points)
            if (const auto at = Design(point.m_strName)) corners.push_back(*at);
        return corners;
    }

    void AddRoute(const CRoute& route) {
        if (!route.m_bDraw) return;
        const std::vector<CWorldPoint> corners = DrawnCorners(route);
        for (size_t i = 1; i < corners.size(); ++i) m_Scene.AddSegment(corners[i - 1], corners[i], kRoute);
    }

    // Closed: from the last corner to the first, then along the corners in order.
    void AddParcel(const CParcel& parcel) {
        if (!parcel.m_bDraw) return;
        const std::vector<CWorldPoint> corners = DrawnCorners(parcel);
        if (corners.empty()) return;
        m_Scene.AddSegment(corners.back(), corners.front(), kParcel);
        for (size_t i = 1; i < corners.size(); ++i) m_Scene.AddSegment(corners[i - 1], corners[i], kParcel);
    }

    void AddStakeOut(const CStakeOutTask& task) {
        if (!task.m_bDraw) return;
        const auto station = Control(task.m_strName);
        if (!station) return;
        if (IsNamed(task.m_strSecond)) {
            const auto orientation = Control(task.m_strSecond);
            if (!orientation) return;  // a named orientation that cannot be drawn stops the task
            m_Scene.AddSegment(*station, *orientation, kStakeOutOrientation);
        }
        for (const CStakeOutPoint& point : task.m_Points)
            if (const auto at = Design(point.m_strName)) m_Scene.AddSegment(*station, *at, kStakeOutRay);
    }

    const CSurveyObject& m_Object;
    CSchemeScene m_Scene;
};

}  // namespace

CSchemeScene BuildSchemeScene(const CSurveyObject& object) { return CSceneBuilder(object).Build(); }
