// Printing and exporting from the window as a user does it, with the dialogs answered by hooks:
// the commands in the file menu, the pages the preview shows and a printer prints for the scheme
// and for a long table, the page setup taken by later prints, the pages painted onto images and
// looked at, and the export through its file dialog.
#include <QAction>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "document/ProjectDocument.h"
#include "frame/FrameCommands.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "outline/NodeKinds.h"
#include "print/GridPrintLayout.h"
#include "print/GridPrintPage.h"
#include "print/PrintTexts.h"
#include "render/PagePainter.h"
#include "render/SchemePagePrinter.h"
#include "scheme/SchemePainter.h"
#include "ui/print/FramePrintCommands.h"
#include "ui/print/FramePrinting.h"
#include "support/PdfPages.h"
#include "ui/window/MainFrame.h"
#include "PageInk.h"

namespace {

// The macro and the literal join at compile time into one path string.
const QString kDemo = QStringLiteral(TAV_EXAMPLES_DIR "/demo.tvb");

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// An A4 page at the screen's 96 dots per inch, white.
QImage BlankPage() {
    // A4 is 210 x 297 mm. At 96 dpi that is 210 / 25.4 * 96 = 793.7 and 297 / 25.4 * 96 = 1122.5,
    // rounded to 794 x 1123 pixels.
    QImage page(794, 1123, QImage::Format_RGB32);
    // 96 dots per inch / 0.0254 m gives about 3780 dots per metre, so anything measuring this
    // image in physical units sees 96 dpi.
    page.setDotsPerMeterX(3780);
    page.setDotsPerMeterY(3780);
    page.fill(Qt::white);
    return page;
}

class FramePrintingTest : public ::testing::Test {
protected:
    FramePrintingTest() {
        // Installed before the project opens, so messages shown while opening are recorded too.
        // Every prompt is answered Ok and its text kept, and the tests expect m_Messages to be
        // empty when nothing went wrong.
        m_Frame.Prompt().SetAnswerHook([this](const std::string& text, EPromptButtons) {
            m_Messages.push_back(text);
            return EPromptAnswer::Ok;
        });
        EXPECT_TRUE(m_Frame.OpenProject(kDemo));
        m_Frame.resize(1280, 800);
        m_Frame.show();
    }

    // The pages the preview window shows for what the window shows now.
    int PreviewPages() {
        // Stays -1 if the hook never runs, so a missing preview cannot pass for a page count.
        int pages = -1;
        // The hook receives the preview dialog; updatePreview makes it lay out the pages before
        // pageCount is read.
        m_Frame.Printing().SetPreviewHook([&pages](QPrintPreviewDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            // A failing ASSERT returns only from the lambda, which leaves pages at -1 for the
            // caller's check.
            ASSERT_NE(preview, nullptr);
            preview->updatePreview();
            pages = preview->pageCount();
        });
        m_Frame.RunCommand(kCmdPrintPreview);
        return pages;
    }

    // "Печать..." with the print dialog answered: the printer writes a PDF file at path (pages
    // first … last, or all for 0), or the dialog is cancelled.
    void PrintToPdfAt(const QString& path, bool accept = true, int first = 0, int last = 0) {
        // The hook stands for the print dialog: it sends the printer's output to a PDF file and
        // answers accept or cancel by its return value.
        m_Frame.Printing().SetPrintDialogHook([path, accept, first, last](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            // A first page of 0 keeps the whole document. Otherwise setFromTo takes 1-based pages,
            // so 2 and 3 print two pages.
            if (first > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(first, last);
            }
            return accept;
        });
        m_Frame.RunCommand(kCmdPrint);
    }
    std::string PrintToPdf(const QString& name) {
        PrintToPdfAt(m_Dir.filePath(name));
        return ReadFile(m_Dir.filePath(name));
    }

    // The catalogue with `extra` more points than the demo's seven, shown in the window.
    void ShowLongCatalogue(int extra) {
        // With extra set to 150 the catalogue holds 157 points named Т1 to Т150 beyond the demo's
        // own, each with its own coordinates offset by i.
        CSurveyObject& object = m_Frame.Document().GetObject();
        for (int i = 0; i < extra; ++i) {
            CControlPoint* point = object.m_Points.Lookup("Т" + std::to_string(i + 1), true);
            point->m_dX = 5000.0 + i;
            point->m_dY = 3000.0 + i;
            point->m_nFlags = point_flags::kComputed;
        }
        // Selecting the catalogue node makes the window show the table that the print commands
        // then take.
        m_Frame.SelectNode(kNodePointCatalog);
    }

    CMemoryProfile m_Profile;
    CMainFrame m_Frame{m_Profile};
    QTemporaryDir m_Dir;
    std::vector<std::string> m_Messages;
};

}  // namespace

TEST_F(FramePrintingTest, ThePrintCommandsAreCarriedOutFromTheFileMenu) {
    // Each command in the file menu must exist and be enabled while the scheme is shown.
    for (const int id : {kCmdPrint, kCmdPrintPreview, kCmdPrintSetup, kCmdExportScheme}) {
        QAction* action = m_Frame.Action(id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_TRUE(action->isEnabled()) << id;
    }
    EXPECT_EQ(m_Frame.Action(kCmdPrint)->text(), QStringLiteral("&Печать..."));
    EXPECT_EQ(m_Frame.Action(kCmdPrint)->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(m_Frame.Action(kCmdPrintPreview)->text(), QStringLiteral("П&редварительный Просмотр"));
    EXPECT_EQ(m_Frame.Action(kCmdPrintSetup)->text(), QStringLiteral("Н&астройки Печати..."));
    EXPECT_EQ(m_Frame.Action(kCmdExportScheme)->text(), QStringLiteral("&Экспорт Схемы..."));
    // Printing stays enabled after switching to a table.
    m_Frame.SelectNode(kNodePointCatalog);
    EXPECT_TRUE(m_Frame.Action(kCmdPrint)->isEnabled());
}

TEST_F(FramePrintingTest, TheSchemePreviewsAndPrintsAsOnePage) {
    EXPECT_EQ(PreviewPages(), 1);
    const std::string pdf = PrintToPdf(QStringLiteral("scheme.pdf"));
    // rfind at position 0 is a starts-with check for the PDF header.
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0U);
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(m_Messages.empty());
}

TEST_F(FramePrintingTest, ALongTablePrintsOnAsManyPagesAsThePreviewShows) {
    ShowLongCatalogue(150);
    // For the catalogue the shown content carries a sheet, which the layout below paginates.
    const CPrintContent content = ShownContent(m_Frame);
    ASSERT_NE(content.m_pSheet, nullptr);
    EXPECT_EQ(content.m_strCaption, "Каталог пунктов");
    const int pages = PreviewPages();
    EXPECT_GT(pages, 1);
    // A layout built from the printer's own metrics must give the preview's count, so preview and
    // print split the table the same way.
    const CGridPrintLayout layout(*content.m_pSheet, PageMetricsOf(m_Frame.Printing().Printer(), PageFont()));
    EXPECT_EQ(pages, layout.GetPageCount());
    EXPECT_EQ(PdfPageCount(PrintToPdf(QStringLiteral("catalogue.pdf"))), pages);

    // A range asked for in the print dialog: pages 2 and 3 only.
    const QString path = m_Dir.filePath(QStringLiteral("range.pdf"));
    PrintToPdfAt(path, true, 2, 3);
    EXPECT_EQ(PdfPageCount(ReadFile(path)), 2);
}

TEST_F(FramePrintingTest, EveryPrintedPageOfATableShowsTheTitleTheHeaderRowsAndItsNumber) {
    ShowLongCatalogue(150);
    const CPrintContent content = ShownContent(m_Frame);
    ASSERT_NE(content.m_pSheet, nullptr);
    const QImage blank = BlankPage();
    const QFont font = PageFont();
    // The metrics come from the 96 dpi image and the page font, so the pixel regions below match
    // what is painted.
    const CPageMetrics metrics = PageMetricsOf(blank, font);
    const CGridPrintLayout layout(*content.m_pSheet, metrics);
    ASSERT_GT(layout.GetPageCount(), 1);
    const int line = qRound(metrics.m_dLineHeight);
    // The header starts one and a half lines down; with a line of 20 px, for example, it starts at
    // 30, and the grey is sampled at y 33.
    const int headerTop = qRound(metrics.m_dLineHeight * 1.5);
    for (int index = 0; index < layout.GetPageCount(); ++index) {
        // A fresh copy for each page, so no ink carries over between pages.
        QImage page = blank;
        {
            QPainter painter(&page);
            BeginPagePixels(painter, page, font);
            PaintPageDrawing(painter, DrawGridPage(*content.m_pSheet, layout, index,
                                                   {content.m_strObjectName, content.m_strCaption}, metrics));
        }
        // The object's name is looked for in the left 300 px of the first line, and the caption
        // from x 500 to the right edge (500 + 294 = 794).
        EXPECT_GT(InkIn(page, QRect(0, 0, 300, line)), 20) << "the object's name, page " << index;
        EXPECT_GT(InkIn(page, QRect(500, 0, 294, line)), 20) << "the table's caption, page " << index;
        // The header's grey face right under the title, on every page.
        EXPECT_EQ(page.pixelColor(3, headerTop + 3), QColor(0xE6, 0xE6, 0xE6)) << index;
        // Row text is looked for 40 px below the header top; the page number sits on the last
        // line, between x 300 and 494.
        EXPECT_GT(InkIn(page, QRect(0, headerTop + 40, 200, 40)), 20) << "rows, page " << index;
        EXPECT_GT(InkIn(page, QRect(300, 1123 - line, 194, line)), 10) << "the page number, page " << index;
    }
}

TEST_F(FramePrintingTest, ThePrintedSchemeShowsItsTitleAndItsPointsOnThePage) {
    const CPrintContent content = ShownContent(m_Frame);
    ASSERT_NE(content.m_pScheme, nullptr);
    ASSERT_FALSE(content.m_Shown.IsEmpty());
    QImage page = BlankPage();
    const QFont font = PageFont();
    // The scheme is laid out on the image's metrics; a positive scale shows that the shown points
    // were fitted to the page.
    const CSchemePage layout = LayOutSchemePage(content.m_strObjectName, content.m_Shown, PageMetricsOf(page, font));
    EXPECT_GT(layout.m_nScale, 0);
    {
        QPainter painter(&page);
        BeginPagePixels(painter, page, font);
        PaintSchemePage(painter, layout, *content.m_pScheme);
    }
    const int line = qRound(PageMetricsOf(page, font).m_dLineHeight);
    EXPECT_GT(InkIn(page, QRect(0, 0, 300, line)), 20) << "the object's name";
    // The scale is looked for in the right end of the title line, from x 600 to 794.
    EXPECT_GT(InkIn(page, QRect(600, 0, 194, line)), 20) << "the scale";
    int red = 0;
    int magenta = 0;
    // The scan starts below the title line, so only the drawing is counted.
    for (int y = line; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor colour = page.pixelColor(x, y);
            // Red means a high red channel with low green and blue; magenta means high red and
            // blue with low green.
            if (colour.red() > 150 && colour.green() < 90 && colour.blue() < 90) ++red;
            if (colour.red() > 150 && colour.green() < 90 && colour.blue() > 150) ++magenta;
        }
    }
    EXPECT_GT(red, 50) << "the given points and the distance between them";
    EXPECT_GT(magenta, 10) << "the dotted stake-out rays";
}

TEST_F(FramePrintingTest, ThePageSetupIsTakenByTheNextPrints) {
    ShowLongCatalogue(150);
    const int portrait = PreviewPages();
    bool asked = false;
    // The hook stands for the page setup dialog: it turns the page sideways and returns true, as
    // if the user confirmed.
    m_Frame.Printing().SetPageSetupHook([&asked](QPrinter& printer) {
        asked = true;
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    m_Frame.RunCommand(kCmdPrintSetup);
    EXPECT_TRUE(asked);
    EXPECT_EQ(m_Frame.Printing().Printer().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_GT(PreviewPages(), portrait);  // fewer rows go on a page turned sideways
}

TEST_F(FramePrintingTest, ACancelledPrintDialogPrintsNothing) {
    const QString path = m_Dir.filePath(QStringLiteral("cancelled.pdf"));
    // The hook returns false as a cancelled dialog, so no file may appear and no message is shown.
    PrintToPdfAt(path, false);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(m_Messages.empty());
}

TEST_F(FramePrintingTest, APrinterThatCannotStartIsToldAndAnEmptyProjectPrintsItsTitle) {
    // The directory "missing" does not exist in the temporary folder, so the PDF cannot be
    // written, and exactly one kPageNotPrinted message is expected.
    PrintToPdfAt(m_Dir.filePath(QStringLiteral("missing/scheme.pdf")));
    EXPECT_EQ(m_Messages, (std::vector<std::string>{kPageNotPrinted}));

    m_Messages.clear();
    // An empty project still previews and prints one page, which carries its title.
    m_Frame.NewProject();
    EXPECT_EQ(PreviewPages(), 1);
    EXPECT_EQ(PdfPageCount(PrintToPdf(QStringLiteral("empty.pdf"))), 1);
    EXPECT_TRUE(m_Messages.empty());
}

TEST_F(FramePrintingTest, TheSchemeIsExportedToTheFileTheDialogNames) {
    const QString svg = m_Dir.filePath(QStringLiteral("scheme.svg"));
    // The hook supplies the path the file dialog would return.
    m_Frame.Printing().SetExportPathHook([svg] { return svg; });
    m_Frame.RunCommand(kCmdExportScheme);
    const std::string bytes = ReadFile(svg);
    // The SVG must start with an XML declaration and contain the scale caption.
    EXPECT_EQ(bytes.rfind("<?xml", 0), 0U);
    EXPECT_NE(bytes.find("Масштаб 1:"), std::string::npos);
    EXPECT_TRUE(m_Messages.empty());

    // An unwritable path gives one message starting with "Схема не экспортирована: " and leaves no
    // file.
    const QString nowhere = m_Dir.filePath(QStringLiteral("missing/scheme.pdf"));
    m_Frame.Printing().SetExportPathHook([nowhere] { return nowhere; });
    m_Frame.RunCommand(kCmdExportScheme);
    ASSERT_EQ(m_Messages.size(), 1U);
    EXPECT_EQ(m_Messages[0].rfind("Схема не экспортирована: ", 0), 0U) << m_Messages[0];
    EXPECT_FALSE(QFile::exists(nowhere));
}
