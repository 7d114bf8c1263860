/*
 * Draws the tool bar's button pictures in code, so no image files are shipped. DrawingOf picks a
 * painting function for a command id, and Draw runs it twice on transparent pixmaps of 16 and 32
 * pixels. The painter is scaled so the same 16-unit coordinates fill both sizes. ToolIcon joins
 * the two, and a command without a drawing gets a null icon. Sheet and the three shared colours
 * give the pictures a common look.
 */
#include "ui/window/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>
#include <functional>

#include "frame/FrameCommands.h"

namespace {

using Drawing = std::function<void(QPainter&)>;

// Draws on a 16 x 16 grid, at 16 and 32 pixels.
QIcon Draw(const Drawing& drawing) {
    QIcon icon;
    // Both sizes go into one QIcon, and Qt picks the one that best suits the size the bar asks
    // for.
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // At 32 pixels the factor is 2, so the point (8, 8) lands on (16, 16).
        painter.scale(size / 16.0, size / 16.0);
        drawing(painter);
        icon.addPixmap(pixmap);
    }
    return icon;
}

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kAccent(30, 100, 180);

// Callers place rectangles on .5 coordinates. At 16 px a 1-wide pen centred on x = 1.5 then covers
// exactly the pixels from 1 to 2, with no blur.
void Sheet(QPainter& p, QRectF rect) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(rect);
}

// Ids without a case get an empty std::function, which ToolIcon tests before drawing.
Drawing DrawingOf(int id) {
    switch (id) {
    case kCmdCut:
        return [](QPainter& p) {
            p.setPen(QPen(kInk, 1.2));
            p.drawLine(QPointF(4, 1), QPointF(11, 11));
            p.drawLine(QPointF(12, 1), QPointF(5, 11));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(4, 13), 2.2, 2.2);
            p.drawEllipse(QPointF(12, 13), 2.2, 2.2);
        };
    case kCmdCopyText:
        return [](QPainter& p) {
            Sheet(p, QRectF(1.5, 1.5, 8, 10));
            // The second sheet is drawn over the first, so the front copy hides part of the back
            // one.
            Sheet(p, QRectF(6.5, 4.5, 8, 10));
        };
    case kCmdPaste:
        return [](QPainter& p) {
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(190, 140, 70));
            p.drawRect(QRectF(2.5, 2.5, 10, 12));
            Sheet(p, QRectF(6.5, 6.5, 8, 8));
            p.setBrush(kInk);
            p.drawRect(QRectF(5.5, 1, 4, 2.5));
        };
    case kCmdPrint:
        return [](QPainter& p) {
            Sheet(p, QRectF(4.5, 1.5, 7, 5));
            p.setBrush(QColor(170, 170, 170));
            p.drawRect(QRectF(1.5, 6.5, 13, 6));
            Sheet(p, QRectF(4.5, 10.5, 7, 4));
        };
    case kCmdFitObject:
        return [](QPainter& p) {
            p.setPen(QPen(kAccent, 1.5));
            const QPointF corners[] = {{1.5, 1.5}, {14.5, 1.5}, {14.5, 14.5}, {1.5, 14.5}};
            for (int i = 0; i < 4; ++i) {
                const QPointF c = corners[i];
                // dx and dy point inward from each corner. For corner 1 at (14.5, 1.5), the lines
                // go to (10.5, 1.5) and (14.5, 5.5).
                const double dx = i == 0 || i == 3 ? 4 : -4;
                const double dy = i < 2 ? 4 : -4;
                p.drawLine(c, c + QPointF(dx, 0));
                p.drawLine(c, c + QPointF(0, dy));
            }
            p.setPen(QPen(QColor(200, 0, 0), 1));
            p.drawLine(QPointF(5, 11), QPointF(11, 5));
        };
    case kCmdZoomTool:
        return [](QPainter& p) {
            p.setPen(QPen(kInk, 1.5));
            p.setBrush(QColor(220, 235, 250));
            p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
            p.setPen(QPen(kInk, 2.5));
            p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
        };
    case kCmdPanTool:
        return [](QPainter& p) {
            p.setPen(QPen(kAccent, 1.5));
            p.drawLine(QPointF(8, 1), QPointF(8, 15));
            p.drawLine(QPointF(1, 8), QPointF(15, 8));
            p.setBrush(kAccent);
            for (const auto& tip : {std::array<QPointF, 3>{QPointF(8, 0.5), QPointF(5.5, 3.5), QPointF(10.5, 3.5)},
                                    std::array<QPointF, 3>{QPointF(8, 15.5), QPointF(5.5, 12.5), QPointF(10.5, 12.5)},
                                    std::array<QPointF, 3>{QPointF(0.5, 8), QPointF(3.5, 5.5), QPointF(3.5, 10.5)},
                                    std::array<QPointF, 3>{QPointF(15.5, 8), QPointF(12.5, 5.5), QPointF(12.5, 10.5)}})
                p.drawPolygon(tip.data(), 3);
        };
    case kCmdUndoPage:
        return [](QPainter& p) {
            p.setPen(QPen(QColor(180, 60, 30), 1.8));
            p.setBrush(Qt::NoBrush);
            // Angles are in sixteenths of a degree. The arc starts at the top (90°), and the
            // negative span of 250° runs clockwise.
            p.drawArc(QRectF(3, 4, 10, 9), 90 * 16, -250 * 16);
            p.setBrush(QColor(180, 60, 30));
            const QPointF head[] = {{2, 4}, {7.5, 1.5}, {7.5, 6.5}};
            p.drawPolygon(head, 3);
        };
    case kCmdShowChanges:
        return [](QPainter& p) {
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(kPaper);
            QPainterPath eye;
            eye.moveTo(1, 8);
            eye.quadTo(8, 1, 15, 8);
            eye.quadTo(8, 15, 1, 8);
            p.drawPath(eye);
            p.setBrush(kAccent);
            p.drawEllipse(QPointF(8, 8), 2.5, 2.5);
        };
    case kCmdJournalLayout:
        return [](QPainter& p) {
            Sheet(p, QRectF(2.5, 1.5, 11, 13));
            p.setPen(QPen(kAccent, 1));
            // The lines fall at y = 4.5, 7.5, 10.5 and 13.5; the next value, 16.5, stops the loop.
            for (double y = 4.5; y < 14; y += 3) p.drawLine(QPointF(4, y), QPointF(12, y));
            p.drawLine(QPointF(7.5, 2), QPointF(7.5, 14));
        };
    case kCmdCalculator:
        return [](QPainter& p) {
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(210, 210, 200));
            p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
            p.setBrush(QColor(200, 230, 200));
            p.drawRect(QRectF(4, 2, 8, 3));
            p.setBrush(kInk);
            // A 3 x 3 keypad, with columns at x = 4, 7 and 10 and rows at y = 7, 9.8 and 12.6.
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 3; ++column)
                    p.drawRect(QRectF(4 + column * 3, 7 + row * 2.8, 1.6, 1.6));
        };
    default:
        return {};
    }
}

}  // namespace

// A null icon for any command without a drawing.
QIcon ToolIcon(int commandId) {
    const Drawing drawing = DrawingOf(commandId);
    return drawing ? Draw(drawing) : QIcon();
}
