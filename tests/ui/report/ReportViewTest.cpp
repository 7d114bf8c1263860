// The report text driven by real keys and mouse clicks: the scroll bar, the keys, the selection
// and the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ui/ports/QtText.h"
#include "ui/report/ReportView.h"

namespace {

// A shown view whose text area is `fullLines` line heights plus half a line high, holding
// `lines` numbered lines.
class ReportView : public ::testing::Test {
protected:
    // Shows the view first to learn the frame, which is the widget height minus the viewport
    // height. It then sets the viewport to `fullLines` line heights plus half of one. With 10 full
    // lines, 10 lines fit whole and an 11th would be cut.
    void Open(int lines, int fullLines) {
        m_View.resize(400, 200);
        m_View.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_View));
        const int frame = m_View.height() - m_View.viewport()->height();
        m_View.resize(400, fullLines * m_View.LineHeight() + m_View.LineHeight() / 2 + frame);
        for (int i = 0; i < lines; ++i) m_View.AddText("Строка " + std::to_string(i));
        m_View.Refresh();
        // The scroll area shows or hides its bar when the event loop runs.
        QApplication::processEvents();
    }
    // Two pixels below the top of the visible row, so the point lies inside that row.
    QPoint PointOfLine(int visibleRow) const { return QPoint(20, visibleRow * m_View.LineHeight() + 2); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&m_View, key, modifiers);
    }
    static std::string Clipboard() { return FromQt(QGuiApplication::clipboard()->text()); }

    CReportView m_View;
};

}  // namespace

TEST_F(ReportView, KeepsTheLinesByTheReportRules) {
    Open(0, 10);
    m_View.AddText("Ведомость\tуравнивания\n\n");
    m_View.AddText("\nЗадача 1: \"Сеть\nсевер\"");
    m_View.AddText("\n\n\n");
    // The tab becomes four spaces. The quotation marks are dropped, and the quoted text becomes a
    // line of its own that keeps its inner newline. The three newlines between the first line and
    // "Задача" give only one empty line, and the trailing newlines add none.
    EXPECT_EQ(m_View.Lines(),
              (std::vector<std::string>{"Ведомость    уравнивания", "", "Задача 1: ", "Сеть\nсевер"}));
}

TEST_F(ReportView, TheScrollBarShowsOnlyWhenTheTextIsTallerThanTheView) {
    const struct {
        int m_nLines;
        bool m_bBar;
        int m_nMax;
    } cases[] = {{5, false, 0}, {10, false, 0}, {11, true, 1}, {40, true, 30}};
    for (const auto& c : cases) {
        // Open only appends lines, so each case clears first.
        m_View.Clear();
        Open(c.m_nLines, 10);
        EXPECT_EQ(m_View.verticalScrollBar()->isVisible(), c.m_bBar) << c.m_nLines << " lines";
        EXPECT_EQ(m_View.verticalScrollBar()->maximum(), c.m_nMax) << c.m_nLines << " lines";
    }
}

TEST_F(ReportView, KeysMoveTheFirstLine) {
    // Up at 0 stays at 0. Each PageDown adds ten, up to 30 (30 and not 31). Down at 30 stays at
    // 30.
    Open(40, 10);  // range 0 … 30, ten lines a page
    const struct {
        Qt::Key m_eKey;
        int m_nFirst;
    } steps[] = {
        {Qt::Key_Up, 0},        {Qt::Key_Down, 1},  {Qt::Key_PageDown, 11}, {Qt::Key_PageDown, 21},
        {Qt::Key_PageDown, 30}, {Qt::Key_Down, 30}, {Qt::Key_PageUp, 20},   {Qt::Key_Home, 0},
        {Qt::Key_End, 30},      {Qt::Key_Up, 29},
    };
    for (const auto& step : steps) {
        Key(step.m_eKey);
        EXPECT_EQ(m_View.FirstLine(), step.m_nFirst) << "after key " << step.m_eKey;
    }
}

TEST_F(ReportView, ClicksSelectLinesAndCtrlCCopiesThem) {
    Open(40, 10);
    Key(Qt::Key_Down);  // the first visible line is 1
    QWidget* area = m_View.viewport();

    // With nothing selected, Ctrl+C copies all 40 lines, each ending in "\n".
    Key(Qt::Key_C, Qt::ControlModifier);
    const std::string whole = Clipboard();
    EXPECT_EQ(whole.rfind("Строка 0\nСтрока 1\n", 0), 0u) << "nothing selected: the whole report";
    EXPECT_EQ(std::count(whole.begin(), whole.end(), '\n'), 40);

    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, PointOfLine(2));
    QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, PointOfLine(4));
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "Строка 3\nСтрока 4\nСтрока 5\n");

    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, PointOfLine(6));
    QTest::mouseMove(area, PointOfLine(5));
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, PointOfLine(5));
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "Строка 6\nСтрока 7\n");

    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(m_View.Selection().First(), 0);
    EXPECT_EQ(m_View.Selection().Last(), 39);

    // A click below the last line unmarks everything.
    m_View.Clear();
    // `area` is still valid because it is the same view's viewport. With two lines, row 5 is empty
    // space below them.
    Open(2, 10);
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, PointOfLine(1));
    EXPECT_FALSE(m_View.Selection().IsEmpty());
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, PointOfLine(5));
    EXPECT_TRUE(m_View.Selection().IsEmpty());
}

TEST_F(ReportView, ClearStartsANewReportAtTheTop) {
    Open(40, 10);
    // End and a selection come first, so that Clear has both a scroll position and a selection to
    // reset.
    Key(Qt::Key_End);
    QTest::mouseClick(m_View.viewport(), Qt::LeftButton, Qt::NoModifier, PointOfLine(0));
    m_View.Clear();
    m_View.AddText("Ведомость высот");
    m_View.Refresh();
    QApplication::processEvents();
    EXPECT_EQ(m_View.Lines(), std::vector<std::string>{"Ведомость высот"});
    EXPECT_EQ(m_View.FirstLine(), 0);
    EXPECT_TRUE(m_View.Selection().IsEmpty());
    // One line fits, so the bar must hide again.
    EXPECT_FALSE(m_View.verticalScrollBar()->isVisible());
}
