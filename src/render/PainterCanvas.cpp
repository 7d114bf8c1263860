/*
 * Adapts the scheme's CCanvas calls to a QPainter in one of two modes set by the constructor. In
 * screen mode the client is the painter's viewport and one-pixel pens are cosmetic; in paper mode
 * the client starts at the origin in page pixels and every pen is at least one unit wide. Texts
 * are placed by their top left corner and shifted to the baseline by an ascent measured once at
 * construction, so the painter's font must already be set when the canvas is made. The brush and
 * background are cleared at construction, so polygons are outlined only and text paints no
 * background.
 */
#include "render/PainterCanvas.h"

#include <QPolygon>
#include <algorithm>
#include <cmath>


namespace {

QColor ToColor(CRgb rgb) { return QColor(rgb.m_nRed, rgb.m_nGreen, rgb.m_nBlue); }
QPoint ToPoint(CPixel pixel) { return QPoint(pixel.m_nX, pixel.m_nY); }

}  // namespace

CPainterCanvas::CPainterCanvas(QPainter& painter)
    : m_Painter(painter), m_Client(painter.viewport()), m_bPaper(false), m_nAscent(painter.fontMetrics().ascent()) {
    m_Painter.setBrush(Qt::NoBrush);
    m_Painter.setBackgroundMode(Qt::TransparentMode);
}

CPainterCanvas::CPainterCanvas(QPainter& painter, QSize client)
    : m_Painter(painter), m_Client(QPoint(0, 0), client), m_bPaper(true), m_nAscent(painter.fontMetrics().ascent()) {
    m_Painter.setBrush(Qt::NoBrush);
    m_Painter.setBackgroundMode(Qt::TransparentMode);
}

void CPainterCanvas::Clear(CRgb colour) { m_Painter.fillRect(m_Client, ToColor(colour)); }

void CPainterCanvas::SetPen(const CSchemePen& pen) {
    QPen qtPen(ToColor(pen.m_Colour));
    // Width 0 draws one-pixel cosmetic lines, the quickest on the screen.
    qtPen.setWidth(pen.m_nWidth <= 1 && !m_bPaper ? 0 : std::max<int>(pen.m_nWidth, 1));
    qtPen.setStyle(pen.m_bDotted ? Qt::DotLine : Qt::SolidLine);
    m_Painter.setPen(qtPen);
}

void CPainterCanvas::SetInvert(bool on) {
    // Drawing with NotDestination inverts the pixels under the shape, so drawing the same shape a
    // second time restores them.
    m_Painter.setCompositionMode(on ? QPainter::RasterOp_NotDestination : QPainter::CompositionMode_SourceOver);
}

void CPainterCanvas::Line(CPixel from, CPixel to) { m_Painter.drawLine(ToPoint(from), ToPoint(to)); }

void CPainterCanvas::Arc(CPixel centre, int radius, double startDegrees, double spanDegrees) {
    const QRect box(centre.m_nX - radius, centre.m_nY - radius, 2 * radius, 2 * radius);
    // A whole turn is an ellipse, which the raster engine draws several times faster.
    if (std::abs(spanDegrees) >= 360.0) {
        m_Painter.drawEllipse(box);
        return;
    }
    // Qt takes arc angles in sixteenths of a degree and the cast truncates them, so 10.03° becomes
    // 160.
    m_Painter.drawArc(box, static_cast<int>(startDegrees * 16.0), static_cast<int>(spanDegrees * 16.0));
}

void CPainterCanvas::SetPixel(CPixel at, CRgb colour) {
    // The line pen is saved and restored so that a single pixel does not change the pen later
    // lines use.
    const QPen pen = m_Painter.pen();
    m_Painter.setPen(QPen(ToColor(colour), m_bPaper ? 1 : 0));
    m_Painter.drawPoint(ToPoint(at));
    m_Painter.setPen(pen);
}

void CPainterCanvas::Polygon(const std::vector<CPixel>& corners) {
    QPolygon polygon;
    polygon.reserve(static_cast<int>(corners.size()));
    for (const CPixel& corner : corners) polygon << ToPoint(corner);
    m_Painter.drawPolygon(polygon);
}

void CPainterCanvas::Text(CPixel topLeft, const std::string& utf8, CRgb colour) {
    const QPen pen = m_Painter.pen();
    m_Painter.setPen(ToColor(colour));
    // drawText takes the baseline, hence the ascent added to the top.
    m_Painter.drawText(QPoint(topLeft.m_nX, topLeft.m_nY + m_nAscent), QString::fromStdString(utf8));
    m_Painter.setPen(pen);
}
