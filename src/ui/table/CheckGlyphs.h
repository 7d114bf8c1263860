#pragma once
// Draws the picture of a check cell (a check box or the symbol of its meaning) centred in the
// cell, greyed when the cell cannot be changed.

#include <QRect>

#include "grid/CheckPictures.h"

class QPainter;

void PaintCheckPicture(QPainter& painter, const QRect& cell, const CCheckPicture& picture, bool checked, bool enabled);
