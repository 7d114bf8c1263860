#pragma once
// Elementary plane geometry in the geodetic convention: X northing, Y easting, directions
// clockwise from +X in [0, 2 pi). Works on any point type with m_dX and m_dY members.

struct CPlanePoint {
    double m_dX = 0.0;
    double m_dY = 0.0;
};

// Direction angle from (xa, ya) to (xb, yb), radians in [0, 2 pi); equal points give 0.
double DirectionAngle(double xa, double ya, double xb, double yb);
// Metres between the two points.
double Distance(double xa, double ya, double xb, double yb);
// Forward problem: the point reached from (x0, y0) by direction alpha (radians), distance d.
CPlanePoint PolarPoint(double x0, double y0, double alpha, double d);

template <class A, class B>
double DirectionAngle(const A& from, const B& to) {
    return DirectionAngle(from.m_dX, from.m_dY, to.m_dX, to.m_dY);
}
template <class A, class B>
double Distance(const A& a, const B& b) {
    return Distance(a.m_dX, a.m_dY, b.m_dX, b.m_dY);
}
// The angle turned clockwise at station S from the direction S->back to S->fore, [0, 2 pi).
template <class B, class S, class F>
double HorizontalAngle(const B& back, const S& station, const F& fore) {
    double angle = DirectionAngle(station, fore) - DirectionAngle(station, back);
    if (angle < 0) {
        angle += 6.283185307179586;
        if (angle >= 6.283185307179586) angle = 0.0;  // a hair below zero is zero, not a turn
    }
    return angle;
}
