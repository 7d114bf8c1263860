/*
 * Mouse tools as a small class tree. Handle answers tool choices with a fresh zoom or pan tool,
 * and passes clicks and moves to virtual hooks only while the transform shows a window. CBandTool
 * keeps an open rubber band as an optional start pixel plus the last mouse pixel. Its subclasses
 * supply how the band is drawn and what closing it does. The caller keeps any tool returned in
 * m_Next for later events and calls PaintBand to draw the band.
 */
#include "scheme/view/SchemeTools.h"

#include <algorithm>
#include <optional>

CSchemeTool::CResult CSchemeTool::Handle(ESchemeEvent event, CPixel at, CSchemeTransform& transform) {
    switch (event) {
        case ESchemeEvent::ChooseZoom: return {MakeZoomTool(), true};
        case ESchemeEvent::ChoosePan: return {MakePanTool(), true};
        // This event changes no tool and asks for no repaint; the band itself is drawn through the
        // PaintBand method.
        case ESchemeEvent::PaintBand: return {};
        default: break;
    }
    // Checked after the tool choices, so a tool can be chosen before any window exists; the hooks
    // convert pixels with ToWorld, which needs a set transform.
    if (!transform.IsSet()) return {};
    switch (event) {
        case ESchemeEvent::LeftClick: return {nullptr, OnLeftClick(at, transform)};
        case ESchemeEvent::RightClick: return {nullptr, OnRightClick(at, transform)};
        case ESchemeEvent::Move: return {nullptr, OnMove(at)};
        default: return {};
    }
}

// Base defaults: nothing to draw, and every click or move reports no repaint.
void CSchemeTool::PaintBand(CCanvas&) const {}
bool CSchemeTool::OnLeftClick(CPixel, CSchemeTransform&) { return false; }
bool CSchemeTool::OnRightClick(CPixel, CSchemeTransform&) { return false; }
bool CSchemeTool::OnMove(CPixel) { return false; }

namespace {

class CIdleTool : public CSchemeTool {
public:
    ESchemeCursor GetCursor() const override { return ESchemeCursor::Arrow; }
};

// A tool whose rubber band runs from a fixed start pixel to the mouse: a first left click
// opens it, a second one closes it and acts on the ground points of its two ends.
class CBandTool : public CSchemeTool {
protected:
    bool OnLeftClick(CPixel at, CSchemeTransform& transform) final {
        if (!IsOpen()) {
            Open(at);
            return true;
        }
        // Both ends are converted with the transform as it stands, before Finish changes it. The
        // band is closed first, so a later paint draws none.
        const CWorldPoint from = transform.ToWorld(*m_Start);
        Cancel();
        Finish(from, transform.ToWorld(at), transform);
        return true;
    }
    virtual void Finish(CWorldPoint from, CWorldPoint to, CSchemeTransform& transform) = 0;

    bool IsOpen() const { return m_Start.has_value(); }
    CPixel Start() const { return *m_Start; }
    CPixel End() const { return m_End; }
    void Open(CPixel at) {
        m_Start = at;
        m_End = at;
    }
    // Returns whether a band was open, so a right click reports a repaint only when it removed
    // one.
    bool Cancel() {
        const bool wasOpen = IsOpen();
        m_Start.reset();
        return wasOpen;
    }
    bool OnMove(CPixel at) override {
        if (!IsOpen()) return false;
        m_End = at;
        return true;
    }
    // Inverting mode is switched off again after the band, so later drawing on the canvas is
    // normal.
    void PaintBand(CCanvas& canvas) const override {
        if (!IsOpen()) return;
        canvas.SetInvert(true);
        canvas.SetPen(kBandPen);
        DrawBand(canvas);
        canvas.SetInvert(false);
    }
    virtual void DrawBand(CCanvas& canvas) const = 0;

private:
    std::optional<CPixel> m_Start;
    CPixel m_End;
};

class CZoomTool : public CBandTool {
public:
    ESchemeCursor GetCursor() const override { return ESchemeCursor::Zoom; }

protected:
    void Finish(CWorldPoint a, CWorldPoint b, CSchemeTransform& transform) override {
        // Min and max make the rectangle valid whichever corner the band started from. SetWindow
        // widens it to the client's aspect and may refuse it, leaving the view as it was.
        transform.SetWindow({std::min(a.m_dX, b.m_dX), std::max(a.m_dX, b.m_dX), std::min(a.m_dY, b.m_dY),
                             std::max(a.m_dY, b.m_dY)});
    }
    bool OnRightClick(CPixel at, CSchemeTransform& transform) override {
        // Zooming out: a 100 by 150 m window becomes 200 by 300 m around the clicked ground point.
        // SetWindow refuses it once a side passes kMaxSide.
        if (Cancel()) return true;
        const CWorldRect window = transform.GetWindow();
        return transform.SetWindow(CWorldRect::Around(transform.ToWorld(at), 2 * window.SideX(), 2 * window.SideY()));
    }
    void DrawBand(CCanvas& canvas) const override {
        const CPixel a = Start();
        const CPixel b = End();
        // The four corners of the axis-parallel rectangle spanned by the start pixel and the
        // mouse.
        canvas.Polygon({a, {b.m_nX, a.m_nY}, b, {a.m_nX, b.m_nY}});
    }
};

class CPanTool : public CBandTool {
public:
    ESchemeCursor GetCursor() const override { return ESchemeCursor::Pan; }

protected:
    void Finish(CWorldPoint from, CWorldPoint to, CSchemeTransform& transform) override {
        // The window keeps its size and moves by the ground vector from start to end: a drag
        // reading 20 m north shifts it 20 m north.
        transform.SetWindow(transform.GetWindow().Shifted(to.m_dX - from.m_dX, to.m_dY - from.m_dY));
    }
    bool OnRightClick(CPixel, CSchemeTransform&) override { return Cancel(); }
    void DrawBand(CCanvas& canvas) const override { canvas.Line(Start(), End()); }
};

}  // namespace

std::unique_ptr<CSchemeTool> MakeIdleTool() { return std::make_unique<CIdleTool>(); }
std::unique_ptr<CSchemeTool> MakeZoomTool() { return std::make_unique<CZoomTool>(); }
std::unique_ptr<CSchemeTool> MakePanTool() { return std::make_unique<CPanTool>(); }
