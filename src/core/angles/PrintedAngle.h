#pragma once
// CPrintedAngle: the components of an angle as a text prints them, the last one (seconds, or
// decimal minutes in the degrees-and-minutes form) with a given number of decimals. A last
// component below 60 that would print as 60 (59.96 seconds with one decimal) prints as 0 and
// carries one into the component above, so 10°59'59.96" prints as 11°00'00.0" and never as
// 10°59'60.0". A carry that brings the degrees to 360 gives 0: a full turn is the direction 0.
// Every place that prints an angle with rounding takes its components from here.

#include <cstdint>

#include "core/angles/AngleValue.h"

struct CPrintedAngle {
    int64_t m_nDegrees = 0;
    int64_t m_nMinutes = 0;  // whole minutes; 0 in the degrees-and-minutes form
    double m_dLast = 0.0;    // the seconds, or the decimal minutes, to be printed with the decimals
    bool m_bCarried = false; // the last component printed as 60 and was carried (it is now 0)
};

// True when value, below 60, prints as 60 or more with "%.<decimals>f" (decimals 0..9).
bool PrintsAsSixty(double value, int decimals);

// Degrees, whole minutes and seconds, the seconds to be printed with decimals.
CPrintedAngle PrintedDms(int64_t degrees, int64_t minutes, double seconds, int decimals);
// Degrees and decimal minutes, the minutes to be printed with decimals. decimalMinutes is the
// value the caller prints (each statement has always computed it its own way).
CPrintedAngle PrintedDm(int64_t degrees, double decimalMinutes, int decimals);
// The members of an angle, in the form of the statements: with seconds, or with decimal minutes
// (minutes + seconds / 60).
CPrintedAngle PrintedAngle(const CAngleValue& angle, int decimals, bool seconds);
