#pragma once
// Shared expectations for angle tests: degrees and minutes exact, seconds within a tolerance.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "core/angles/AngleValue.h"

struct CExpectedDms {
    int32_t m_nDegrees;
    uint16_t m_nMinutes;
    double m_dSeconds;
    double m_dTolerance;  // 0 means the seconds must be exactly equal
};

inline void ExpectDms(const CAngleValue& angle, const CExpectedDms& expected) {
    EXPECT_EQ(angle.m_nDegrees, expected.m_nDegrees);
    EXPECT_EQ(angle.m_nMinutes, expected.m_nMinutes);
    if (expected.m_dTolerance == 0) EXPECT_EQ(angle.m_dSeconds, expected.m_dSeconds);
    else EXPECT_NEAR(angle.m_dSeconds, expected.m_dSeconds, expected.m_dTolerance);
}

inline std::ostream& operator<<(std::ostream& os, const CAngleValue& angle) {
    return os << angle.m_nDegrees << "d " << angle.m_nMinutes << "' " << angle.m_dSeconds << "\"";
}
