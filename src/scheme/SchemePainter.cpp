/*
 * Drives a scheme view. It builds the object's drawing list and spatial index when they are marked
 * stale, and paints only the items the index finds for the shown window. It hands mouse events to
 * the current tool, which may name the tool for the next event. The transform holds the window and
 * client size that painting, fitting, the status texts and the tools all share.
 */
#include "scheme/SchemePainter.h"

#include <algorithm>

#include "core/text/Format.h"
#include "scheme/scene/SchemeBuilder.h"
#include "scheme/view/SchemeGrid.h"
#include "scheme/drawing/SchemePens.h"
#include "scheme/drawing/SchemeSymbols.h"

namespace {
// The fitted window leaves a margin of 5 % of the object's extent on every side.
constexpr double kFitMargin = 1.1;
}  // namespace

CSchemePainter::CSchemePainter() : m_Tool(MakeIdleTool()) {}
CSchemePainter::~CSchemePainter() = default;

void CSchemePainter::SetObject(const CSurveyObject* object) {
    m_pObject = object;
    Invalidate();
}

void CSchemePainter::Invalidate() { m_bStale = true; }

void CSchemePainter::EnsureScene() {
    if (!m_bStale) return;
    // A null object gives an empty scene, so the index and FittedWindow find nothing to draw.
    m_Scene = m_pObject ? BuildSchemeScene(*m_pObject) : CSchemeScene();
    m_Index.Build(m_Scene);
    m_bStale = false;
}

void CSchemePainter::SetClientSize(int width, int height) { m_Transform.SetClientSize(width, height); }

bool CSchemePainter::SetWindow(const CWorldRect& window) { return m_Transform.SetWindow(window); }

CWorldRect CSchemePainter::FittedWindow() {
    EnsureScene();
    const CWorldRect& box = m_Scene.GetBounds();
    if (box.IsEmpty()) return {};
    // E.g. a box 200 m by 0 m (points on one north line) gives sides of 220 m and kMinSide, so no
    // side of the window is zero.
    const double sideX = std::max(box.SideX() * kFitMargin, CSchemeTransform::kMinSide);
    const double sideY = std::max(box.SideY() * kFitMargin, CSchemeTransform::kMinSide);
    return CWorldRect::Around(box.Centre(), sideX, sideY);
}

bool CSchemePainter::Fit() {
    const CWorldRect window = FittedWindow();
    // An empty window never reaches the transform, so the shown window stays as it was.
    return !window.IsEmpty() && m_Transform.SetWindow(window);
}

void CSchemePainter::Draw(CCanvas& canvas) {
    DrawScheme(canvas, m_Transform);
    if (m_Transform.IsSet()) PaintToolBand(canvas);
}

void CSchemePainter::DrawScheme(CCanvas& canvas, const CSchemeTransform& transform) {
    canvas.Clear(scheme_pens::kBackground);
    // Returning before EnsureScene means nothing is built while no window is shown.
    if (!transform.IsSet()) return;
    DrawGridCrosses(canvas, transform);
    EnsureScene();
    m_Index.Query(transform.GetWindow(), m_Visible);
    CSymbolPainter symbols(canvas, transform);
    const std::vector<CSchemeItem>& items = m_Scene.GetItems();
    // The index gives positions in the scene's item list; the symbol painter still tests each item
    // against the window itself.
    for (uint32_t position : m_Visible) symbols.Draw(m_Scene, items[position]);
}

bool CSchemePainter::OnToolEvent(ESchemeEvent event, CPixel at) {
    CSchemeTool::CResult result = m_Tool->Handle(event, at, m_Transform);
    // A result without a next tool keeps the current one.
    if (result.m_Next) m_Tool = std::move(result.m_Next);
    return result.m_bRepaint;
}

void CSchemePainter::PaintToolBand(CCanvas& canvas) const { m_Tool->PaintBand(canvas); }

ESchemeCursor CSchemePainter::GetCursor() const { return m_Tool->GetCursor(); }

bool CSchemePainter::MousePress(EMouseButton button, CPixel at) {
    m_bDragging = true;
    return OnToolEvent(button == EMouseButton::Left ? ESchemeEvent::LeftClick : ESchemeEvent::RightClick, at);
}

void CSchemePainter::MouseRelease() { m_bDragging = false; }

// Moves without a pressed button are dropped and ask for no repaint.
bool CSchemePainter::MouseMove(CPixel at) { return m_bDragging && OnToolEvent(ESchemeEvent::Move, at); }

int CSchemePainter::GetGridStep() const { return GridStep(m_Transform); }

std::string CSchemePainter::PositionText(CPixel at) const {
    if (!m_Transform.IsSet()) return {};
    const CWorldPoint point = m_Transform.ToWorld(at);
    return Format("%.3lf, %.3lf", point.m_dX, point.m_dY);
}

std::string CSchemePainter::GridStepText() const {
    const int step = GetGridStep();
    return step == 0 ? std::string() : Format(" Шаг сетки  %d м. ", step);
}
