#pragma once
// The field-survey records: polar (tacheometric) stations with their orientations and
// readings, and perpendicular-method base lines with their points.

#include <cstdint>
#include <string>
#include <vector>

#include "core/angles/AngleValue.h"
#include "model/Collection.h"

class CPolarOrientation {
public:
    std::string m_strName;
    double m_dX = 0.0;
    double m_dY = 0.0;
    CAngleValue m_angReading;

    bool operator==(const CPolarOrientation&) const = default;
};

class CPolarReading {
public:
    std::string m_strName;
    int32_t m_nAttr = 1;
    uint32_t m_nType = 1;
    CAngleValue m_angR;  // horizontal circle reading
    double m_dL = 0.0;   // rangefinder distance
    CAngleValue m_angB;  // vertical circle reading
    double m_dDH = 0.0;  // height difference
    double m_dV = 0.0;   // target height
    double m_dD = 0.0;   // measured distance
    CAngleValue m_angA;  // direction angle
    double m_dS = 0.0;   // horizontal distance
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dH = 0.0;
    uint32_t m_nFormat = 0;
    std::string m_strCode;

    bool operator==(const CPolarReading&) const = default;
};

class CPolarStation {
public:
    // Bits of m_nFlags.
    static constexpr uint32_t kZeroDirectionEntered = 0x1;
    static constexpr uint32_t kStationHasHeight = 0x2;
    static constexpr uint32_t kHorizonEntered = 0x4;

    std::string m_strName;
    int32_t m_nNumber = 0;
    uint32_t m_nFlags = 0;
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dH = 0.0;
    uint16_t m_nLineMode = 1;  // 1 theodolite (inclined lines), 2 tacheometer (horizontal)
    double m_dInstrHeight = 0.0;
    double m_dHorizon = 0.0;
    double m_dZeroPlace = 0.0;  // minutes
    double m_dRangeCoef = 1.0;
    uint16_t m_nVertCircle = 1;  // 1 vertical angles, 2 zenith distances
    double m_dLimbZero = 0.0;    // radians
    uint16_t m_nFormat = 100;
    uint16_t m_bDraw = 1;
    std::vector<CPolarOrientation> m_Orientations;
    std::vector<CPolarReading> m_Readings;

    int32_t GetId() const { return m_nNumber; }
    void SetId(int32_t id) { m_nNumber = id; }

    bool operator==(const CPolarStation&) const = default;
};

class CPerpPoint {
public:
    std::string m_strName;
    int32_t m_nAttr = 1;
    uint32_t m_nType = 1;
    double m_dSb = 0.0;  // along the base line from its start, forward positive
    double m_dSp = 0.0;  // perpendicular offset, right positive
    CAngleValue m_angA;
    double m_dDist = 0.0;
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dH = 0.0;
    uint16_t m_nFormat = 1;  // 1 "Sb Sp" entered, 2 "X Y" entered

    bool operator==(const CPerpPoint&) const = default;
};

class CPerpTask {
public:
    int32_t m_nNumber = 0;
    std::string m_strStart;
    std::string m_strEnd;
    double m_dStartX = 0.0;
    double m_dStartY = 0.0;
    double m_dEndX = 0.0;
    double m_dEndY = 0.0;
    uint16_t m_nKind = 1;
    uint16_t m_bDraw = 1;
    std::vector<CPerpPoint> m_Points;

    int32_t GetId() const { return m_nNumber; }
    void SetId(int32_t id) { m_nNumber = id; }

    bool operator==(const CPerpTask&) const = default;
};
