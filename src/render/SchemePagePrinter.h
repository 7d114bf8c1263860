#pragma once
// The scheme on paper: the title line with the object's name and the scale, and under it the
// scheme at that scale as the screen draws it (grid crosses, symbols and names in their screen
// sizes). The ground shown is the view's window when printing, the whole object when exporting.

#include <string>

#include "print/SchemePage.h"

class CSchemePainter;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// Paints the laid-out page with the painter, which BeginPagePixels has set up on the device.
void PaintSchemePage(QPainter& painter, const CSchemePage& page, CSchemePainter& scheme);

// Prints the one page of the scheme on the device (a printer, a PDF writer). False when the
// device could not be painted on.
bool PrintSchemePage(QPagedPaintDevice& device, CSchemePainter& scheme, const std::string& objectName,
                     const CWorldRect& shown);
