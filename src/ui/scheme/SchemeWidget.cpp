/*
 * Puts CSchemePainter in a widget: sizes, mouse presses, moves and tool choices go to the painter,
 * and each paint draws its picture through a CPainterCanvas on a QPainter. m_bFitted records
 * whether the window is still the fitted one, so resizes refit it until a tool press changes it;
 * refitOnResize makes every resize refit. After each press or move, the position and grid step
 * texts go out through StatusChanged.
 */
#include "ui/scheme/SchemeWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/ports/QtText.h"
#include "render/PainterCanvas.h"

namespace {

CPixel PixelOf(const QPoint& point) { return CPixel{point.x(), point.y()}; }

}  // namespace

CSchemeWidget::CSchemeWidget(bool refitOnResize, QWidget* parent) : QWidget(parent), m_bRefitOnResize(refitOnResize) {
    // Mouse tracking delivers moves with no button held, so the status position follows the
    // pointer. WA_OpaquePaintEvent lets Qt skip erasing the background before each paint.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(16, 16);
    setFocusPolicy(Qt::StrongFocus);
}

// Fitting the new object sets m_bFitted again, so a new object always starts in the fitted window.
void CSchemeWidget::SetObject(const CSurveyObject* object) {
    m_Painter.SetObject(object);
    m_Painter.Invalidate();
    m_bFitted = false;
    FitObject();
}

void CSchemeWidget::ObjectChanged() {
    m_Painter.Invalidate();
    update();
}

void CSchemeWidget::FitObject() {
    // The painter is given the current size first, so the fit uses this widget's size.
    m_Painter.SetClientSize(width(), height());
    m_Painter.Fit();
    m_bFitted = true;
    update();
}

void CSchemeWidget::ChooseZoomTool() {
    m_Painter.OnToolEvent(ESchemeEvent::ChooseZoom);
    UpdateCursor();
    update();
}

void CSchemeWidget::ChoosePanTool() {
    m_Painter.OnToolEvent(ESchemeEvent::ChoosePan);
    UpdateCursor();
    update();
}

void CSchemeWidget::UpdateCursor() {
    switch (m_Painter.GetCursor()) {
    case ESchemeCursor::Zoom: setCursor(Qt::CrossCursor); break;
    case ESchemeCursor::Pan: setCursor(Qt::SizeAllCursor); break;
    case ESchemeCursor::Arrow: unsetCursor(); break;
    }
}

void CSchemeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    CPainterCanvas canvas(painter);
    m_Painter.Draw(canvas);
}

void CSchemeWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_Painter.SetClientSize(width(), height());
    // Until the user zooms or pans, the whole object stays in view as the pane changes size
    // (it is laid out after the scheme is first fitted).
    if (m_bRefitOnResize || m_bFitted) FitObject();
}

void CSchemeWidget::mousePressEvent(QMouseEvent* event) {
    const EMouseButton button = event->button() == Qt::RightButton ? EMouseButton::Right : EMouseButton::Left;
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    // Only a press that the painter reports as handled repaints and ends the refitting on resize.
    if (m_Painter.MousePress(button, PixelOf(event->position().toPoint()))) {
        m_bFitted = false;  // the user's own window from now on
        update();
    }
    UpdateCursor();
    ReportStatus(event->position().toPoint());
}

void CSchemeWidget::mouseReleaseEvent(QMouseEvent*) { m_Painter.MouseRelease(); }

void CSchemeWidget::mouseMoveEvent(QMouseEvent* event) {
    if (m_Painter.MouseMove(PixelOf(event->position().toPoint()))) update();
    ReportStatus(event->position().toPoint());
}

// The painter gives both texts, the position for the pixel under the mouse.
void CSchemeWidget::ReportStatus(QPoint at) {
    emit StatusChanged(ToQt(m_Painter.PositionText(PixelOf(at))), ToQt(m_Painter.GridStepText()));
}
