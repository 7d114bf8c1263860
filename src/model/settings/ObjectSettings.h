#pragma once
// CObjectSettings: the per-project processing settings (angle format, rounding, area report
// options, small angle, and further parameters); they travel with the project file.
// CStandardErrors: the project's default standard errors of planar measurements.

#include <cstdint>

#include "core/angles/AngleText.h"

class CProfile;

class CObjectSettings {
public:
    uint16_t m_nAngleFormat = 0;     // 0 degrees and decimal minutes, 1 degrees minutes seconds
    uint16_t m_nAngleDecimals = 1;   // decimals of the last angle component, 0..2
    uint16_t m_nLinearDecimals = 3;  // decimals of distances, 0..4
    uint16_t m_nCoordDecimals = 3;   // decimals of coordinates and heights, 0..4
    uint16_t m_nAreaDirections = 0;  // 0 direction angles, 1 rhumbs
    uint16_t m_nAreaUnits = 0;       // 0 square metres, 1 hectares
    double m_dSmallAngle = 1.0;      // minutes
    double m_dLaplaceT = 2.5;
    double m_dDirectionSigma = 3.0;  // seconds
    double m_dDistanceSigma = 0.01;  // metres
    double m_dAzimuthSigma = 3.0;    // seconds
    double m_dParam1 = 10.0;
    double m_dParam2 = 0.05;
    double m_dParam3 = 10.0;
    // The levels of the statistical tests of a planar adjustment, in percent; each lies
    // strictly between 0 and 100 (IsPercentLevel).
    double m_dSignificance = 5.0;        // of the global test and of the test of each residual
    double m_dTestPower = 80.0;          // of the residual test, for the minimal detectable bias
    double m_dEllipseConfidence = 95.0;  // of the confidence ellipses

    bool operator==(const CObjectSettings&) const = default;
};

// True for a finite percentage strictly between 0 and 100.
bool IsPercentLevel(double value);

// The three test levels as the program's defaults in the settings store ("Test Significance",
// "Test Power", "Ellipse Confidence", in thousandths of a percent). Loading keeps the default
// of a stored value that is not a level.
void LoadTestLevels(const CProfile& profile, CObjectSettings& settings);
void SaveTestLevels(CProfile& profile, const CObjectSettings& settings);

// The statement formats of an angle for these settings.
inline CAngleFormatSpec FormatAngleSpec(const CObjectSettings& settings) {
    return FormatAngleSpec(settings.m_nAngleDecimals);
}

class CStandardErrors {
public:
    bool m_bAzimuthsEnabled = false;  // measured direction angles are entered and used
    double m_dDirectionError = 10.0;  // seconds
    double m_dAngleError = 15.0;      // seconds
    double m_dDistanceError = 0.01;   // metres
    double m_dAzimuthError = 30.0;    // seconds

    // The four errors of a freshly read object record (the flag is kept).
    void ResetErrors();
    // "DU Enabled", "Err Direct", "Err PNP Ang", "Err PNS Dist", "Err PNS DU".
    void Load(const CProfile& profile);
    void Save(CProfile& profile) const;

    bool operator==(const CStandardErrors&) const = default;
};
