#pragma once
// The angular constants of the program, in one place. The values are written out as the
// computations have always used them, so results stay reproducible to the last bit.

namespace angle {
inline constexpr double kRadPerDegree = 0.017453292519943295;   // pi/180
inline constexpr double kRadPerMinute = 0.0002908882086657216;  // pi/10800
inline constexpr double kRadPerSecond = 4.84813681109536e-06;   // pi/648000
inline constexpr double kDegreesPerRad = 57.29577951308232;     // 180/pi
inline constexpr double kInverseTurn = 0.15915494309189535;     // 1/(2 pi)
inline constexpr double kFullTurn = 6.283185307179586;          // 2 pi
inline constexpr double kQuarterTurn = 1.5707963267948966;      // pi/2
inline constexpr double kHalfTurn = 3.141592653589793;          // pi
inline constexpr double kThreeQuarterTurn = 4.71238898038469;   // 3 pi/2

// Seconds below this are zero; a remainder 60 - s below it is carried into the minutes.
inline constexpr double kSecondsTolerance = 5e-06;
// Coordinate differences smaller than this in absolute value count as zero.
inline constexpr double kZeroDifference = 1e-10;
}  // namespace angle
