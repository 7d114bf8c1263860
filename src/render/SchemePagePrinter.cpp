/*
 * Paints the scheme page, its title drawing and then the scheme itself, on a painter already in
 * page pixels. PrintSchemePage opens the device, lays out the page from the device's metrics and
 * paints it.
 */
#include "render/SchemePagePrinter.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include "render/PagePainter.h"
#include "render/PainterCanvas.h"
#include "scheme/SchemePainter.h"

void PaintSchemePage(QPainter& painter, const CSchemePage& page, CSchemePainter& scheme) {
    PaintPageDrawing(painter, page.m_Title);
    painter.save();
    const CPageRect& area = page.m_Drawing;
    // The origin moves to the drawing area so the scheme's client starts at (0, 0). The clip keeps
    // symbols from spilling onto the title and margins, and restore undoes both.
    painter.translate(area.m_dX, area.m_dY);
    const QSize client(page.m_Transform.GetClientWidth(), page.m_Transform.GetClientHeight());
    painter.setClipRect(QRect(QPoint(0, 0), client), Qt::IntersectClip);
    CPainterCanvas canvas(painter, client);
    scheme.DrawScheme(canvas, page.m_Transform);
    painter.restore();
}

bool PrintSchemePage(QPagedPaintDevice& device, CSchemePainter& scheme, const std::string& objectName,
                     const CWorldRect& shown) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QFont font = PageFont();
    BeginPagePixels(painter, device, font);
    PaintSchemePage(painter, LayOutSchemePage(objectName, shown, PageMetricsOf(device, font)), scheme);
    return painter.end();
}
