#pragma once
// Parcels: closed polygons of design points. Each corner gets the direction and the length of
// the side to the next corner (the last closing to the first) and the area accumulated as the
// corners are added; the parcel's area is its given area plus the polygon's. Also the rhumb
// form of a side's direction used by the area statement.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/angles/AngleValue.h"

class CParcel;
class CPointCatalog;
template <class T>
class CCollection;

// The area (square metres, not signed) of the polygon of the first n corners; 0 below three
// corners or when the first corner's design point is missing. A missing design point at a
// later corner ends the sum there, without the closing side and without taking its magnitude.
double PolygonArea(const CParcel& parcel, size_t n, const CPointCatalog& design);

// -1 when the parcel has no corners, else 0. A corner whose design point is missing ends the
// computation there; later corners keep their accumulated areas. A corner whose side cannot be
// computed (its own or the next corner's design point is missing, or it is the only corner)
// gets no side: direction and length 0.
int32_t ComputeParcel(CParcel& parcel, const CPointCatalog& design);
void ComputeParcels(CCollection<CParcel>& parcels, const CPointCatalog& design);

// A side's direction as a rhumb: the angle from the nearer end of the meridian, in whole
// degrees, minutes and whole seconds (cut towards zero), and its quadrant ("СВ", "ЮВ", "ЮЗ",
// "СЗ", or " 0" for a zero direction).
struct CRhumb {
    int32_t m_nDegrees = 0;
    int32_t m_nMinutes = 0;
    int32_t m_nSeconds = 0;
    std::string m_strQuadrant;
};
CRhumb GetRhumb(const CAngleValue& direction);
