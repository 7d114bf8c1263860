/*
 * Paints the small pictures of a table's check cells: either a check box drawn by the style or one
 * of several drawn glyphs, centred in a square of at most 12 pixels. Each glyph's geometry is
 * given as fractions of the half side r around the square's centre, so it scales with the cell.
 * Glyphs drawn through the color lambda turn to kDisabled in a disabled cell. The painter's state
 * is saved and restored around the drawing, so the caller keeps its pen, brush, font and render
 * hints.
 */
#include "ui/table/CheckGlyphs.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

// Glyph colours by role; kDisabled replaces them in a disabled cell and is always the dash's
// colour.
const QColor kKnownPoint(0x20, 0x20, 0x20);
const QColor kInUse(0x1E, 0x8C, 0x2E);
const QColor kSwitchedOff(0xC8, 0x28, 0x28);
const QColor kSymbol(0x30, 0x50, 0x90);
const QColor kDisabled(0x9A, 0x9A, 0x9A);

// The application's current style draws a real check box indicator, so Box cells look like the
// platform's check boxes; a disabled box simply lacks State_Enabled.
void PaintBox(QPainter& painter, const QRect& box, bool checked, bool enabled) {
    QStyleOptionButton option;
    option.rect = box;
    option.state = (checked ? QStyle::State_On : QStyle::State_Off) | (enabled ? QStyle::State_Enabled : QStyle::State_None);
    option.palette = QApplication::palette();
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
}

// The frame is drawn one pixel in from the right and bottom, so the outline stays inside the box.
// The bold letter is 2 pixels shorter than the box but at least 6: a 12-pixel box gives a 10-pixel
// letter.
void PaintLetter(QPainter& painter, const QRect& box, const QString& letter, const QColor& color) {
    painter.setPen(QPen(color, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(6, box.height() - 2));
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, letter);
}

}  // namespace

void PaintCheckPicture(QPainter& painter, const QRect& cell, const CCheckPicture& picture, bool checked, bool enabled) {
    // One pixel is left free on each side of the cell. Example: a 20 × 9 cell gives min(12, 18, 7)
    // = 7. A cell 4 pixels or less in either direction gives 2 or less, and nothing is drawn.
    const int side = std::min({12, cell.width() - 2, cell.height() - 2});
    if (side <= 2) return;
    const QRect box(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side);
    const auto color = [enabled](const QColor& own) { return enabled ? own : kDisabled; };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Centre and half side are taken in floating point, and every glyph below is scaled from r.
    const QPointF c = QRectF(box).center();
    const qreal r = side / 2.0;
    switch (picture.m_eGlyph) {
    case ECheckGlyph::Box:
        PaintBox(painter, box, checked, enabled);
        break;
    case ECheckGlyph::Nothing:
        break;
    // The point is r above the centre and the base 0.8 r below it, so the triangle is a little
    // shorter than the box.
    case ECheckGlyph::Triangle:
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(kKnownPoint));
        painter.drawPolygon(QPolygonF({QPointF(c.x(), c.y() - r), QPointF(c.x() + r, c.y() + r * 0.8),
                                       QPointF(c.x() - r, c.y() + r * 0.8)}));
        break;
    case ECheckGlyph::Circle:
        painter.setPen(QPen(color(kKnownPoint), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c, r * 0.7, r * 0.7);
        break;
    // Two quadratic curves meet at the left and right edges and bulge r up and r down, outlining
    // the eye. A filled pupil of radius 0.3 r sits in the middle.
    case ECheckGlyph::Eye: {
        painter.setPen(QPen(color(kSymbol), 1.2));
        painter.setBrush(Qt::NoBrush);
        QPainterPath eye;
        eye.moveTo(c.x() - r, c.y());
        eye.quadTo(c.x(), c.y() - r, c.x() + r, c.y());
        eye.quadTo(c.x(), c.y() + r, c.x() - r, c.y());
        painter.drawPath(eye);
        painter.setBrush(color(kSymbol));
        painter.drawEllipse(c, r * 0.3, r * 0.3);
        break;
    }
    case ECheckGlyph::Dash:
        // The dash ignores enabled and always uses kDisabled.
        painter.setPen(QPen(kDisabled, 1.5));
        painter.drawLine(QPointF(c.x() - r * 0.6, c.y()), QPointF(c.x() + r * 0.6, c.y()));
        break;
    case ECheckGlyph::Tick:
        // The tick runs from 0.8 r left of centre down to its bottom at 0.6 r below, then up to
        // 0.7 r above on the right.
        painter.setPen(QPen(color(kInUse), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({QPointF(c.x() - r * 0.8, c.y()), QPointF(c.x() - r * 0.2, c.y() + r * 0.6),
                                        QPointF(c.x() + r * 0.8, c.y() - r * 0.7)}));
        break;
    case ECheckGlyph::Cross:
        painter.setPen(QPen(color(kSwitchedOff), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(c.x() - r * 0.6, c.y() - r * 0.6), QPointF(c.x() + r * 0.6, c.y() + r * 0.6));
        painter.drawLine(QPointF(c.x() - r * 0.6, c.y() + r * 0.6), QPointF(c.x() + r * 0.6, c.y() - r * 0.6));
        break;
    case ECheckGlyph::Flag:
        // The pole stands 0.6 r left of centre and runs the full height of the box. The pennant
        // goes from its top to the centre line.
        painter.setPen(QPen(color(kKnownPoint), 1.2));
        painter.drawLine(QPointF(c.x() - r * 0.6, c.y() - r), QPointF(c.x() - r * 0.6, c.y() + r));
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(kSwitchedOff));
        painter.drawPolygon(QPolygonF({QPointF(c.x() - r * 0.6, c.y() - r), QPointF(c.x() + r, c.y() - r * 0.5),
                                       QPointF(c.x() - r * 0.6, c.y())}));
        break;
    case ECheckGlyph::Letter:
        // The letter's bytes are read as UTF-8 by fromStdString.
        PaintLetter(painter, box, QString::fromStdString(picture.m_strLetter), color(kSymbol));
        break;
    }
    // Undoes the pen, brush, font and antialiasing set above.
    painter.restore();
}
