#pragma once
// CAngleValue: an angle as whole degrees, whole minutes and fractional seconds, the form in
// which every angular quantity of a project is stored. Computations convert to radians.
// Normalisation maps negative angles into one turn but keeps minutes >= 60 and seconds >= 60
// as entered (they still convert to the right radians).

#include <cstdint>
#include <string>

class CAngleValue {
public:
    int32_t m_nDegrees = 0;   // whole degrees; 0..359 after normalisation of ordinary input
    uint16_t m_nMinutes = 0;  // whole minutes
    double m_dSeconds = 0.0;  // seconds with fraction

    CAngleValue() = default;
    CAngleValue(const CAngleValue& other);             // copies, then normalises
    CAngleValue& operator=(const CAngleValue& other);  // copies, then normalises

    // Stores the triple, then normalises. Always true.
    bool SetDms(int32_t degrees, uint16_t minutes, double seconds);
    // Reduces r (radians, any sign) into one turn, then SetRadiansRaw. Always true.
    bool SetRadians(double radians);
    // Converts |r| (radians) to degrees, minutes, seconds with carries; the sign is ignored.
    void SetRadiansRaw(double radians);
    // Direction angle of the coordinate difference (dX north, dY east), clockwise from +X.
    // False, and the angle unchanged, when both differences are below 1e-10 in magnitude.
    bool SetDirection(double dX, double dY);
    // Turns the angle by 180 degrees (the back direction).
    void Reverse();
    // Makes this an angle that does not exist (the direction of a zero length, an arcsine of a
    // division by zero): 0 degrees and minutes with non-finite seconds, which the conversions
    // carry on as non-finite radians and which is shown and written as no value.
    void SetUndefined();
    // False for such an angle.
    bool IsDefined() const;

    // |degrees| * pi/180 + minutes * pi/10800 + seconds * pi/648000.
    double ToRadians() const;
    // Radians of a (degrees, minutes, seconds) triple; negative degrees mean a negative angle.
    static double DmsToRadians(double degrees, double minutes, double seconds);

    // Rhumb quadrant of a direction: "СВ", "ЮВ", "ЮЗ", "СЗ", or " 0" for a zero direction.
    std::string GetQuadrantName() const;
    // Whole degrees modulo 90.
    int32_t GetDegreesInQuarter() const;
    uint16_t GetMinutes() const { return m_nMinutes; }
    double GetSeconds() const { return m_dSeconds; }

    // The normalisation rule. With forceNegative the angle is taken as negative even when no
    // stored member is (the text "-0" means minus zero degrees).
    void Normalize(bool forceNegative = false);

    // Exact member-wise equality (no normalisation, no tolerance); two undefined angles are equal.
    bool operator==(const CAngleValue& other) const;
};
