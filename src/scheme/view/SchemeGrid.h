#pragma once
// The grid of crosses under the scheme: its step follows the shown extent so that a window
// holds between about 10 and 200 crosses across its shorter side.

#include "scheme/drawing/Canvas.h"
#include "scheme/view/SchemeTransform.h"

// The grid step in metres for a window whose shorter side is shortSide metres: 1 for
// [1, 10), 10 for [10, 200), 100 for [200, 2000), 1000 for [2000, 200000); 0 (no grid) below
// 1 m and from 200000 m on.
int GridStep(double shortSide);
// The step for the window the transform shows (0 while it shows nothing).
int GridStep(const CSchemeTransform& transform);

// The pen of the crosses.
inline constexpr CSchemePen kGridPen{{0, 0, 0}, 1, false};

// Draws a cross at every multiple of the step inside the shown window: a vertical line from
// 3 pixels above to 4 below the node and a horizontal one from 3 pixels left to 4 right.
void DrawGridCrosses(CCanvas& canvas, const CSchemeTransform& transform);
