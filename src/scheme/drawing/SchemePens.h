#pragma once
// The colours and pens of the scheme's symbols, one per kind of record drawn.

#include "scheme/drawing/Canvas.h"

namespace scheme_pens {
constexpr CSchemePen Solid(uint8_t r, uint8_t g, uint8_t b) { return {{r, g, b}, 1, false}; }
constexpr CSchemePen Dotted(uint8_t r, uint8_t g, uint8_t b) { return {{r, g, b}, 1, true}; }

inline constexpr CRgb kBackground{255, 255, 255};
inline constexpr CRgb kText{0, 0, 0};

// Catalogue points.
inline constexpr CSchemePen kInitialPoint = Solid(200, 0, 0);
inline constexpr CSchemePen kOtherPoint = Solid(0, 180, 0);
// Planar networks.
inline constexpr CSchemePen kDistance{{255, 0, 0}, 3, false};
inline constexpr CSchemePen kAzimuth = Solid(0, 255, 0);
inline constexpr CSchemePen kAngle = Solid(0, 0, 255);
inline constexpr CSchemePen kStationDirection = Solid(0, 127, 127);
// Polar survey.
inline constexpr CSchemePen kOrientation = Solid(255, 255, 0);
inline constexpr CSchemePen kReading = Solid(255, 0, 0);
inline constexpr CSchemePen kReadingRay = Dotted(255, 0, 0);
// Base lines of the perpendicular method and of the perpendicular stake-out.
inline constexpr CSchemePen kPerpBase = Solid(0, 255, 0);
inline constexpr CSchemePen kPerpOffset = Dotted(0, 255, 0);
inline constexpr CSchemePen kPerpStakeOutBase = Solid(127, 255, 63);
inline constexpr CSchemePen kPerpStakeOutOffset = Dotted(127, 255, 63);
// Project data.
inline constexpr CSchemePen kRoute = Solid(127, 127, 127);
inline constexpr CSchemePen kStakeOutOrientation = Solid(0, 255, 255);
inline constexpr CSchemePen kStakeOutRay = Dotted(255, 0, 255);
inline constexpr CSchemePen kParcel = Solid(0, 255, 127);
inline constexpr CSchemePen kDesignPoint = Solid(127, 127, 127);
}  // namespace scheme_pens
