/*
 * Holds one high-resolution printer, set to A4 with 10 mm margins, that every print, preview, page
 * setup and export reads, so a page setup carries over to later commands. Print and Preview both
 * end in PrintOnPrinter, which passes the printer's page range to PrintContent. PrintContent
 * prints a table through the grid printer, or the scheme through the scheme page printer. Each
 * dialog can be replaced by a hook. The last export path is remembered and starts the next export
 * dialog with its file kind.
 */
#include "ui/print/FramePrinting.h"

#include <QApplication>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "core/Prompt.h"
#include "print/GridPrintLayout.h"
#include "print/PrintTexts.h"
#include "render/GridPrinter.h"
#include "render/PagePainter.h"
#include "render/SchemeExport.h"
#include "render/SchemePagePrinter.h"
#include "scheme/export/SchemeExportFormat.h"
#include "ui/ports/QtText.h"

namespace {

// The paper the printer starts with, whatever the locale: A4 with 10 mm margins.
constexpr double kMarginMillimetres = 10.0;

// The pages the content takes on the printer (the scheme takes one).
int PageCount(const CPrintContent& content, QPrinter& printer) {
    // A scheme takes one page; a table's count comes from laying it out on the printer's current
    // page with the page font.
    if (!content.m_pSheet) return 1;
    return CGridPrintLayout(*content.m_pSheet, PageMetricsOf(printer, PageFont())).GetPageCount();
}

}  // namespace

CFramePrinting::CFramePrinting(CPrompt& prompt, QWidget* parent)
    : QObject(parent), m_Prompt(prompt), m_pParent(parent), m_pPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    m_pPrinter->setPageSize(QPageSize(QPageSize::A4));
    m_pPrinter->setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                               QPageLayout::Millimeter);
}

CFramePrinting::~CFramePrinting() = default;

bool CFramePrinting::PrintContent(const CPrintContent& content, QPagedPaintDevice& device, int first, int last) {
    // A table wins when both a table and a scheme are set.
    if (content.m_pSheet)
        return PrintGridSheet(device, *content.m_pSheet, {content.m_strObjectName, content.m_strCaption}, first, last);
    if (content.m_pScheme)
        return PrintSchemePage(device, *content.m_pScheme, content.m_strObjectName, content.m_Shown);
    // Content with neither gives false, which PrintOnPrinter reports as a page not printed.
    return false;
}

void CFramePrinting::PrintOnPrinter(const CPrintContent& content, QPrinter& printer) {
    const bool range = printer.printRange() == QPrinter::PageRange;
    // Without a range both bounds are 0, which PrintContent takes as all pages; a range of 2 to 3
    // prints those two pages.
    if (!PrintContent(content, printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0))
        m_Prompt.Inform(kPageNotPrinted, kProgramCaption, EPromptIcon::Error);
}

void CFramePrinting::Print(const CPrintContent& content) {
    QPrinter& printer = *m_pPrinter;
    // The job is named after the table's tree path, or after the object for the scheme.
    printer.setDocName(ToQt(content.m_pSheet ? content.m_strCaption : content.m_strObjectName));
    // Each print starts from all pages, so a range chosen in one print does not narrow the next.
    printer.setPrintRange(QPrinter::AllPages);
    bool accepted = false;
    if (m_PrintHook) {
        accepted = m_PrintHook(printer);
    } else {
        QPrintDialog dialog(&printer, m_pParent);
        // The dialog's page bounds run from 1 to the count on the printer as it is set up now.
        dialog.setMinMax(1, PageCount(content, printer));
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (accepted) PrintOnPrinter(content, printer);
}

void CFramePrinting::Preview(const CPrintContent& content) {
    // Resets the range for the same reason as Print, so the preview shows every page.
    m_pPrinter->setPrintRange(QPrinter::AllPages);
    QPrintPreviewDialog dialog(m_pPrinter.get(), m_pParent);
    dialog.setWindowTitle(ToQt(kPreviewCaption));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this, &content](QPrinter* printer) { PrintOnPrinter(content, *printer); });
    if (m_PreviewHook) m_PreviewHook(dialog);
    else dialog.exec();
}

void CFramePrinting::PageSetup() {
    // The hook's bool result is ignored.
    if (m_PageSetupHook) {
        m_PageSetupHook(*m_pPrinter);
        return;
    }
    QPageSetupDialog dialog(m_pPrinter.get(), m_pParent);
    dialog.exec();
}

QString CFramePrinting::AskExportPath(const QString& folder) {
    // The dialog starts at the last export's path, otherwise in the given folder.
    QFileDialog dialog(m_pParent, ToQt(kSchemeExportCaption), m_strLastExport.isEmpty() ? folder : m_strLastExport);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const CSchemeFormatInfo& format : SchemeExportFormats()) filters << ToQt(format.m_szFilter);
    dialog.setNameFilters(filters);
    const auto suffixOf = [&filters](const QString& filter) {
        // A filter not found in the list has index -1 and falls back to the first format's suffix.
        return ToQt(SchemeExportFormats()[static_cast<size_t>(std::max<qsizetype>(filters.indexOf(filter), 0))].m_szSuffix);
    };
    // Reselects the kind of the last exported file when its ending names one.
    if (const auto last = SchemeFormatOfPath(FromQt(m_strLastExport)))
        dialog.selectNameFilter(ToQt(SchemeFormatInfo(*last).m_szFilter));
    dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, &suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    QString path = dialog.selectedFiles().front();
    // A name with another ending is taken as it is, with the chosen kind's ending added.
    if (!SchemeFormatOfPath(FromQt(path))) path += QLatin1Char('.') + suffixOf(dialog.selectedNameFilter());
    return path;
}

void CFramePrinting::ExportScheme(const CSurveyObject& object, const QString& folder) {
    const QString path = m_ExportPathHook ? m_ExportPathHook() : AskExportPath(folder);
    if (path.isEmpty()) return;
    // Remembered before the export runs, so even after a failed export the next dialog starts
    // there.
    m_strLastExport = path;
    std::string error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Runs under a wait cursor, which is restored before any error box; error receives the message
    // that is then shown.
    const bool exported = ExportSchemeFile(object, FromQt(path), m_pPrinter->pageLayout(), &error);
    QApplication::restoreOverrideCursor();
    if (!exported) m_Prompt.Inform(error, kProgramCaption, EPromptIcon::Error);
}
