#include "ui/report/ReportPrinter.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "report/ReportPages.h"
#include "ui/ports/QtText.h"
#include "ui/report/ReportType.h"

namespace {


// The scale that brings the widest line within the page width (1 when all fit).
qreal FitWidthScale(const std::vector<std::string>& lines, const QFontMetricsF& metrics, qreal pageWidth) {
    // The font has one advance for every character, so the longest line in characters is the
    // widest; measuring it alone keeps a long report quick to print.
    size_t widest = 0;
    qsizetype widestLength = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const qsizetype length = ToQt(lines[i]).size();
        if (length > widestLength) {
            widestLength = length;
            widest = i;
        }
    }
    if (lines.empty()) return 1.0;
    const qreal width = metrics.horizontalAdvance(ReportLineText(lines[widest]));
    return width > pageWidth ? pageWidth / width : 1.0;
}

}  // namespace

bool PrintReportLines(const std::vector<std::string>& lines, QPagedPaintDevice& device) {
    // Paper is held and bound at its left edge: the text starts at least 15 mm in.
    constexpr qreal kLeftMarginMm = 15.0;
    QMarginsF margins = device.pageLayout().margins(QPageLayout::Millimeter);
    if (margins.left() < kLeftMarginMm) {
        margins.setLeft(kLeftMarginMm);
        device.setPageMargins(margins, QPageLayout::Millimeter);
    }
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QFont font = ReportFont();
    painter.setFont(font);
    const QFontMetricsF metrics(font, &device);
    const QRectF page(0, 0, device.width(), device.height());
    const qreal scale = FitWidthScale(lines, metrics, page.width());
    painter.scale(scale, scale);
    const qreal lineHeight = metrics.lineSpacing();
    const qreal height = page.height() / scale;
    const qreal width = page.width() / scale;
    // The foot holds the page number under one blank line.
    const int linesPerPage = static_cast<int>((height - 2 * lineHeight) / lineHeight);
    const CReportPages pages(static_cast<int>(lines.size()), linesPerPage);
    for (int page = 0; page < pages.PageCount(); ++page) {
        if (page > 0) device.newPage();
        qreal y = metrics.ascent();
        for (int line = pages.FirstLine(page); line < pages.EndLine(page); ++line, y += lineHeight)
            painter.drawText(QPointF(0, y), ReportLineText(lines[static_cast<size_t>(line)]));
        const QString footer = ToQt(ReportPageFooter(page + 1, pages.PageCount()));
        painter.drawText(QRectF(0, height - lineHeight, width, lineHeight), Qt::AlignHCenter | Qt::AlignBottom, footer);
    }
    return painter.end();
}
