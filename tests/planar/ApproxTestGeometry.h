#pragma once
// Test networks whose answers are known: every point has true coordinates, and the
// measurements are generated from them here with plain trigonometry (atan2, hypot), so the
// computed coordinates can be compared with the true ones. Direction angles run clockwise
// from +X (north) through +Y (east).

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "core/angles/AngleValue.h"
#include "model/PointCatalog.h"
#include "model/SurveyObject.h"
#include "planar/network/PlanNetwork.h"
#include "planar/TrueGeometry.h"

namespace approx_test {

using true_geometry::Azimuth;
using true_geometry::CXY;
using true_geometry::kPi;
using true_geometry::kTwoPi;
using true_geometry::Length;
using true_geometry::Wrap;

inline constexpr double kCoordinateTolerance = 1e-6;  // metres

// Angle between two directions, folded into [0, pi].
inline double AngleGap(double a, double b) {
    const double gap = Wrap(a - b);
    return gap > kPi ? kTwoPi - gap : gap;
}

// A network over its own catalogue. Known points carry their true coordinates; the others
// enter with (0, 0) and must be computed.
class CTestNetwork : public true_geometry::CCataloguedNetwork {
public:
    void Initial(const std::string& name, CXY at, uint32_t extraFlags = 0) {
        Add(name, at, at, 0x001 | extraFlags);
    }
    // A non-initial point already marked as computed in the catalogue, at the given position.
    void Marked(const std::string& name, CXY at, CXY truth) { Add(name, at, truth, 0x004); }
    void Unknown(const std::string& name, CXY truth) { Add(name, {}, truth, 0); }

    // A station whose zero direction points along `orientation`; its directions are the true
    // direction angles minus that orientation, in [0, 2 pi).
    CNetStation* Station(const std::string& name, double orientation, std::initializer_list<const char*> targets) {
        CNetStation* station = Net().AddStation(P(name), 10.0);
        for (const char* target : targets) Direction(station, target, orientation);
        return station;
    }
    void Direction(CNetStation* station, const std::string& target, double orientation, double error = 0.0) {
        const double value = Wrap(Azimuth(True(station->m_pPoint->m_strName), True(target)) - orientation + error);
        Net().AddDirection(station, P(target), value);
    }
    void Distance(const std::string& a, const std::string& b, double factor = 1.0) {
        Net().AddDistance(P(a), P(b), Length(True(a), True(b)) * factor, 0.01);
    }
    void DirectionAngle(const std::string& from, const std::string& to, double error = 0.0) {
        Net().AddDirectionAngle(P(from), P(to), Wrap(Azimuth(True(from), True(to)) + error), 10.0);
    }
    // A measured angle at the vertex, clockwise from the back point to the fore point.
    void Angle(const std::string& back, const std::string& vertex, const std::string& fore) {
        const double value = Wrap(Azimuth(True(vertex), True(fore)) - Azimuth(True(vertex), True(back)));
        Net().AddAngle(P(back), P(vertex), P(fore), value, 15.0);
    }

    bool IsComputed(const std::string& name) { return (P(name)->m_nFlags & 0x004) != 0; }
    void ExpectAt(const std::string& name, CXY at) {
        CNetPoint* point = P(name);
        EXPECT_TRUE(point->IsKnown()) << name << " not computed";
        EXPECT_NEAR(point->m_dX, at.x, kCoordinateTolerance) << name;
        EXPECT_NEAR(point->m_dY, at.y, kCoordinateTolerance) << name;
    }
    void ExpectTrue(const std::string& name) { ExpectAt(name, True(name)); }
    void ExpectNotComputed(const std::string& name) {
        CNetPoint* point = P(name);
        EXPECT_FALSE(point->IsKnown()) << name << " computed at " << point->m_dX << ", " << point->m_dY;
    }
    // No coordinate, direction angle or distance of the network is NaN or infinite.
    void ExpectAllFinite() {
        for (const CNetPoint* point : Net().Points())
            EXPECT_TRUE(std::isfinite(point->m_dX) && std::isfinite(point->m_dY)) << point->m_strName;
        for (const CNetSide* side : Net().Sides())
            EXPECT_TRUE(std::isfinite(side->m_dAzimuth) && std::isfinite(side->m_dDistance))
                << side->m_pFirst->m_strName << "-" << side->m_pSecond->m_strName;
    }
    // The known count agrees with the points' flags.
    void ExpectKnownCountConsistent() {
        int32_t known = 0;
        for (const CNetPoint* point : Net().Points())
            if (point->IsKnown()) ++known;
        EXPECT_EQ(Net().m_nKnown, known);
    }
};

// Builders of projects for the command tests: the same true-coordinate idea, entered the way a
// user enters measurements (stations with observations, traverses with angles and legs).
class CTestProject {
public:
    CSurveyObject m_Object;

    void Initial(const std::string& name, CXY at, uint32_t extraFlags = 0) { Add(name, at, at, 0x001 | extraFlags); }
    void Unknown(const std::string& name, CXY truth, CXY catalogued = {}) { Add(name, catalogued, truth, 0); }
    void Marked(const std::string& name, CXY at) { Add(name, at, at, 0x004); }
    // A name the measurements use but the catalogue does not hold.
    void Missing(const std::string& name, CXY truth) { m_True[name] = truth; }
    CXY True(const std::string& name) const { return m_True.at(name); }

    CPlanTask& Task() { return *m_Object.m_PlanTasks.Add(std::make_unique<CPlanTask>()); }

    // A station with directions (true direction angles minus the orientation) to the targets.
    CStation& Station(CPlanTask& task, const std::string& name, double orientation,
                      std::initializer_list<const char*> targets) {
        auto created = std::make_unique<CStation>();
        created->m_strName = name;
        CStation& station = *task.m_Stations.Add(std::move(created));
        for (const char* target : targets) {
            CObservation& observation = station.m_Observations.emplace_back();
            observation.m_strTarget = target;
            observation.m_Direction.SetRadians(Wrap(Azimuth(True(name), True(target)) - orientation));
        }
        return station;
    }
    // Adds a measured distance to the station's observation of the target.
    void StationDistance(CStation& station, const std::string& target, double factor = 1.0) {
        for (CObservation& observation : station.m_Observations)
            if (observation.m_strTarget == target) {
                observation.m_bHasDistance = true;
                const double length = Length(True(station.m_strName), True(target)) * factor;
                observation.m_Distance.m_dSlope = length;
                observation.m_Distance.m_dHorizontal = length;
                return;
            }
        ADD_FAILURE() << "no observation of " << target;
    }
    void StationAzimuth(CStation& station, const std::string& target) {
        for (CObservation& observation : station.m_Observations)
            if (observation.m_strTarget == target) {
                observation.m_bHasAzimuth = true;
                observation.m_Azimuth.SetRadians(Azimuth(True(station.m_strName), True(target)));
                return;
            }
        ADD_FAILURE() << "no observation of " << target;
    }
    // A traverse through the points with the measured angle (back to fore, clockwise) at every
    // inner point and the measured length of every leg, scaled by the factor.
    CTraverse& Traverse(CPlanTask& task, std::initializer_list<const char*> names, double factor = 1.0) {
        CTraverse& traverse = *task.m_Traverses.Add(std::make_unique<CTraverse>());
        const std::vector<std::string> points(names.begin(), names.end());
        for (size_t i = 0; i < points.size(); ++i) {
            CTraversePoint& point = traverse.m_Points.emplace_back();
            point.m_strName = points[i];
            if (i > 0 && i + 1 < points.size()) {
                point.m_bHasAngle = true;
                point.m_Angle.SetRadians(Wrap(Azimuth(True(points[i]), True(points[i + 1])) -
                                              Azimuth(True(points[i]), True(points[i - 1]))));
            }
            if (i + 1 < points.size()) {
                point.m_bHasDistance = true;
                const double length = Length(True(points[i]), True(points[i + 1])) * factor;
                point.m_Distance.m_dSlope = length;
                point.m_Distance.m_dHorizontal = length;
            }
        }
        return traverse;
    }

    const CControlPoint& Catalogued(const std::string& name) {
        const CControlPoint* point = m_Object.m_Points.Find(name);
        EXPECT_NE(point, nullptr) << name;
        static const CControlPoint kNone;
        return point ? *point : kNone;
    }
    void ExpectCatalogued(const std::string& name, CXY at) {
        const CControlPoint& point = Catalogued(name);
        EXPECT_NEAR(point.m_dX, at.x, kCoordinateTolerance) << name;
        EXPECT_NEAR(point.m_dY, at.y, kCoordinateTolerance) << name;
    }
    void ExpectCataloguedTrue(const std::string& name) { ExpectCatalogued(name, True(name)); }
    void ExpectCatalogueFinite() {
        for (const CControlPoint* point : m_Object.m_Points.GetPoints())
            EXPECT_TRUE(std::isfinite(point->m_dX) && std::isfinite(point->m_dY)) << point->m_strName;
    }
    uint32_t Status(int32_t task) const {
        const CPlanTask* found = m_Object.m_PlanTasks.FindById(task);
        return found ? found->m_nStatus : 0xDEADBEEF;
    }

private:
    void Add(const std::string& name, CXY at, CXY truth, uint32_t flags) {
        CControlPoint* point = m_Object.m_Points.Lookup(name, true);
        point->m_dX = at.x;
        point->m_dY = at.y;
        point->m_nFlags = flags;
        m_True[name] = truth;
    }

    std::map<std::string, CXY> m_True;
};

}  // namespace approx_test
