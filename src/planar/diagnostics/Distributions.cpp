#include "planar/diagnostics/Distributions.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

constexpr double kSqrtTwo = 1.4142135623730951;
constexpr double kSqrtTwoPi = 2.5066282746310002;
constexpr double kEpsilon = 1e-16;
// Both expansions of the incomplete gamma function need about sqrt(a) terms; this bounds a
// network of a few million redundant measurements.
constexpr int kMaxTerms = 1000000;

// P(a, x) and Q(a, x) = 1 - P(a, x), the regularized incomplete gamma functions, each from
// the expansion that converges well on its side of x = a + 1; the other is the complement.
struct CGammaParts {
    double m_dLower = 0.0;
    double m_dUpper = 1.0;
};

CGammaParts RegularizedGamma(double a, double x) {
    if (x <= 0.0) return {0.0, 1.0};
    const double logFactor = -x + a * std::log(x) - std::lgamma(a);
    if (x < a + 1.0) {
        double term = 1.0 / a;
        double sum = term;
        for (int n = 1; n < kMaxTerms; ++n) {
            term *= x / (a + n);
            sum += term;
            if (std::fabs(term) < std::fabs(sum) * kEpsilon) break;
        }
        const double lower = sum * std::exp(logFactor);
        return {lower, 1.0 - lower};
    }
    // Continued fraction of Q by the modified Lentz method.
    constexpr double tiny = std::numeric_limits<double>::min() / kEpsilon;
    double b = x + 1.0 - a;
    double c = 1.0 / tiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < kMaxTerms; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < tiny) d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1.0 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) < kEpsilon) break;
    }
    const double upper = h * std::exp(logFactor);
    return {1.0 - upper, upper};
}

double ChiSquareDensity(double x, double degrees) {
    if (x <= 0.0) return 0.0;
    const double a = 0.5 * degrees;
    return 0.5 * std::exp((a - 1.0) * std::log(0.5 * x) - 0.5 * x - std::lgamma(a));
}

void CheckProbability(double p) {
    if (!(p > 0.0 && p < 1.0)) throw std::invalid_argument("a probability must lie strictly between 0 and 1");
}

}  // namespace

double NormalQuantile(double p) {
    CheckProbability(p);
    // A rational first guess (good to about 1e-9) refined by one Halley step on the exact
    // distribution function.
    static constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02, -2.759285104469687e+02,
                                   1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    static constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                                   6.680131188771972e+01,  -1.328068155288572e+01};
    static constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                                   -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    static constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                                   3.754408661907416e+00};
    constexpr double low = 0.02425;
    double x = 0.0;
    if (p < low || p > 1.0 - low) {
        const double q = std::sqrt(-2.0 * std::log(p < low ? p : 1.0 - p));
        x = (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
            ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1.0);
        if (p > 1.0 - low) x = -x;
    } else {
        const double q = p - 0.5;
        const double r = q * q;
        x = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
            (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1.0);
    }
    // The upper half is worked on its own tail, so that 1 - p does not lose digits.
    const double tail = p > 0.5 ? 0.5 * std::erfc(x / kSqrtTwo) - (1.0 - p) : 0.5 * std::erfc(-x / kSqrtTwo) - p;
    const double u = (p > 0.5 ? -tail : tail) * kSqrtTwoPi * std::exp(0.5 * x * x);
    return x - u / (1.0 + 0.5 * x * u);
}

double ChiSquareCdf(double x, double degrees) {
    if (!(degrees > 0.0)) throw std::invalid_argument("degrees of freedom must be positive");
    return RegularizedGamma(0.5 * degrees, 0.5 * x).m_dLower;
}

double ChiSquareQuantile(double p, double degrees) {
    CheckProbability(p);
    if (!(degrees > 0.0) || !std::isfinite(degrees)) throw std::invalid_argument("degrees of freedom must be positive");
    const double a = 0.5 * degrees;
    // Increasing in x and zero at the quantile; the upper half measured on the upper tail.
    auto gap = [&](double x) {
        const CGammaParts parts = RegularizedGamma(a, 0.5 * x);
        return p <= 0.5 ? parts.m_dLower - p : (1.0 - p) - parts.m_dUpper;
    };
    // The Wilson-Hilferty cube as the first guess, then Newton steps kept inside a bracket
    // that bisection narrows whenever a step would leave it.
    const double z = NormalQuantile(p);
    const double v = 2.0 / (9.0 * degrees);
    double x = degrees * std::pow(std::fmax(1.0 - v + z * std::sqrt(v), 0.1), 3.0);
    double low = 0.0;
    double high = std::fmax(2.0 * x, degrees + 10.0);
    while (gap(high) < 0.0) {
        low = high;
        high *= 2.0;
    }
    for (int iteration = 0; iteration < 200; ++iteration) {
        const double g = gap(x);
        if (g == 0.0) return x;
        if (g < 0.0)
            low = x;
        else
            high = x;
        const double density = ChiSquareDensity(x, degrees);
        double next = density > 0.0 ? x - g / density : 0.5 * (low + high);
        if (!(next > low && next < high)) next = 0.5 * (low + high);
        if (std::fabs(next - x) <= 1e-15 * x) return next;
        x = next;
    }
    return x;
}
