/*
 * Exports the whole object's scheme. DXF is built from the scheme scene; PDF and SVG paint the
 * printed page through CSchemePainter, with the window fitted to the whole object and the paper
 * turned when that gives the larger scale. Every format's bytes are first made in memory, and only
 * complete bytes reach WriteFileAtomically. A failure at either stage returns false with a message
 * built from the reason.
 */
#include "render/SchemeExport.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <optional>

#include "core/text/Format.h"
#include "core/text/PrintableText.h"
#include "io/SafeFile.h"
#include "model/SurveyObject.h"
#include "render/PagePainter.h"
#include "render/SchemePagePrinter.h"
#include "scheme/SchemePainter.h"
#include "scheme/export/SchemeDxf.h"
#include "scheme/export/SchemeExportFormat.h"
#include "scheme/scene/SchemeBuilder.h"

namespace {

constexpr double kMarginMillimetres = 10.0;
// This only sets the PDF's device resolution. BeginPagePixels still scales it so that drawing
// happens in page pixels.
constexpr int kPdfResolution = 1200;  // dots per inch

// The paper turned, when that shows the ground at the larger scale.
QPageLayout Turned(QPageLayout paper, const CWorldRect& window) {
    // The fit is judged on the printable area in millimetres with the page font, the same metrics
    // the page layout uses later.
    const CPageMetrics metrics = PageMetricsOf(paper.paintRect(QPageLayout::Millimeter).size(), PageFont());
    if (FitsBetterTurned(window, metrics))
        paper.setOrientation(paper.orientation() == QPageLayout::Portrait ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
    return paper;
}

std::optional<std::string> PdfBytes(CSchemePainter& scheme, const std::string& name, const CWorldRect& window,
                                    const QPageLayout& paper) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(paper);
    writer.setTitle(QString::fromStdString(PrintableText(name)));
    writer.setCreator(QStringLiteral("TAV"));
    // PrintSchemePage ends the painter, which completes the PDF in the buffer; only after that are
    // the bytes read.
    if (!PrintSchemePage(writer, scheme, name, window)) return std::nullopt;
    return buffer.data().toStdString();
}

std::optional<std::string> SvgBytes(CSchemePainter& scheme, const std::string& name, const CWorldRect& window,
                                    const QPageLayout& paper) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QRectF full = paper.fullRect(QPageLayout::Millimeter);
    const QRectF printable = paper.paintRect(QPageLayout::Millimeter);
    // The SVG's size and view box are the full sheet in page pixels, and its resolution is page
    // pixels per inch, so one SVG unit is one page pixel. The margins are then applied by the
    // translate below.
    const QSize size(qRound(PagePixelsFromMillimetres(full.width())), qRound(PagePixelsFromMillimetres(full.height())));
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(qRound(kPagePixelsPerInch));
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QString::fromStdString(PrintableText(name)));
    generator.setDescription(QStringLiteral("TAV"));
    QPainter painter;
    if (!painter.begin(&generator)) return std::nullopt;
    const QFont font = PageFont();
    BeginPagePixels(painter, generator, font);
    painter.translate(PagePixelsFromMillimetres(printable.left()), PagePixelsFromMillimetres(printable.top()));
    PaintSchemePage(painter, LayOutSchemePage(name, window, PageMetricsOf(printable.size(), font)), scheme);
    // The SVG document is complete in the buffer only once the painter has ended.
    if (!painter.end()) return std::nullopt;
    return buffer.data().toStdString();
}

}  // namespace

QPageLayout DefaultExportPaper() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                       QPageLayout::Millimeter);
}

bool ExportSchemeFile(const CSurveyObject& object, const std::string& path, const QPageLayout& paper,
                      std::string* error) {
    const std::optional<ESchemeFormat> format = SchemeFormatOfPath(path);
    if (!format) {
        if (error) *error = Format(kSchemeFormatUnknown, path);
        return false;
    }
    std::optional<std::string> bytes;
    if (*format == ESchemeFormat::Dxf) {
        bytes = WriteSchemeDxf(BuildSchemeScene(object));
    } else {
        CSchemePainter scheme;
        scheme.SetObject(&object);
        const CWorldRect window = scheme.FittedWindow();
        // Only PDF and SVG reach this branch; DXF has no paper to turn.
        const QPageLayout turned = Turned(paper, window);
        bytes = *format == ESchemeFormat::Pdf ? PdfBytes(scheme, object.m_strName, window, turned)
                                              : SvgBytes(scheme, object.m_strName, window, turned);
    }
    // This default stays as the reason when no bytes were made. If the write fails instead, the
    // message is whatever WriteFileAtomically left in reason.
    std::string reason = "не удалось построить страницу схемы";
    if (bytes && WriteFileAtomically(path, *bytes, &reason)) return true;
    if (error) *error = Format(kSchemeNotExported, reason);
    return false;
}
