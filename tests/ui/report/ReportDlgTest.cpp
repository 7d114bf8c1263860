// The report window as the computations and the user meet it: the sink, closing and showing
// again, the layout, saving in both encodings and printing, with the dialogs replaced by hooks.
#include <QApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "io/SafeFile.h"
#include "report/ReportSink.h"
#include "support/RecordingPrompt.h"
#include "ui/ports/QtText.h"
#include "ui/report/ReportDlg.h"
#include "ui/report/ReportPrinter.h"
#include "ui/report/ReportView.h"

namespace fs = std::filesystem;

namespace {

// Each test builds its own report window, with a prompt that records messages instead of showing
// them, and its own folder in the system temporary directory.
class ReportDlg : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the running test, so tests never share files. Removing it
        // before creating it clears whatever an earlier interrupted run left behind, so the cancel
        // test can expect an empty folder.
        m_Folder = fs::temp_directory_path() /
                   (std::string("tav_ui_report_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    // What a computation does: clear, write, refresh, show.
    void Report(std::initializer_list<const char*> pieces) {
        // Clear first, so any earlier report goes. The window is then shown, and the helper waits
        // until it is exposed, because the size, layout and focus checks only hold once it is on
        // screen. A failed ASSERT here ends only this helper, not the test.
        CReportSink& sink = m_Dialog.Sink();
        sink.Clear();
        for (const char* piece : pieces) sink.AddText(piece);
        sink.Refresh();
        sink.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Dialog));
    }
    // Finds a button by its caption, which must match exactly, including the ellipsis character.
    // If there is none, it records a non-fatal failure and returns nullptr.
    QPushButton* Button(const char* text) const {
        for (QPushButton* button : m_Dialog.findChildren<QPushButton*>())
            if (button->text() == QString::fromUtf8(text)) return button;
        ADD_FAILURE() << "no button " << text;
        return nullptr;
    }
    void SaveAs(const std::string& path, EReportEncoding encoding) {
        // The hook stands in for the file dialog and returns the chosen path and encoding. The
        // click then runs the whole save as a user would. The lambda captures `path` by value, so
        // it outlives this call.
        m_Dialog.SetSaveDialogHook([=] { return CReportSaveChoice{path, encoding}; });
        QTest::mouseClick(Button("Сохранить отчет…"), Qt::LeftButton);
    }
    std::string PathOf(const char* name) const { return (m_Folder / name).string(); }

    // Members are initialised in declaration order, so the prompt exists before the dialog that is
    // given it.
    CRecordingPrompt m_Prompt;
    CReportDlg m_Dialog{m_Prompt};
    fs::path m_Folder;
};

// Counts page objects. The pattern needs a character other than 's' after "/Page", so the "/Pages"
// tree node is not counted: a one-page file has one "/Page" and one "/Pages", and the result is 1.
int PdfPages(const std::string& bytes) {
    const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

}  // namespace

TEST_F(ReportDlg, ShowsTheReportWithTheFocusInTheText) {
    // The second piece starts with a newline, so the report holds three lines, with an empty one
    // in the middle.
    Report({"Объект: Полигон", "\nЗадача 1: Сеть"});
    EXPECT_TRUE(m_Dialog.isVisible());
    EXPECT_EQ(m_Dialog.windowTitle(), QStringLiteral("Отчет"));
    EXPECT_FALSE(m_Dialog.isModal());
    EXPECT_EQ(m_Dialog.View().Lines(), (std::vector<std::string>{"Объект: Полигон", "", "Задача 1: Сеть"}));
    EXPECT_TRUE(m_Dialog.View().hasFocus());
}

// The precision statement's box is 107 characters: the window opens wide enough to read it
// whole, and keeps the width the user gives it while it is open.
TEST_F(ReportDlg, OpensWideEnoughForTheWidestLine) {
    // 1 + 105 + 1 gives the 107 characters of the box.
    const std::string box = "+" + std::string(105, '-') + "+";
    Report({"Ведомость оценки точности", box.c_str()});
    const QFontMetrics metrics(m_Dialog.View().font());
    // Measured with the view's own font, so the check holds whatever font the view uses.
    EXPECT_GE(m_Dialog.View().viewport()->width(), metrics.horizontalAdvance(QString::fromStdString(box)));
    // Narrowing the window and reporting again shows that the width is not reset each time the
    // window is shown.
    m_Dialog.resize(300, m_Dialog.height());
    Report({box.c_str()});
    EXPECT_EQ(m_Dialog.width(), 300);
}

// Paper is held at its left edge: printing keeps at least 15 mm there whatever the page setup.
TEST_F(ReportDlg, PrintsWithALeftMarginOfFifteenMillimetres) {
    QPdfWriter writer(ToQt(PathOf("margin.pdf")));
    // Margins of 2 mm on every side: printing must raise only the left one to 15 mm.
    writer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    ASSERT_TRUE(PrintReportLines({"Ведомость"}, writer));
    EXPECT_NEAR(writer.pageLayout().margins(QPageLayout::Millimeter).left(), 15.0, 1e-6);
    EXPECT_NEAR(writer.pageLayout().margins(QPageLayout::Millimeter).top(), 2.0, 1e-6);  // the rest as set
}

TEST_F(ReportDlg, CloseButtonInTheTopRightCornerAndTheTextBelowIt) {
    Report({"Ведомость"});
    // One comfortable size and one cramped size. processEvents lets the layout apply each resize
    // before the geometry is read.
    for (const QSize size : {QSize(640, 400), QSize(300, 150)}) {
        m_Dialog.resize(size);
        QApplication::processEvents();
        const QRect close = Button("Закрыть")->geometry();
        const QRect view = m_Dialog.View().geometry();
        // A rectangle flush with the right edge has right() equal to width - 1.
        EXPECT_EQ(close.right(), m_Dialog.width() - 1);
        EXPECT_EQ(close.top(), 0);
        EXPECT_EQ(view.top(), close.bottom() + 1);
        EXPECT_EQ(view.left(), 0);
        EXPECT_EQ(view.width(), m_Dialog.width());
        EXPECT_EQ(view.bottom(), m_Dialog.height() - 1);
    }
}

TEST_F(ReportDlg, EscapeAndCloseHideTheWindowAndTheTextStays) {
    Report({"Ведомость", "Итого"});
    // Escape only hides the window. Showing it again through the sink finds the same lines, so
    // hiding keeps the text.
    QTest::keyClick(&m_Dialog.View(), Qt::Key_Escape);
    EXPECT_FALSE(m_Dialog.isVisible());
    m_Dialog.Sink().Show();
    EXPECT_TRUE(m_Dialog.isVisible());
    EXPECT_EQ(m_Dialog.View().Lines(), (std::vector<std::string>{"Ведомость", "Итого"}));

    QTest::mouseClick(Button("Закрыть"), Qt::LeftButton);
    EXPECT_FALSE(m_Dialog.isVisible());
    EXPECT_EQ(m_Dialog.View().Lines().size(), 2u);
}

TEST_F(ReportDlg, TheNextComputationShowsOnlyItsOwnReport) {
    Report({"Ведомость уравнивания", "строка"});
    QTest::keyClick(&m_Dialog.View(), Qt::Key_Escape);
    // After the window is hidden, the next computation's Clear still removes the previous report.
    Report({"Ведомость высот"});
    EXPECT_EQ(m_Dialog.View().Lines(), std::vector<std::string>{"Ведомость высот"});
}

TEST_F(ReportDlg, KeysPressedOnAButtonMoveTheText) {
    Report({});
    // 500 lines are far more than fit, so End has somewhere to scroll.
    for (int i = 0; i < 500; ++i) m_Dialog.Sink().AddText("строка");
    m_Dialog.Sink().Refresh();
    Button("Копировать")->setFocus();
    // The key goes to the focused button, not the view, and it still has to scroll the text.
    QTest::keyClick(Button("Копировать"), Qt::Key_End);
    EXPECT_GT(m_Dialog.View().FirstLine(), 0);
}

TEST_F(ReportDlg, CommandsWaitForAReport) {
    // An empty report disables saving and printing. Any line enables them again.
    Report({});
    EXPECT_FALSE(Button("Сохранить отчет…")->isEnabled());
    EXPECT_FALSE(Button("Печать…")->isEnabled());
    Report({"Ведомость"});
    EXPECT_TRUE(Button("Сохранить отчет…")->isEnabled());
    EXPECT_TRUE(Button("Копировать")->isEnabled());
}

TEST_F(ReportDlg, SavesInEitherEncodingAndReadsBack) {
    // The tab must come out as four spaces in both files.
    Report({"Ведомость", "|\tПункт |"});
    const struct {
        EReportEncoding m_eEncoding;
        const char* m_szBytes;
    } cases[] = {
        {EReportEncoding::Utf8, "Ведомость\n|    Пункт |\n"},
        {EReportEncoding::Cp1251, "\xC2\xE5\xE4\xEE\xEC\xEE\xF1\xF2\xFC\r\n|    \xCF\xF3\xED\xEA\xF2 |\r\n"},
    };
    // Both cases write the same path, and the second overwrites the first. In the expected bytes,
    // UTF-8 lines end in "\n" and Windows-1251 lines end in "\r\n".
    for (const auto& c : cases) {
        SaveAs(PathOf("отчет.txt"), c.m_eEncoding);
        EXPECT_EQ(ReadWholeFile(PathOf("отчет.txt")), c.m_szBytes);
    }
    // A save that succeeds shows no message.
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
}

TEST_F(ReportDlg, RefusesToSaveInWindows1251ALineItCannotHold) {
    Report({"Ведомость", "Пункт ✓ 12"});
    // "✓" has no Windows-1251 code, so no file may be written at all. The message counts lines
    // from 1, so the second line is "Строка 2".
    SaveAs(PathOf("отчет.txt"), EReportEncoding::Cp1251);
    EXPECT_FALSE(fs::exists(PathOf("отчет.txt")));
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText,
              "Строка 2 отчета. Текст «Пункт ✓ 12» нельзя сохранить: в кодировке Windows-1251 нет символа «✓». "
              "Сохраните отчет в кодировке UTF-8.");
}

TEST_F(ReportDlg, CancellingTheFileDialogSavesNothing) {
    Report({"Ведомость"});
    // Returning no choice is the same as cancelling the dialog: no file, and no message.
    m_Dialog.SetSaveDialogHook([] { return std::nullopt; });
    QTest::mouseClick(Button("Сохранить отчет…"), Qt::LeftButton);
    EXPECT_TRUE(fs::is_empty(m_Folder));
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
}

TEST_F(ReportDlg, PrintsWholeLinesPageByPage) {
    const std::string pdf = PathOf("отчет.pdf");
    // Returning true means the user confirmed the print dialog. The hook sends output to a PDF
    // file on A4.
    m_Dialog.SetPrintDialogHook([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(ToQt(pdf));
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    Report({"Ведомость"});
    QTest::mouseClick(Button("Печать…"), Qt::LeftButton);
    EXPECT_EQ(PdfPages(ReadWholeFile(pdf).value_or("")), 1);

    // A thousand lines of 9 points on A4 take more than ten pages and fewer than twenty.
    m_Dialog.Sink().Clear();
    // Each line is "| i |", i from 0 to 999.
    for (int i = 0; i < 1000; ++i) m_Dialog.Sink().AddText("| " + std::to_string(i) + " |");
    m_Dialog.Sink().Refresh();
    QTest::mouseClick(Button("Печать…"), Qt::LeftButton);
    // Each print overwrites the same file, so this counts only the second print's pages.
    const int pages = PdfPages(ReadWholeFile(pdf).value_or(""));
    EXPECT_GT(pages, 10);
    EXPECT_LT(pages, 20);
    EXPECT_TRUE(m_Prompt.m_Entries.empty());

    // Returning false is a cancelled print dialog. The file was removed first, so if it appears
    // again, printing went ahead.
    m_Dialog.SetPrintDialogHook([](QPrinter&) { return false; });
    fs::remove(pdf);
    QTest::mouseClick(Button("Печать…"), Qt::LeftButton);
    EXPECT_FALSE(fs::exists(pdf));
}
