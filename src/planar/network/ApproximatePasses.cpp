// The approximate computation of a planar network: seven elementary solutions repeated until
// none of them makes progress. Every "first" below is first in the walk the network defines
// (table order of points and sides, station order, a station's direction order, a point's
// side list order), so the same network always gives the same coordinates.
//
// A configuration that cannot give a point (coincident points, a zero sine, anything not
// finite) is passed over, never stored: the point stays uncomputed, and no NaN or infinity
// reaches the network's points and sides, and so the catalogue.

#include <cmath>
#include <vector>

#include "core/angles/AngleConstants.h"
#include "core/angles/PlaneGeometry.h"
#include "planar/network/PlanNetwork.h"

namespace {

// The flag bit that MarkComputed ORs into a point's m_nFlags. The distance intersection pass sets
// the same value, so a point placed by either pass carries one mark.
constexpr uint32_t kComputedMark = 0x004;
// Below this sine of the angle between two rays, the rays count as parallel. Their meeting point
// would run off towards infinity.
constexpr double kMinIntersectionSine = 1e-7;

bool IsFinite(const CPlanePoint& point) { return std::isfinite(point.m_dX) && std::isfinite(point.m_dY); }

// Stores the place and marks the point.
void MarkComputed(CPlanNetwork& network, CNetPoint& point, const CPlanePoint& at) {
    point.m_dX = at.m_dX;
    point.m_dY = at.m_dY;
    // m_nKnown rises only for a point not yet known, so it stays a count of distinct points, which
    // ComputeApproximate compares with the point count.
    if (!point.IsKnown()) ++network.m_nKnown;
    point.m_nFlags |= kComputedMark;
}

// The direction of (dx, dy) from its cosine; s is the length of the difference.
double DirectionByCosine(double dx, double dy, double s) {
    // Rounding can push dx / s a little past ±1, where acos returns NaN, so the cosine is clamped
    // first. Example: dx = -3, dy = -4, s = 5 gives acos(-0.6) = 2.214; dy < 0 turns it into 2 pi
    // - 2.214 = 4.069.
    const double cosine = dx / s;
    double direction;
    if (cosine <= -1) direction = angle::kHalfTurn;
    else if (cosine >= 1) direction = 0.0;
    else direction = std::acos(cosine);
    if (dy < 0) direction = angle::kFullTurn - direction;
    return direction;
}

// One turn added or taken away, as the passes reduce their angle sums.
double ReduceOnce(double angle) {
    // Only one turn is corrected. An input beyond two turns stays out of range, e.g. 7 becomes
    // 0.717 but 13 becomes 6.717.
    if (angle < 0) return angle + angle::kFullTurn;
    if (angle > angle::kFullTurn) return angle - angle::kFullTurn;
    return angle;
}

// Into [0, 2 pi) whatever the number of turns.
double WrapTurn(double angle) {
    // fmod keeps the sign of its argument, so a negative remainder needs one turn added.
    angle = std::fmod(angle, angle::kFullTurn);
    if (angle < 0) angle += angle::kFullTurn;
    // A tiny negative remainder plus a turn can round to exactly 2 pi, which must read as 0.
    if (angle >= angle::kFullTurn) angle = 0.0;
    return angle;
}

double PlusTurnIfNegative(double angle) { return angle < 0 ? angle + angle::kFullTurn : angle; }

}  // namespace

// Returns how many points stay unknown, so 0 means every point was placed. The loop ends when all
// points are known or a whole round makes no progress.
long CPlanNetwork::ComputeApproximate() {
    while (static_cast<long>(GetPointCount()) > m_nKnown) {
        // The || stops at the first pass that progresses, and the round restarts from SolveSides.
        // New coordinates reach the cheaper passes before the later ones run.
        if (SolveSides() || TransferOrientation() || SolvePolar() || SolveIntersection() ||
            SolveResection() || SolveStationPair() || SolveDistanceAngle())
            continue;
        // Only once the seven stall, so that whatever they solve keeps their coordinates.
        if (SolveDistanceIntersection()) continue;
        break;
    }
    return static_cast<long>(GetPointCount()) - m_nKnown;
}

// Derives direction angle and length from coordinates for each side whose two ends are known. It
// returns 1, not a count, when any side gained something.
int CPlanNetwork::SolveSides() {
    int progress = 0;
    const std::vector<CNetSide*> sides = Sides();
    for (CNetSide* side : sides) {
        if (!side->m_pFirst->IsKnown() || !side->m_pSecond->IsKnown()) continue;
        // A side already holding a value is not overwritten; only the missing item is filled in.
        const bool needAzimuth = !side->Has(CNetSide::kAzimuthKnown);
        const bool needDistance = !side->Has(CNetSide::kDistanceKnown);
        if (!needAzimuth && !needDistance) continue;
        const double dx = side->m_pSecond->m_dX - side->m_pFirst->m_dX;
        const double dy = side->m_pSecond->m_dY - side->m_pFirst->m_dY;
        const double s = std::sqrt(dx * dx + dy * dy);
        // The negated comparison also rejects a NaN length.
        if (!(s > 0) || !std::isfinite(s)) continue;  // coincident points have no direction
        if (needAzimuth) {
            const double azimuth = DirectionByCosine(dx, dy, s);
            if (!std::isfinite(azimuth)) continue;
            side->m_dAzimuth = azimuth;
            side->m_nFlags |= CNetSide::kAzimuthKnown;
        }
        if (needDistance) {
            side->m_dDistance = s;
            side->m_nFlags |= CNetSide::kDistanceKnown;
        }
        progress = 1;
    }
    return progress;
}

int CPlanNetwork::TransferOrientation() {
    int oriented = 0;
    for (const auto& station : Stations()) {
        const CNetDirection* reference = nullptr;
        for (const CNetDirection& direction : station->m_Directions)
            if (direction.m_pSide->Has(CNetSide::kAzimuthKnown)) {
                reference = &direction;
                break;
            }
        if (!reference) continue;
        const double referenceAzimuth = reference->m_pSide->AzimuthFrom(station->m_pPoint);
        const double referenceValue = reference->m_dValue;
        for (const CNetDirection& direction : station->m_Directions) {
            if (direction.m_pSide->Has(CNetSide::kAzimuthKnown)) continue;
            const double azimuth = ReduceOnce(referenceAzimuth + direction.m_dValue - referenceValue);
            if (!std::isfinite(azimuth)) continue;
            direction.m_pSide->SetAzimuthFrom(station->m_pPoint, azimuth);
            ++oriented;
        }
    }
    return oriented;
}

// Polar point: the first side in the point's side list with a known far end, direction angle and
// length places the point from that end.
int CPlanNetwork::SolvePolar() {
    int computed = 0;
    const std::vector<CNetPoint*> points = Points();
    for (CNetPoint* point : points) {
        if (point->IsKnown()) continue;
        for (CNetSide* side : point->m_Sides) {
            const CNetPoint* from = side->Other(point);
            if (!from->IsKnown() || !side->Has(CNetSide::kAzimuthKnown) ||
                !side->Has(CNetSide::kDistanceKnown))
                continue;
            // AzimuthFrom(from) gives the side's direction as seen from the known end, whichever
            // end of the side that is.
            const CPlanePoint at =
                PolarPoint(from->m_dX, from->m_dY, side->AzimuthFrom(from), side->m_dDistance);
            if (!IsFinite(at)) continue;
            MarkComputed(*this, *point, at);
            ++computed;
            break;
        }
    }
    return computed;
}

// Forward intersection. Rays from two known points along their direction angles towards the point
// are intersected, trying side pairs in side-list order until one succeeds.
int CPlanNetwork::SolveIntersection() {
    int computed = 0;
    const std::vector<CNetPoint*> points = Points();
    auto usable = [](const CNetSide* side, const CNetPoint* point) {
        return side->Has(CNetSide::kAzimuthKnown) && side->Other(point)->IsKnown();
    };
    for (CNetPoint* point : points) {
        if (point->IsKnown() || point->m_Sides.size() < 2) continue;
        const std::vector<CNetSide*>& sides = point->m_Sides;
        bool done = false;
        for (size_t i = 0; i < sides.size() && !done; ++i) {
            if (!usable(sides[i], point)) continue;
            const CNetPoint* qi = sides[i]->Other(point);
            const double ai = sides[i]->AzimuthFrom(qi);
            for (size_t j = i + 1; j < sides.size(); ++j) {
                if (!usable(sides[j], point)) continue;
                const CNetPoint* qj = sides[j]->Other(point);
                const double aj = sides[j]->AzimuthFrom(qj);
                const double sine = std::sin(ai - aj);
                if (!(std::fabs(sine) >= kMinIntersectionSine)) continue;
                // t is the distance from qi along ai to the line through qj. It comes from
                // crossing the equation qi + t·di = qj + u·dj with the normal of dj. Example: qi =
                // (0,0), ai = 0, qj = (100,50), aj = pi/2 gives sine -1, t = 100, point (100,0).
                const double t = ((qj->m_dY - qi->m_dY) * std::cos(aj) - (qj->m_dX - qi->m_dX) * std::sin(aj)) / sine;
                const CPlanePoint at = PolarPoint(qi->m_dX, qi->m_dY, ai, t);
                if (!IsFinite(at)) continue;
                MarkComputed(*this, *point, at);
                ++computed;
                done = true;
                break;
            }
        }
    }
    return computed;
}

// Three-point resection from the first three known targets in direction order. Stations with two
// directions or fewer are passed over.
int CPlanNetwork::SolveResection() {
    int computed = 0;
    for (const auto& station : Stations()) {
        CNetPoint* point = station->m_pPoint;
        if (point->IsKnown() || station->m_Directions.size() <= 2) continue;
        const CNetPoint* targets[3] = {};
        double values[3] = {};
        int found = 0;
        for (const CNetDirection& direction : station->m_Directions) {
            const CNetPoint* target = station->Target(direction);
            if (!target->IsKnown()) continue;
            targets[found] = target;
            values[found] = direction.m_dValue;
            if (++found == 3) break;
        }
        if (found < 3) continue;

        const double r1 = values[0], r2 = values[1], r3 = values[2];
        const CNetPoint* a = targets[0];
        const CNetPoint* b = targets[1];
        const CNetPoint* c = targets[2];
        // alpha and beta are the clockwise angles between consecutive targets, wrapped into one
        // turn.
        double alpha = PlusTurnIfNegative(r2 - r1);
        double beta = PlusTurnIfNegative(r3 - r2);
        // When only beta exceeds a half-turn, the targets are restarted from the third. When alpha
        // does, they restart from the second. Each time both angles are taken again between
        // consecutive targets in the new order.
        if (alpha <= angle::kHalfTurn && beta > angle::kHalfTurn) {
            a = targets[2], b = targets[0], c = targets[1];
            alpha = PlusTurnIfNegative(r1 - r3);
            beta = PlusTurnIfNegative(r2 - r1);
        } else if (alpha > angle::kHalfTurn) {
            a = targets[1], b = targets[2], c = targets[0];
            alpha = PlusTurnIfNegative(r3 - r2);
            beta = PlusTurnIfNegative(r1 - r3);
        }

        const double lengthAB = Distance(*a, *b);
        const double lengthBC = Distance(*b, *c);
        const double sinAlpha = std::sin(alpha);
        // Coincident targets or two targets seen in one direction: no triangle to solve.
        if (!(lengthAB > 0) || !(lengthBC > 0) || sinAlpha == 0) continue;
        // omega is the angle at B between BA and BC from coordinates. The cosine is clamped as in
        // DirectionByCosine, and the sign of the cross product picks the reflex side.
        const double cosine = ((c->m_dX - b->m_dX) * (a->m_dX - b->m_dX) + (c->m_dY - b->m_dY) * (a->m_dY - b->m_dY)) /
                              (lengthAB * lengthBC);
        double omega;
        if (cosine <= -1) omega = angle::kHalfTurn;
        else if (cosine >= 1) omega = 0.0;
        else omega = std::acos(cosine);
        if ((c->m_dY - b->m_dY) * (a->m_dX - b->m_dX) - (c->m_dX - b->m_dX) * (a->m_dY - b->m_dY) > 0)
            omega = angle::kFullTurn - omega;
        // gamma is what remains of a full turn in the quadrilateral formed by the station and A,
        // B, C.
        const double gamma = angle::kFullTurn - omega - alpha - beta;
        const double phi =
            std::atan(std::sin(gamma) / (std::cos(gamma) + lengthAB * std::sin(beta) / (lengthBC * sinAlpha)));
        // phi is the angle at A in triangle A, B, station. Adding phi and alpha to the direction A
        // to B gives the direction from B to the station.
        const double theta =
            DirectionByCosine(b->m_dX - a->m_dX, b->m_dY - a->m_dY, lengthAB) + phi + alpha;
        // Law of sines in that triangle: the side B to station over sin phi equals AB over sin
        // alpha.
        const double d = lengthAB * std::sin(phi) / sinAlpha;
        const CPlanePoint at = PolarPoint(b->m_dX, b->m_dY, theta, d);
        if (!IsFinite(at)) continue;
        MarkComputed(*this, *point, at);
        ++computed;
    }
    return computed;
}

// Two unknown stations that sight each other, each sighting a known point at a known length. At
// most one pair is placed per call, since it returns 2 on the first success.
int CPlanNetwork::SolveStationPair() {
    for (const auto& first : Stations()) {
        CNetPoint* p1 = first->m_pPoint;
        if (p1->IsKnown() || first->m_Directions.size() < 2) continue;

        const CNetDirection* toK1 = nullptr;
        for (const CNetDirection& direction : first->m_Directions)
            if (first->Target(direction)->IsKnown() && direction.m_pSide->Has(CNetSide::kDistanceKnown)) {
                toK1 = &direction;
                break;
            }
        if (!toK1) continue;
        const CNetDirection* toP2 = nullptr;
        for (const CNetDirection& direction : first->m_Directions)
            if (!first->Target(direction)->IsKnown()) {
                toP2 = &direction;
                break;
            }
        if (!toP2) continue;
        CNetPoint* p2 = first->Target(*toP2);
        if (p2 == p1) continue;
        // beta1 is the reading difference at p1 from p2 to k1; beta2, below, is the difference at
        // p2 from p1 to k2.
        const double beta1 = toK1->m_dValue - toP2->m_dValue;

        const CNetStation* second = nullptr;
        for (const auto& station : Stations())
            if (station->m_pPoint == p2) {
                second = station.get();
                break;
            }
        if (!second) continue;
        const CNetDirection* toK2 = nullptr;
        for (const CNetDirection& direction : second->m_Directions)
            if (second->Target(direction)->IsKnown() && direction.m_pSide->Has(CNetSide::kDistanceKnown)) {
                toK2 = &direction;
                break;
            }
        const CNetDirection* toP1 = nullptr;
        for (const CNetDirection& direction : second->m_Directions)
            if (second->Target(direction) == p1) {
                toP1 = &direction;
                break;
            }
        if (!toK2 || !toP1) continue;
        const double beta2 = toK2->m_dValue - toP1->m_dValue;

        const CNetPoint* k1 = first->Target(*toK1);
        const CNetPoint* k2 = second->Target(*toK2);
        const double d1 = toK1->m_pSide->m_dDistance;
        const double d2 = toK2->m_pSide->m_dDistance;
        // k1 and k2 being one point leaves no base to orient the pair against.
        const double base = Distance(*k1, *k2);
        if (!(base > 0)) continue;  // both stations tied to one point: the pair is not fixed
        // q is the sine of the turn from the direction k2 to k1. When rounding or inconsistent
        // data push it beyond ±1, the turn is clamped to a quarter turn.
        const double q = (d1 * std::sin(beta1) + d2 * std::sin(beta2)) / base;
        double turn;
        if (q <= -1) turn = -angle::kQuarterTurn;
        else if (q >= 1) turn = angle::kQuarterTurn;
        else turn = std::asin(q);
        const double theta = DirectionAngle(*k2, *k1) + turn;
        const CPlanePoint at1 = PolarPoint(k1->m_dX, k1->m_dY, theta + beta1, d1);
        // p2 is placed from k2 along theta plus beta2 turned back by a half turn, against the
        // direction used for p1.
        const CPlanePoint at2 = PolarPoint(k2->m_dX, k2->m_dY, theta + beta2 - angle::kHalfTurn, d2);
        if (!IsFinite(at1) || !IsFinite(at2)) continue;
        MarkComputed(*this, *p1, at1);
        MarkComputed(*this, *p2, at2);
        return 2;
    }
    return 0;
}

// Solves the triangle of station P, known A (length PA measured, not only derived) and known B.
// The angle at P is read between them, and the law of sines gives the angle at B.
int CPlanNetwork::SolveDistanceAngle() {
    int computed = 0;
    for (const auto& station : Stations()) {
        CNetPoint* point = station->m_pPoint;
        if (point->IsKnown() || station->m_Directions.size() < 2) continue;

        const CNetDirection* toA = nullptr;
        for (const CNetDirection& direction : station->m_Directions)
            if (station->Target(direction)->IsKnown() && direction.m_pSide->Has(CNetSide::kDistanceMeasured)) {
                toA = &direction;
                break;
            }
        if (!toA) continue;
        const CNetPoint* a = station->Target(*toA);
        CNetSide* sideAP = toA->m_pSide;
        const double distance = sideAP->m_dDistance;
        const double valueA = ReduceOnce(toA->m_dValue);

        bool counted = false;
        for (const CNetDirection& direction : station->m_Directions) {
            const CNetPoint* b = station->Target(direction);
            if (!b->IsKnown() || b == a) continue;
            // omega is the clockwise angle at the station from A to B, brought into one turn.
            const double omega = PlusTurnIfNegative(ReduceOnce(direction.m_dValue) - valueA);
            const double lengthAB = Distance(*a, *b);
            if (!(lengthAB > 0) || !std::isfinite(lengthAB)) continue;  // A and B coincide
            const double azimuthAB = DirectionAngle(*a, *b);
            double azimuth;
            if (omega < angle::kHalfTurn) {
                // s is the sine of the angle at B. The angle at A is a half turn minus omega minus
                // asin(s), added to the direction A to B, or subtracted on the reflex side.
                const double s = std::sin(omega) * distance / lengthAB;
                // A sine beyond 1 means no triangle has these lengths and this angle.
                if (std::fabs(s) > 1) return computed;  // the distance is too long for the angle
                azimuth = azimuthAB + angle::kHalfTurn - omega - std::asin(s);
            } else {
                const double outer = angle::kFullTurn - omega;
                const double s = std::sin(outer) * distance / lengthAB;
                if (std::fabs(s) > 1) return computed;
                azimuth = azimuthAB - (angle::kHalfTurn - outer - std::asin(s));
            }
            // A direction angle lies in one turn, whichever branch produced it.
            azimuth = WrapTurn(azimuth);
            const CPlanePoint at = PolarPoint(a->m_dX, a->m_dY, azimuth, distance);
            if (!std::isfinite(azimuth) || !IsFinite(at)) continue;
            // The side PA receives the direction angle from A that placed the point.
            sideAP->SetAzimuthFrom(a, azimuth);
            // Every further known target repeats the solution. The point is counted once, and its
            // coordinates and the side's angle end as the last usable target gives them.
            if (!counted) {
                MarkComputed(*this, *point, at);
                ++computed;
                counted = true;
            } else {
                point->m_dX = at.m_dX;
                point->m_dY = at.m_dY;
            }
        }
    }
    return computed;
}
