/*
 * Paints the 500×339 program picture. It has a sky gradient from dark at the top to light at the
 * bottom, a small network of lines with triangle markers, and three title lines in the top 130
 * pixels.
 */
#include "ui/dialogs/ProgramPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap ProgramPicture() {
    QPixmap picture(500, 339);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 339);
    sky.setColorAt(0.0, QColor(24, 62, 110));
    sky.setColorAt(1.0, QColor(120, 170, 210));
    painter.fillRect(picture.rect(), sky);

    // A small triangulation network: the program's subject at a glance.
    const QPointF points[] = {{60, 280}, {170, 200}, {300, 250}, {250, 120}, {420, 170}, {380, 300}};
    // Each pair indexes two entries of points, giving nine sides among the six stations.
    const int sides[][2] = {{0, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 4}, {2, 4}, {2, 5}, {4, 5}, {0, 2}};
    painter.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
    for (const auto& side : sides) painter.drawLine(points[side[0]], points[side[1]]);
    painter.setPen(QPen(QColor(200, 0, 0), 2));
    painter.setBrush(QColor(255, 230, 230));
    // Each marker is 12 pixels wide and 11 tall, with its apex 7 above the point and its base 4
    // below, so it sits roughly centred on the station.
    for (const QPointF& point : points) {
        QPainterPath triangle;
        triangle.moveTo(point + QPointF(0, -7));
        triangle.lineTo(point + QPointF(-6, 4));
        triangle.lineTo(point + QPointF(6, 4));
        triangle.closeSubpath();
        painter.drawPath(triangle);
    }

    painter.setPen(Qt::white);
    QFont title(QStringLiteral("DejaVu Sans"), 44, QFont::Bold);
    painter.setFont(title);
    painter.drawText(QRect(30, 20, 440, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TAV"));
    QFont subtitle(QStringLiteral("DejaVu Sans"), 13);
    painter.setFont(subtitle);
    painter.drawText(QRect(32, 88, 440, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8("Обработка геодезических измерений"));
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    painter.drawText(QRect(32, 112, 440, 18), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("Версия 5.0"));
    return picture;
}
