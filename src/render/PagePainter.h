#pragma once
// Putting a printed page on a paint device (a printer, a PDF or SVG file, an image): the painter
// is scaled so that one unit is a page pixel (1/96 inch) whatever the device's resolution, and
// the shapes of a CPageDrawing are painted in the page's font.

#include <QFont>

#include "print/PageDrawing.h"

class QPainter;
class QPaintDevice;

// The letters of printed pages: the application's font at 12 page pixels (9 points).
QFont PageFont();

// The device's printable area and the height of a line of the font, in page pixels.
CPageMetrics PageMetricsOf(const QPaintDevice& device, const QFont& font);
// The same for a printable area given in millimetres.
CPageMetrics PageMetricsOf(const QSizeF& millimetres, const QFont& font);

// Scales the painter, active on the device, to page pixels and gives it the font.
void BeginPagePixels(QPainter& painter, const QPaintDevice& device, const QFont& font);

// Paints the cells, the texts (cut with an ellipsis where they do not fit their boxes) and the
// check boxes; the painter is in page pixels.
void PaintPageDrawing(QPainter& painter, const CPageDrawing& drawing);
