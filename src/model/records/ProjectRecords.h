#pragma once
// The project (design) data records: routes and parcels (chains of design points), stake-out
// tasks and perpendicular stake-out tasks.

#include <cstdint>
#include <string>
#include <vector>

#include "core/angles/AngleValue.h"
#include "model/Collection.h"

class CRoutePoint {
public:
    std::string m_strName;  // a point of the design catalogue
    int32_t m_nAttr = 1;
    uint32_t m_nType = 1;
    CAngleValue m_angA;  // direction angle to the next point
    double m_dDist = 0.0;
    double m_dChainage = 0.0;

    bool operator==(const CRoutePoint&) const = default;
};

// A route ("Трасса %d") and a parcel ("Участок %d") share one layout.
class CPointChain {
public:
    int32_t m_nNumber = 0;
    std::string m_strName;
    double m_dStart = 0.0;  // route: chainage of the first point; parcel: its given area
    uint16_t m_bDraw = 1;
    std::vector<CRoutePoint> m_Points;

    int32_t GetId() const { return m_nNumber; }
    void SetId(int32_t id) { m_nNumber = id; }

    bool operator==(const CPointChain&) const = default;
};

class CRoute : public CPointChain {
public:
    // "Трасса %d"
    std::string GetCaption() const;
};

class CParcel : public CPointChain {
public:
    // "Участок %d"
    std::string GetCaption() const;
};

class CStakeOutPoint {
public:
    std::string m_strName;  // a design point
    CAngleValue m_angA;
    CAngleValue m_angReading;
    double m_dDist = 0.0;
    double m_dSb = 0.0;
    double m_dSp = 0.0;

    bool operator==(const CStakeOutPoint&) const = default;
};

// A stake-out task (station and orientation point) and a perpendicular stake-out task (the
// start and end of the base line) share one layout.
class CStakeOutBase {
public:
    std::string m_strName;    // station / base start
    int32_t m_nNumber = 0;
    std::string m_strSecond;  // orientation point / base end
    uint16_t m_bDraw = 1;
    std::vector<CStakeOutPoint> m_Points;

    int32_t GetId() const { return m_nNumber; }
    void SetId(int32_t id) { m_nNumber = id; }

    bool operator==(const CStakeOutBase&) const = default;
};

class CStakeOutTask : public CStakeOutBase {};
class CPerpStakeOutTask : public CStakeOutBase {};
