/*
 * Turns page drawings into paint on any Qt paint device. BeginPagePixels scales the painter by dpi
 * / kPagePixelsPerInch, and PageMetricsOf divides the device's size by the same factor, so the
 * layout is computed and painted in one unit. PaintPageDrawing paints the cell outlines and header
 * fills, then the texts and then the check boxes, so fills never cover the writing.
 */
#include "render/PagePainter.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>

namespace {

constexpr int kPageFontPixels = 12;
const QColor kHeaderFace(0xE6, 0xE6, 0xE6);
const QColor kCellLine(0x80, 0x80, 0x80);
constexpr double kCellLineWidth = 0.5;  // page pixels

QRectF ToQRect(const CPageRect& rect) { return QRectF(rect.m_dX, rect.m_dY, rect.m_dWidth, rect.m_dHeight); }

Qt::Alignment AlignmentOf(EPageAlign align) {
    switch (align) {
    case EPageAlign::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case EPageAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case EPageAlign::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void PaintText(QPainter& painter, const CPageText& text) {
    // A smaller text is the page's font drawn at a smaller scale: the letters shrink with the
    // table they belong to, fractions of a pixel included.
    const double scale = text.m_dScale > 0.0 ? text.m_dScale : 1.0;
    painter.save();
    painter.scale(scale, scale);
    const QRectF box = ToQRect(text.m_Box);
    // The box is divided by the scale so that, once the painter's scale is applied, it lands back
    // on the page rectangle. For example, at scale 0.5 a box 100 wide becomes 200 units, which are
    // drawn 100 page pixels wide.
    const QRectF scaled(box.x() / scale, box.y() / scale, box.width() / scale, box.height() / scale);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QString whole = QString::fromStdString(text.m_strText);
    int flags = AlignmentOf(text.m_eAlign);
    QString shown = whole;
    // A text that fits on one line is drawn unchanged. A wider one is wrapped only if wrapping is
    // allowed and the wrapped block fits the box, with one unit of slack in height; otherwise it
    // is cut with an ellipsis.
    if (metrics.horizontalAdvance(whole) > scaled.width()) {
        const QRectF wrapped = metrics.boundingRect(scaled, flags | Qt::TextWordWrap, whole);
        if (text.m_bWrap && wrapped.width() <= scaled.width() && wrapped.height() <= scaled.height() + 1)
            flags |= Qt::TextWordWrap;
        else
            shown = metrics.elidedText(whole, Qt::ElideRight, scaled.width());
    }
    // The clip keeps glyphs that overhang the box, including wrapped lines, inside the cell.
    painter.setClipRect(scaled, Qt::IntersectClip);
    painter.drawText(scaled, flags, shown);
    painter.restore();
}

void PaintCheck(QPainter& painter, const CPageCheck& check) {
    const QRectF box = ToQRect(check.m_Box);
    painter.setPen(QPen(Qt::black, kCellLineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    if (!check.m_bChecked) return;
    // A tick: down from the left third, then up to the top right corner.
    painter.setPen(QPen(Qt::black, box.width() / 8));
    const QPointF tick[] = {{box.left() + box.width() * 0.2, box.top() + box.height() * 0.5},
                            {box.left() + box.width() * 0.42, box.top() + box.height() * 0.75},
                            {box.left() + box.width() * 0.8, box.top() + box.height() * 0.25}};
    painter.drawPolyline(tick, 3);
}

}  // namespace

QFont PageFont() {
    QFont font = QGuiApplication::font();
    font.setPixelSize(kPageFontPixels);
    // The letters keep their designed shapes at every resolution: a printer needs no hinting.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

CPageMetrics PageMetricsOf(const QPaintDevice& device, const QFont& font) {
    CPageMetrics metrics;
    // Device pixels times page pixels per inch over the device's dpi. With 96 page pixels per
    // inch, as the header states, a 9600-pixel width at 1200 dpi becomes 768.
    metrics.m_dWidth = device.width() * kPagePixelsPerInch / device.logicalDpiX();
    metrics.m_dHeight = device.height() * kPagePixelsPerInch / device.logicalDpiY();
    // A pixel-sized font has the same height in the device's pixels as in page pixels.
    metrics.m_dLineHeight = QFontMetricsF(font).lineSpacing();
    return metrics;
}

CPageMetrics PageMetricsOf(const QSizeF& millimetres, const QFont& font) {
    CPageMetrics metrics;
    metrics.m_dWidth = PagePixelsFromMillimetres(millimetres.width());
    metrics.m_dHeight = PagePixelsFromMillimetres(millimetres.height());
    metrics.m_dLineHeight = QFontMetricsF(font).lineSpacing();
    return metrics;
}

void BeginPagePixels(QPainter& painter, const QPaintDevice& device, const QFont& font) {
    // The inverse of PageMetricsOf, so that coordinates in page pixels cover exactly the device
    // area that PageMetricsOf measured.
    painter.scale(device.logicalDpiX() / kPagePixelsPerInch, device.logicalDpiY() / kPagePixelsPerInch);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, true);
}

void PaintPageDrawing(QPainter& painter, const CPageDrawing& drawing) {
    // Save and restore keep the pens and brushes set here from leaking into the caller's painter.
    painter.save();
    for (const CPageCell& cell : drawing.m_Cells) {
        const QRectF rect = ToQRect(cell.m_Rect);
        // The header face is filled before the outline is drawn, so the grey line stays on top of
        // the fill.
        if (cell.m_bHeader) painter.fillRect(rect, kHeaderFace);
        painter.setPen(QPen(kCellLine, kCellLineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
    }
    painter.setPen(Qt::black);
    for (const CPageText& text : drawing.m_Texts) PaintText(painter, text);
    for (const CPageCheck& check : drawing.m_Checks) PaintCheck(painter, check);
    painter.restore();
}
