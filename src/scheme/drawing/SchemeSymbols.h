#pragma once
// CSymbolPainter: puts the items of the drawing list on a canvas through the transform, each
// only when it is visible: a segment when it meets the shown window, any other symbol when its
// point lies in it. Offsets of the symbols are in pixels from the point's pixel (x, y).

#include <optional>

#include "scheme/drawing/Canvas.h"
#include "scheme/drawing/LabelSpace.h"
#include "scheme/scene/SchemeScene.h"
#include "scheme/view/SchemeTransform.h"

class CSymbolPainter {
public:
    // The transform must show a window (IsSet()).
    CSymbolPainter(CCanvas& canvas, const CSchemeTransform& transform);

    // Draws the item when it is visible; returns whether it was.
    bool Draw(const CSchemeScene& scene, const CSchemeItem& item);

private:
    void UsePen(const CSchemePen& pen);
    void DrawSegment(const CSchemeItem& item);
    void DrawSymbol(const CSchemeScene& scene, const CSchemeItem& item);
    // A point's name, unless an earlier name already starts next to it (see CLabelSpace).
    void Label(CPixel topLeft, const std::string& text);

    CCanvas& m_Canvas;
    const CSchemeTransform& m_Transform;
    CWorldRect m_Window;
    // A little wider than the window: lines are cut to it so that far ends stay well inside
    // the pixel range while the cut ends stay off the screen.
    CWorldRect m_ClipWindow;
    std::optional<CSchemePen> m_Pen;  // the canvas's pen, set only when it changes
    CLabelSpace m_Labels;
};
