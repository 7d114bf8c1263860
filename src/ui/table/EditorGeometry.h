#pragma once
// Where the parts of the in-place editor sit inside a cell, shared by the painting and the
// mouse: the text's left padding, the angle fields, and the character under a point.

#include <QFontMetrics>
#include <QRect>
#include <QString>

#include "grid/GridLayout.h"

namespace tablebox {
inline constexpr int kTextPadding = 3;  // pixels between a cell's edge and its text
}

inline QRect ToQRect(const CGridRect& rect) { return QRect(rect.m_nX, rect.m_nY, rect.m_nWidth, rect.m_nHeight); }

// The angle field (0 degrees, 1 minutes, 2 seconds) of an editor with count fields: equal
// parts of the cell, each ending in the room for its mark.
QRect AngleFieldRect(const QRect& cell, int field, int count);
// The field under x (clamped to the fields).
int AngleFieldAt(const QRect& cell, int count, int x);
// The caret index nearest to x for a text drawn from left.
int CaretIndexAt(const QFontMetrics& metrics, const QString& text, int left, int x);
