#pragma once
// Plain trigonometry (atan2, hypot) for test networks whose points have true coordinates, and
// a working network over its own catalogue. Direction angles run clockwise from +X (north)
// through +Y (east).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "model/PointCatalog.h"
#include "planar/network/PlanNetwork.h"

namespace true_geometry {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 6.283185307179586;

struct CXY {
    double x = 0.0;
    double y = 0.0;
};

inline double Wrap(double angle) {
    angle = std::fmod(angle, kTwoPi);
    return angle < 0 ? angle + kTwoPi : angle;
}
inline double Azimuth(CXY from, CXY to) { return Wrap(std::atan2(to.y - from.y, to.x - from.x)); }
inline double Length(CXY a, CXY b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The catalogue, the true coordinates of its points, and the network built over it.
class CCataloguedNetwork {
public:
    CPlanNetwork& Net() {
        if (!m_pNetwork) m_pNetwork = std::make_unique<CPlanNetwork>(m_Catalog);
        return *m_pNetwork;
    }
    CNetPoint* P(const std::string& name) {
        CNetPoint* point = Net().FindPoint(name, true);
        EXPECT_NE(point, nullptr) << name;
        return point;
    }
    CXY True(const std::string& name) const { return m_True.at(name); }

    CPointCatalog m_Catalog;  // declared first: outlives the network

protected:
    // A catalogue point at `at` with the flags, whose true place is `truth`.
    void Add(const std::string& name, CXY at, CXY truth, uint32_t flags) {
        CControlPoint* point = m_Catalog.Lookup(name, true);
        point->m_dX = at.x;
        point->m_dY = at.y;
        point->m_nFlags = flags;
        m_True[name] = truth;
    }

private:
    std::map<std::string, CXY> m_True;
    std::unique_ptr<CPlanNetwork> m_pNetwork;
};

}  // namespace true_geometry
