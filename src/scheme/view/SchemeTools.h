#pragma once
// The mouse tools of the scheme. A tool is a small state object: it handles one event and
// names the tool that handles the next one.
//   idle: does nothing until the zoom or the pan tool is chosen;
//   zoom: a first left click opens a rectangle, moves stretch it, a second left click shows
//         the ground inside it; a right click cancels an open rectangle, or else shows twice
//         the extent around the clicked point;
//   pan:  a first left click fixes a start point, moves draw a line to the mouse, a second
//         left click shifts the window by the ground vector from the start to the end point;
//         a right click cancels.
// Every tool takes the commands that choose the zoom or the pan tool. The rubber bands are
// drawn in the canvas's inverting mode.

#include <memory>

#include "scheme/drawing/Canvas.h"
#include "scheme/view/SchemeTransform.h"

// The events a tool handles; the numbers are those the views send.
enum class ESchemeEvent {
    LeftClick = 1,
    RightClick = 2,
    Move = 3,
    PaintBand = 4,  // see CSchemeTool::PaintBand
    ChooseZoom = 10001,
    ChoosePan = 10002,
};

// The mouse cursor a view shows over the scheme; the view maps it onto its own images.
enum class ESchemeCursor { Arrow, Zoom, Pan };

class CSchemeTool {
public:
    struct CResult {
        std::unique_ptr<CSchemeTool> m_Next;  // the tool for the next event; null: this one
        bool m_bRepaint = false;              // the window or the rubber band changed
    };

    virtual ~CSchemeTool() = default;

    // Handles a click, a move or a choice of tool at the pixel of the client area. Clicks and
    // moves do nothing while the transform shows no window.
    CResult Handle(ESchemeEvent event, CPixel at, CSchemeTransform& transform);
    // Event 4: draws the rubber band, if one is open, in inverting mode.
    virtual void PaintBand(CCanvas& canvas) const;
    virtual ESchemeCursor GetCursor() const = 0;

protected:
    // Each returns whether the view must repaint.
    virtual bool OnLeftClick(CPixel at, CSchemeTransform& transform);
    virtual bool OnRightClick(CPixel at, CSchemeTransform& transform);
    virtual bool OnMove(CPixel at);
};

// The tool a scheme starts with.
std::unique_ptr<CSchemeTool> MakeIdleTool();
std::unique_ptr<CSchemeTool> MakeZoomTool();
std::unique_ptr<CSchemeTool> MakePanTool();

// The pen of the rubber bands (drawn inverting, so its colour hardly shows).
inline constexpr CSchemePen kBandPen{{0, 0, 0}, 1, false};
