#pragma once
// Round map scales: a drawing put on paper or handed to a CAD program takes the largest of the
// usual scales 1:N at which it fits, never an odd one such as 1:3717.

#include <cstdint>

// The denominator N of the largest round scale 1:N at which `needed` ground metres go to one
// metre of paper: the smallest N not below `needed` among 1, 2, 5, 10, 20, 25, 50, 100, 200, 250,
// 500, … (1, 2, 2.5 and 5 times a power of ten, whole numbers only). 0 when needed is not
// positive and finite, or beyond 10^15.
int64_t RoundScaleDenominator(double needed);
