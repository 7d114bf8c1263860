// The quantiles against reference values computed independently with mpmath at 30 digits
// (inverting its regularized incomplete gamma function and erfinv).
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "planar/diagnostics/Distributions.h"
#include "planar/diagnostics/ErrorEllipse.h"

namespace {

struct CQuantileCase {
    double m_dP;
    // A degree count of zero selects NormalQuantile in the test below, instead of
    // ChiSquareQuantile.
    double m_dDegrees;  // 0 for the normal distribution
    double m_dExpected;
    double m_dTolerance;  // relative
};

const CQuantileCase kQuantiles[] = {
    {0.5, 0, 0.0, 0.0},
    {0.975, 0, 1.9599639845400539, 1e-15},
    {0.025, 0, -1.9599639845400539, 1e-15},
    {0.8, 0, 0.84162123357291436, 1e-15},
    {0.9995, 0, 3.2905267314919258, 1e-15},
    {1e-10, 0, -6.3613409024040562, 1e-14},
    {0.95, 1, 3.841458820694124, 1e-12},
    {0.999, 1, 10.82756617066273, 1e-12},
    {0.5, 2, 1.386294361119891, 1e-12},  // 2 ln 2
    {0.95, 2, 5.991464547107979, 1e-12},  // -2 ln 0.05
    {0.025, 10, 3.246972780236841, 1e-12},
    {0.975, 10, 20.48317735080739, 1e-12},
    {0.99, 30, 50.89218131151709, 1e-12},
    {0.025, 100, 74.22192747492373, 1e-12},
    {0.975, 100, 129.5611971858366, 1e-12},
    {0.025, 248, 206.2735690221352, 1e-12},
    {0.975, 248, 293.5128396262782, 1e-12},
};

TEST(Distributions, QuantilesMatchPublishedValues) {
    for (const CQuantileCase& c : kQuantiles) {
        SCOPED_TRACE(testing::Message() << "p = " << c.m_dP << ", f = " << c.m_dDegrees);
        const double actual = c.m_dDegrees == 0 ? NormalQuantile(c.m_dP) : ChiSquareQuantile(c.m_dP, c.m_dDegrees);
        // The tolerance is relative to the expected value. For the normal median, where the
        // expected value is 0, the added 1e-300 leaves the bound so small that the result must be
        // zero.
        EXPECT_NEAR(actual, c.m_dExpected, c.m_dTolerance * std::fabs(c.m_dExpected) + 1e-300);
    }
}

// For hundreds of thousands of degrees of freedom the distribution function itself is good to
// about 1e-11 (the logarithms of its terms are near a million).
TEST(Distributions, ChiSquareQuantileInvertsTheDistributionForBigNetworks) {
    // Degrees from 3 up to 250000 are checked by round-tripping through ChiSquareCdf instead of
    // against tables. This works at any size, within the 1e-10 the distribution function itself
    // allows.
    for (double f : {3.0, 248.0, 5000.0, 250000.0})
        for (double p : {0.0005, 0.025, 0.5, 0.975, 0.9995}) {
            SCOPED_TRACE(testing::Message() << "p = " << p << ", f = " << f);
            const double x = ChiSquareQuantile(p, f);
            EXPECT_NEAR(ChiSquareCdf(x, f), p, 1e-10);
        }
}

TEST(Distributions, ArgumentsOutsideTheirRangeAreRefused) {
    // Probabilities of exactly 0 or 1 have infinite quantiles and are refused like NaN and
    // out-of-range values.
    for (double p : {0.0, 1.0, -0.1, 1.5, std::nan("")}) {
        EXPECT_THROW(NormalQuantile(p), std::invalid_argument) << p;
        EXPECT_THROW(ChiSquareQuantile(p, 10.0), std::invalid_argument) << p;
    }
    EXPECT_THROW(ChiSquareQuantile(0.5, 0.0), std::invalid_argument);
    EXPECT_THROW(ChiSquareCdf(1.0, -1.0), std::invalid_argument);
    // A negative argument is below the distribution's support, not invalid, so it returns 0
    // instead of throwing.
    EXPECT_EQ(ChiSquareCdf(-1.0, 4.0), 0.0);
}

struct CEllipseCase {
    const char* m_pszName;
    double m_dQxx, m_dQxy, m_dQyy;
    double m_dMajor, m_dMinor, m_dThetaDegrees;
};

// For example, in TowardsY the matrix [[2.5, 1.5], [1.5, 2.5]] has eigenvalues 4 and 1 with the
// larger along (1, 1). That gives axes 2 and 1 at 45 degrees. A negative Qxy turns the axis to 135
// degrees.
const CEllipseCase kEllipses[] = {
    {"AlongX", 4.0, 0.0, 1.0, 2.0, 1.0, 0.0},
    {"AlongY", 1.0, 0.0, 4.0, 2.0, 1.0, 90.0},
    {"TowardsY", 2.5, 1.5, 2.5, 2.0, 1.0, 45.0},
    {"AwayFromY", 2.5, -1.5, 2.5, 2.0, 1.0, 135.0},
    {"Circle", 1.0, 0.0, 1.0, 1.0, 1.0, 0.0},
    {"Degenerate", 1.0, 1.0, 1.0, std::sqrt(2.0), 0.0, 45.0},
};

TEST(ErrorEllipse, AxesAndBearingOfTheMajorAxis) {
    for (const CEllipseCase& c : kEllipses) {
        SCOPED_TRACE(c.m_pszName);
        const CEllipseAxes axes = EllipseAxes(c.m_dQxx, c.m_dQxy, c.m_dQyy);
        EXPECT_NEAR(axes.m_dMajor, c.m_dMajor, 1e-15 * c.m_dMajor);
        // The minor axis uses an absolute tolerance because the Degenerate case expects it to be
        // exactly 0, where a relative bound would allow no error.
        EXPECT_NEAR(axes.m_dMinor, c.m_dMinor, 1e-8);
        EXPECT_NEAR(axes.m_dTheta * 180.0 / 3.141592653589793, c.m_dThetaDegrees, 1e-12);
    }
}

TEST(ErrorEllipse, ConfidenceScaleIsTheRootOfTheTwoDegreeChiSquareQuantile) {
    EXPECT_NEAR(ConfidenceScale(0.95), 2.447746830680816, 1e-15);
    // The two-degree chi-square distribution function is 1 - exp(-x/2). At p = 1 - exp(-0.5) this
    // gives x = 1, whose square root is exactly 1.
    EXPECT_NEAR(ConfidenceScale(1.0 - std::exp(-0.5)), 1.0, 1e-15);
    EXPECT_NEAR(ConfidenceScale(0.99) * ConfidenceScale(0.99), ChiSquareQuantile(0.99, 2.0), 1e-12);
    EXPECT_THROW(ConfidenceScale(1.0), std::invalid_argument);
}

}  // namespace
