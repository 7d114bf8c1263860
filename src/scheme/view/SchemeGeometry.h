#pragma once
// World geometry of the scheme: points and axis-parallel rectangles in ground coordinates
// (metres; X north, Y east) and the tests the drawing culls by.

#include <algorithm>

struct CWorldPoint {
    double m_dX = 0.0;  // north, metres
    double m_dY = 0.0;  // east, metres

    bool operator==(const CWorldPoint&) const = default;
};

// A rectangle of the ground, bounds included. Empty (no point added yet) while min > max.
struct CWorldRect {
    double m_dMinX = 1.0;
    double m_dMaxX = -1.0;
    double m_dMinY = 1.0;
    double m_dMaxY = -1.0;

    static CWorldRect Around(CWorldPoint centre, double sideX, double sideY) {
        return {centre.m_dX - sideX / 2, centre.m_dX + sideX / 2, centre.m_dY - sideY / 2,
                centre.m_dY + sideY / 2};
    }

    bool IsEmpty() const { return m_dMinX > m_dMaxX || m_dMinY > m_dMaxY; }
    double SideX() const { return m_dMaxX - m_dMinX; }  // north-south extent
    double SideY() const { return m_dMaxY - m_dMinY; }  // east-west extent
    CWorldPoint Centre() const { return {(m_dMinX + m_dMaxX) / 2, (m_dMinY + m_dMaxY) / 2}; }
    bool Contains(CWorldPoint p) const {
        return p.m_dX >= m_dMinX && p.m_dX <= m_dMaxX && p.m_dY >= m_dMinY && p.m_dY <= m_dMaxY;
    }
    bool Overlaps(const CWorldRect& other) const {
        return !IsEmpty() && !other.IsEmpty() && other.m_dMinX <= m_dMaxX && other.m_dMaxX >= m_dMinX &&
               other.m_dMinY <= m_dMaxY && other.m_dMaxY >= m_dMinY;
    }
    // Grows the rectangle to take the point in.
    void Add(CWorldPoint p) {
        if (IsEmpty()) {
            *this = {p.m_dX, p.m_dX, p.m_dY, p.m_dY};
            return;
        }
        m_dMinX = std::min(m_dMinX, p.m_dX);
        m_dMaxX = std::max(m_dMaxX, p.m_dX);
        m_dMinY = std::min(m_dMinY, p.m_dY);
        m_dMaxY = std::max(m_dMaxY, p.m_dY);
    }
    CWorldRect Shifted(double dX, double dY) const {
        return {m_dMinX + dX, m_dMaxX + dX, m_dMinY + dY, m_dMaxY + dY};
    }
    CWorldRect Expanded(double margin) const {
        return {m_dMinX - margin, m_dMaxX + margin, m_dMinY - margin, m_dMaxY + margin};
    }

    bool operator==(const CWorldRect&) const = default;
};

// Cuts the segment a-b down to its part inside the rectangle. False (a and b unchanged) when
// the segment does not meet the rectangle; touching an edge counts as meeting it.
bool ClipSegment(const CWorldRect& rect, CWorldPoint& a, CWorldPoint& b);

// True when the segment a-b has at least one point in the rectangle.
inline bool SegmentMeets(const CWorldRect& rect, CWorldPoint a, CWorldPoint b) { return ClipSegment(rect, a, b); }
