#pragma once
// The quantiles the statistical tests of an adjustment need: of the standard normal
// distribution (the test of one standardized residual, the minimal detectable bias) and of the
// chi-square distribution (the global test of the unit weight error). Double precision
// throughout; no tables.

// The p-quantile of the standard normal distribution, 0 < p < 1 (std::invalid_argument
// otherwise). NormalQuantile(0.975) = 1.959963984540054.
double NormalQuantile(double p);

// P(X <= x) for a chi-square variable with the given degrees of freedom (> 0); 0 for x <= 0.
double ChiSquareCdf(double x, double degrees);
// The p-quantile of the chi-square distribution, 0 < p < 1, degrees > 0 (std::invalid_argument
// otherwise). ChiSquareQuantile(0.975, 10) = 20.48317735.
double ChiSquareQuantile(double p, double degrees);
