#pragma once
// The largest magnitudes the project's numbers may have, by what they mean. Tables refuse a
// typed value beyond them, and the project file reader does not take one: a coordinate of
// 1e300 squared in an adjustment is no number, and nothing a surveyor measures comes near.

namespace value_limits {

inline constexpr double kCoordinate = 100000000.0;   // X, Y and chainages (m)
inline constexpr double kHeight = 10000.0;           // H, instrument horizons (m)
inline constexpr double kLength = 1000000.0;         // measured and computed lengths (m)
inline constexpr double kHeightDifference = 10000.0; // dH of a reading, instrument and target heights (m)
inline constexpr double kLinearError = 10000.0;      // standard errors and covariances in metres
inline constexpr double kAngularError = 1000000.0;   // standard errors in seconds
inline constexpr double kLevellingDifference = 1000000.0;  // a levelling section's difference (mm)
inline constexpr double kZeroPlace = 21600.0;        // a vertical circle's zero place (minutes)
inline constexpr double kRangeCoefficient = 1000.0;  // a rangefinder's coefficient
// Each number of an angle's comma form (degrees, minutes, seconds): angles are kept within a
// turn or two, their minutes and seconds below 60.
inline constexpr double kAnglePiece = 1000000.0;
// Any other number of the file (settings, coefficients): far beyond every meaning, small
// enough that its square and products stay finite.
inline constexpr double kAnyNumber = 1.0e9;

}  // namespace value_limits
