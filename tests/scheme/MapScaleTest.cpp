// Round map scales: the scale a drawing is put on paper at.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "scheme/view/MapScale.h"

namespace {

struct CScaleCase {
    double m_dNeeded;
    int64_t m_nScale;
};

}  // namespace

// Each needed denominator goes up to the next round scale, an exact round value staying as it is:
// 2000 stays 2000 and 2000.5 gives 2500. Zero, negative, infinite, NaN and too large inputs give
// 0.
TEST(MapScaleTest, TheScaleIsTheNextRoundOneThatFits) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const CScaleCase cases[] = {{0.5, 1},      {1.0, 1},       {1.5, 2},       {2.2, 5},    {3.0, 5},
                                {6.0, 10},     {11.0, 20},     {21.0, 25},     {26.0, 50},  {1889.8, 2000},
                                {2000.0, 2000}, {2000.5, 2500}, {2600.0, 5000}, {0.0, 0},    {-3.0, 0},
                                {inf, 0},      {nan, 0},       {1.0e16, 0}};
    for (const CScaleCase& c : cases) EXPECT_EQ(RoundScaleDenominator(c.m_dNeeded), c.m_nScale) << c.m_dNeeded;
}
