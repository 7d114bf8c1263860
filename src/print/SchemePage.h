#pragma once
// The scheme on a sheet of paper, printed or exported to PDF or SVG. The ground to show is put on
// the page at a round scale 1:N, the largest of the usual map scales at which all of it fits,
// centred in the room under the title line that names the object and the scale. Symbols and
// names keep their screen sizes: the scheme's pixels are page pixels (1/96 inch).

#include <cstdint>
#include <string>

#include "print/PageDrawing.h"
#include "scheme/view/MapScale.h"
#include "scheme/view/SchemeGeometry.h"
#include "scheme/view/SchemeTransform.h"

// "Масштаб 1:2000".
std::string ScaleText(int64_t denominator);

struct CSchemePage {
    CPageDrawing m_Title;          // the title line
    CPageRect m_Drawing;           // where the scheme goes on the page
    CSchemeTransform m_Transform;  // the scheme in the drawing's own pixels, (0, 0) at its top left
    int64_t m_nScale = 0;          // N of 1:N; 0 when nothing is shown
};

// The page for the ground `shown` (the view's window, or the object's fitted box): its centre in
// the middle of the drawing at the round scale. An empty rectangle gives the title with the
// object's name alone and no scheme (the transform stays empty).
CSchemePage LayOutSchemePage(const std::string& objectName, const CWorldRect& shown, const CPageMetrics& page);

// The ground a printed scheme shows for a view's window: the part of the object's fitted window
// (see CSchemePainter::FittedWindow) that the view shows, so that a view widened to the shape
// of its pane leaves its empty sides off the paper and a zoomed view prints what it shows; the
// view's window itself when the two do not meet or the object draws nothing, and the object's
// when the view shows nothing yet.
CWorldRect PrintedGround(const CWorldRect& view, const CWorldRect& object);

// True when the ground shows at a larger scale on the page turned sideways (width and height
// swapped); false when it does not, or when the shown rectangle is empty.
bool FitsBetterTurned(const CWorldRect& shown, const CPageMetrics& page);
