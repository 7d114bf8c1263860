#include "scheme/view/SchemeGeometry.h"

#include <cmath>

// Liang-Barsky: the segment is a + t (b - a), 0 <= t <= 1; each edge of the rectangle narrows
// the range of t that lies on its inner side.
bool ClipSegment(const CWorldRect& rect, CWorldPoint& a, CWorldPoint& b) {
    if (rect.IsEmpty()) return false;
    for (double v : {a.m_dX, a.m_dY, b.m_dX, b.m_dY})
        if (!std::isfinite(v)) return false;
    const double dX = b.m_dX - a.m_dX;
    const double dY = b.m_dY - a.m_dY;
    double enter = 0.0;
    double leave = 1.0;
    // p t <= q on the inner side of each edge.
    const double p[4] = {-dX, dX, -dY, dY};
    const double q[4] = {a.m_dX - rect.m_dMinX, rect.m_dMaxX - a.m_dX, a.m_dY - rect.m_dMinY, rect.m_dMaxY - a.m_dY};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;  // parallel to this edge and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > leave) return false;
            if (t > enter) enter = t;
        } else {
            if (t < enter) return false;
            if (t < leave) leave = t;
        }
    }
    const CWorldPoint start = a;
    if (enter > 0.0) a = {start.m_dX + enter * dX, start.m_dY + enter * dY};
    if (leave < 1.0) b = {start.m_dX + leave * dX, start.m_dY + leave * dY};
    return true;
}
