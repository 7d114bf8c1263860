/*
 * Walks 1, 2, 2.5 and 5 times rising powers of ten until a candidate reaches the needed value.
 */
#include "scheme/view/MapScale.h"

#include <array>
#include <cmath>

namespace {
constexpr double kLargestDenominator = 1.0e15;
}

int64_t RoundScaleDenominator(double needed) {
    if (!std::isfinite(needed) || needed <= 0.0 || needed > kLargestDenominator) return 0;
    constexpr std::array<double, 4> kMantissas = {1.0, 2.0, 2.5, 5.0};
    for (double power = 1.0;; power *= 10.0) {
        for (const double mantissa : kMantissas) {
            const double candidate = mantissa * power;
            // Example: needed 3717 passes 1000, 2000 and 2500 at power 1000 and returns 5000.
            if (candidate != std::floor(candidate)) continue;  // 1:2.5 is no map scale
            if (candidate >= needed) return static_cast<int64_t>(candidate);
        }
    }
}
