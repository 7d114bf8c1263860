#pragma once
// CSchemePainter: the scheme of the whole survey object, a plan drawing in ground coordinates
// (metres; X north, upwards on the screen; Y east, to the right) over a grid of crosses, with
// the zoom and pan tools. The views that show the scheme hold one painter each; they pass it
// the client size, the mouse and a canvas to paint on, and show its cursor and status texts.
//
// The drawing list of the object is built once and kept, with a spatial index, until
// Invalidate(): a paint then costs what is visible, not what the object holds. Call
// Invalidate() after every change of the object.

#include <memory>
#include <string>
#include <vector>

#include "model/SurveyObject.h"
#include "scheme/drawing/Canvas.h"
#include "scheme/scene/SchemeIndex.h"
#include "scheme/scene/SchemeScene.h"
#include "scheme/view/SchemeTools.h"
#include "scheme/view/SchemeTransform.h"

enum class EMouseButton { Left, Right };

class CSchemePainter {
public:
    CSchemePainter();
    ~CSchemePainter();

    // The object drawn, not owned (null draws nothing but the background); it must outlive
    // the painter or be replaced first.
    void SetObject(const CSurveyObject* object);
    // The object changed: its drawing list is built anew before the next Draw or Fit.
    void Invalidate();

    // The client area in pixels. The scale stays, so a larger client shows more ground.
    void SetClientSize(int width, int height);
    // Shows the rectangle, widened to the client's aspect; refused (false, nothing changes)
    // when a side of the result would be under 1 m or over 1,000,000 m.
    bool SetWindow(const CWorldRect& window);
    // Shows everything the object draws: the window is centred on its bounding box with each
    // side 1.1 times the box's (at least 1 m, so that a single point can be shown). False
    // when the object draws nothing or the window is refused.
    bool Fit();
    const CSchemeTransform& GetTransform() const { return m_Transform; }

    // Paints the white background, the grid crosses, the object and the tool's rubber band.
    // Paints only the background until a window has been shown.
    void Draw(CCanvas& canvas);
    // Paints the background, the grid crosses and the object as another transform shows them
    // (a printed page), without the tool's band; only the background when it shows nothing.
    void DrawScheme(CCanvas& canvas, const CSchemeTransform& transform);
    // The ground Fit shows before it is widened to the client's aspect: the bounding box of
    // everything the object draws with a margin; empty when the object draws nothing.
    CWorldRect FittedWindow();

    // Sends an event to the current tool at a pixel of the client area and takes the tool it
    // names for the next event. True when the view must repaint.
    bool OnToolEvent(ESchemeEvent event, CPixel at = {});
    // Event 4: the current tool's rubber band (Draw paints it too).
    void PaintToolBand(CCanvas& canvas) const;
    ESchemeCursor GetCursor() const;

    // The mouse over the scheme: a press sends its click to the tool and starts a drag, a
    // release ends it, a move is sent to the tool only while dragging. The view captures the
    // mouse while a drag lasts. True when the view must repaint.
    bool MousePress(EMouseButton button, CPixel at);
    void MouseRelease();
    bool MouseMove(CPixel at);

    // The grid step in metres of the shown window, 0 when no grid is drawn.
    int GetGridStep() const;
    // The first status pane: the ground point under the mouse, "X, Y" with three decimals;
    // empty while nothing is shown.
    std::string PositionText(CPixel at) const;
    // The second status pane: " Шаг сетки  %d м. "; empty when no grid is drawn.
    std::string GridStepText() const;

private:
    void EnsureScene();

    const CSurveyObject* m_pObject = nullptr;
    bool m_bStale = true;
    CSchemeScene m_Scene;
    CSchemeIndex m_Index;
    std::vector<uint32_t> m_Visible;  // scratch of Draw, kept to reuse its memory
    CSchemeTransform m_Transform;
    std::unique_ptr<CSchemeTool> m_Tool;
    bool m_bDragging = false;
};
