/*
 * Prints a laid-out table page by page on a paged device, in page pixels. The page range is
 * clamped to the layout's page count, and the device's first page is already open, so newPage is
 * called only between pages.
 */
#include "render/GridPrinter.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "print/GridPrintLayout.h"
#include "print/GridPrintPage.h"
#include "render/PagePainter.h"

bool PrintGridSheet(QPagedPaintDevice& device, const CGridSheet& sheet, const CPageTitle& title, int first, int last) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QFont font = PageFont();
    BeginPagePixels(painter, device, font);
    const CPageMetrics metrics = PageMetricsOf(device, font);
    const CGridPrintLayout layout(sheet, metrics);
    const int count = layout.GetPageCount();
    // For example, first 3, last 0 and 5 pages give from 2 and to 4, which prints pages 3 to 5. A
    // first page past the end prints only the last page.
    const int from = first > 0 ? std::min(first, count) - 1 : 0;
    const int to = last > 0 ? std::min(last, count) - 1 : count - 1;
    for (int page = from; page <= to; ++page) {
        if (page > from) device.newPage();
        PaintPageDrawing(painter, DrawGridPage(sheet, layout, page, title, metrics));
    }
    return painter.end();
}
