// The table box driven as a user drives it, with real key and mouse events: typing a point
// into the catalogue (Cyrillic included), Enter committing and moving on, a refused value
// keeping the editor open with its message, sorting by a header, checks, the clipboard, and
// the content view showing the table of the node chosen in the window.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "document/ProjectDocument.h"
#include "grid/columns/TextColumns.h"
#include "frame/FrameCommands.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "outline/NodeKinds.h"
#include "report/ReportText.h"
#include "support/RecordingPrompt.h"
#include "tables/TableFactory.h"
#include "ui/window/CombiView.h"
#include "ui/window/LeftView.h"
#include "ui/window/MainFrame.h"
#include "ui/table/TableBox.h"

namespace {

// The catalogue's columns (ids) and the sub-columns of its coordinate group.
enum { kName = 0, kInitial = 1, kCoordinates = 4 };
// Sub-column indices inside the coordinate group, passed as `sub` next to kCoordinates.
enum { kX = 0, kY = 1 };

// The table is built from a context over the object, the profile, the prompt and the report. Edits
// in the box therefore reach m_Object, and refusals reach m_Prompt.
class TableBoxTest : public ::testing::Test {
protected:
    void OpenCatalogue() {
        // Tests add their points before calling this. The window is shown before the sheet is set,
        // so the sheet is laid out in a visible widget.
        m_pTable = CreateNodeTable(m_Context, kNodePointCatalog);
        m_Box.resize(900, 300);
        m_Box.show();
        m_Box.SetSheet(m_pTable.get(), kNodePointCatalog);
    }
    void AddPoint(const std::string& name, double x) {
        CControlPoint* point = m_Object.m_Points.Lookup(name, true);
        point->m_dX = x;
        point->m_nFlags = point_flags::kInitial;
    }
    QPoint CellCentre(int row, int column, int sub = -1) const {
        // The current scroll is used, so the point is where the cell is on screen now. `sub` -1
        // means the column as a whole, not one of its sub-columns.
        const CGridRect rect = GetCellRect(*m_pTable, m_Box.Controller().GetScroll(), row, column, sub);
        return QPoint(rect.m_nX + rect.m_nWidth / 2, rect.m_nY + rect.m_nHeight / 2);
    }
    void ClickCell(int row, int column, int sub = -1) {
        QTest::mouseClick(m_Box.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(row, column, sub));
    }
    // A click on a text cell, then its whole text selected (a click on the open editor only
    // places the caret).
    void SelectCellText(int row, int column, int sub = -1) {
        ClickCell(row, column, sub);
        // End and then Shift+Home select the text from its end back to the start, which replaces
        // it on the next key typed.
        QTest::keyClick(&m_Box, Qt::Key_End);
        QTest::keyClick(&m_Box, Qt::Key_Home, Qt::ShiftModifier);
    }
    // One key event per character: Cyrillic goes in as a keyboard of any layout sends it.
    void Type(const QString& text) {
        // Each QChar goes as the event's text with Key_unknown, so the box has to insert the text
        // and not act on a key code. The Cyrillic letters used here are each one QChar.
        for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, &m_Box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // A linear search of the name column: the row order is not assumed. Returns -1 if no row has
    // the name.
    int RowOf(const std::string& name) const {
        for (int row = 0; row < m_pTable->GetRowCount(); ++row)
            if (m_pTable->GetText(row, kName) == name) return row;
        return -1;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int row = 0; row < m_pTable->GetRowCount(); ++row) names.push_back(m_pTable->GetText(row, kName));
        return names;
    }
    std::string EditorText() const { return m_Box.Controller().GetEditor().GetTextEdit().GetText(); }

    CSurveyObject m_Object;
    CMemoryProfile m_Profile;
    CRecordingPrompt m_Prompt;
    CReportText m_Report;
    // Declared after the four members it takes, so they exist when it is built.
    CTableContext m_Context{m_Object, m_Profile, m_Prompt, m_Report};
    std::unique_ptr<CNodeTable> m_pTable;
    // Declared last, so it is destroyed first, before the table whose pointer it was given.
    CTableBox m_Box;
};

}  // namespace

TEST_F(TableBoxTest, APointTypedIntoTheCatalogueReachesTheObjectAndEnterAddsTheNextRow) {
    OpenCatalogue();
    QSignalSpy edited(&m_Box, &CTableBox::Edited);
    ASSERT_EQ(m_pTable->GetRowCount(), 1);  // an empty catalogue starts with one new point
    // The click opens the text editor with the old name selected, so the typing replaces it.
    ClickCell(0, kName);
    ASSERT_EQ(m_Box.Controller().GetEditor().GetMode(), EEditorMode::Text);
    Type(QStringLiteral("Ёлка-2"));
    EXPECT_EQ(EditorText(), "Ёлка-2");  // the typing replaced the selected old name
    // Backspace removes the "2", so the name becomes "Ёлка-3".
    QTest::keyClick(&m_Box, Qt::Key_Backspace);
    Type(QStringLiteral("3"));
    // Clicking another cell commits the name before X is typed.
    ClickCell(0, kCoordinates, kX);
    Type(QStringLiteral("6070,25"));  // the decimal comma is taken
    QTest::keyClick(&m_Box, Qt::Key_Tab);
    EXPECT_EQ(m_pTable->GetCurrent(), (CGridCell{0, kCoordinates, kY}));
    Type(QStringLiteral("512.5"));
    // Return commits Y. On the last row, it also adds a row.
    QTest::keyClick(&m_Box, Qt::Key_Return);

    const CControlPoint* point = m_Object.m_Points.Find("Ёлка-3");
    ASSERT_NE(point, nullptr);
    EXPECT_DOUBLE_EQ(point->m_dX, 6070.25);
    EXPECT_DOUBLE_EQ(point->m_dY, 512.5);
    // Enter on the last row added a row and went down to it, under X where Tab set off.
    EXPECT_EQ(m_pTable->GetRowCount(), 2);
    EXPECT_EQ(m_pTable->GetCurrent(), (CGridCell{1, kCoordinates, kX}));
    // At least the name, X and Y commits, so three or more Edited signals.
    EXPECT_GE(edited.count(), 3);
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
}

TEST_F(TableBoxTest, ARefusedValueKeepsTheEditorOpenWithItsMessage) {
    struct CCase {
        const char* m_szWhat;
        int m_nColumn, m_nSub;
        QString m_strTyped;
    };
    const CCase cases[] = {
        {"a name already in the catalogue", kName, -1, QStringLiteral("Б2")},
        {"a coordinate beyond the range", kCoordinates, kX, QStringLiteral("200000000")},
        {"a coordinate that is no finite number", kCoordinates, kY, QStringLiteral("inf")},
    };
    // "Б2" is added first, so typing it as A1's name duplicates it.
    AddPoint("Б2", 2.0);
    AddPoint("A1", 1.0);
    OpenCatalogue();
    const int row = RowOf("A1");
    // Each case starts from a cleared prompt and the cell's whole text selected. It must end with
    // exactly one message, the same current cell, the editor still open with the typed text, and
    // A1's X unchanged.
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.m_szWhat);
        m_Prompt.m_Entries.clear();
        SelectCellText(row, test.m_nColumn, test.m_nSub);
        Type(test.m_strTyped);
        QTest::keyClick(&m_Box, Qt::Key_Return);
        ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
        EXPECT_FALSE(m_Prompt.m_Entries[0].m_strText.empty());
        // Still on the same cell with the refused text in the editor; the point kept its values.
        EXPECT_EQ(m_pTable->GetCurrent(), (CGridCell{row, test.m_nColumn, test.m_nSub}));
        EXPECT_TRUE(m_Box.Controller().GetEditor().IsOpen());
        EXPECT_EQ(QString::fromStdString(EditorText()), test.m_strTyped);
        EXPECT_DOUBLE_EQ(m_Object.m_Points.Find("A1")->m_dX, 1.0);
        // Escape discards the refused text, and the editor shows the table's value again.
        QTest::keyClick(&m_Box, Qt::Key_Escape);  // back to the value it had
        EXPECT_EQ(EditorText(), m_pTable->GetText(row, test.m_nColumn, test.m_nSub));
    }
}

TEST_F(TableBoxTest, AHeaderClickSortsAndASecondClickReversesTheOrder) {
    for (const char* name : {"Б2", "A1", "Ёлка", "Ель"}) AddPoint(name, 1.0);
    OpenCatalogue();
    const std::vector<std::string> original = Names();
    // y 4 is in the header band above row 0, under the name column.
    const QPoint header(CellCentre(0, kName).x(), 4);
    QTest::mouseClick(m_Box.viewport(), Qt::LeftButton, Qt::NoModifier, header);
    // In this order, the Cyrillic names come before the Latin "A1", and "Ёлка" before "Ель". A
    // second click gives exactly the reverse.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Б2", "Ёлка", "Ель", "A1"}));
    QTest::mouseClick(m_Box.viewport(), Qt::LeftButton, Qt::NoModifier, header);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A1", "Ель", "Ёлка", "Б2"}));
    // A coordinate's lower header line sorts by it; the group's upper line sorts nothing.
    const std::vector<std::string> before = Names();
    // y 4 over a coordinate hits the group's upper caption line, so the order must not change.
    QTest::mouseClick(m_Box.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(CellCentre(0, kCoordinates, kX).x(), 4));
    EXPECT_EQ(Names(), before);
    // "Отменить сортировку" of the context menu brings the rows back in their first order.
    QTest::mouseClick(m_Box.viewport(), Qt::RightButton, Qt::NoModifier, CellCentre(1, kName));
    // The right click leaves the menu open as the active popup. The action is found by its text,
    // triggered, and the menu is closed by hand.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions())
        if (action->text() == QString::fromUtf8("Отменить сортировку")) action->trigger();
    menu->close();
    EXPECT_EQ(Names(), original);
}

TEST_F(TableBoxTest, DraggingABorderResizesAndDraggingAHeaderMovesTheColumn) {
    for (const char* name : {"A1", "Б2"}) AddPoint(name, 1.0);
    OpenCatalogue();
    QWidget* viewport = m_Box.viewport();
    const CGridRect name = GetCellRect(*m_pTable, m_Box.Controller().GetScroll(), 0, kName, -1);
    // The last pixel of the name column, in the header: the point where a border drag begins.
    const QPoint border(name.m_nX + name.m_nWidth - 1, 8);
    QTest::mouseMove(viewport, border);
    EXPECT_EQ(viewport->cursor().shape(), Qt::SplitHCursor);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, border);
    QTest::mouseMove(viewport, border + QPoint(30, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, border + QPoint(30, 0));
    // A drag of 30 pixels to the right adds exactly 30 to the width.
    EXPECT_EQ(m_pTable->GetColumn(kName)->GetWidth(), name.m_nWidth + 30);

    // The header of the name dropped on the coordinates: it moves there in the display order.
    const int drop = m_pTable->GetDisplayIndex(kCoordinates);
    const QPoint header(CellCentre(0, kName).x(), 4);
    const QPoint target(CellCentre(0, kCoordinates, kX).x(), 4);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, header);
    QTest::mouseMove(viewport, target);
    EXPECT_EQ(viewport->cursor().shape(), Qt::DragMoveCursor);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, target);
    EXPECT_EQ(m_pTable->GetDisplayIndex(kName), drop);
    // GetText takes the column id, not its display position. So the same text under kName shows
    // that the values moved with the column.
    EXPECT_EQ(m_pTable->GetText(0, kName), "A1");  // the values went with their column
}

TEST_F(TableBoxTest, SpaceTogglesACheckCellAndCtrlCCopiesTheCurrentCell) {
    AddPoint("A1", 1.0);
    AddPoint("Б2", 2.0);
    OpenCatalogue();
    const int row = RowOf("Б2");
    QSignalSpy edited(&m_Box, &CTableBox::Edited);
    ClickCell(row, kInitial);
    // The click makes the check cell current. Space then flips whatever state it had.
    const bool before = m_pTable->GetCheck(row, kInitial);
    QTest::keyClick(&m_Box, Qt::Key_Space);
    EXPECT_NE(m_pTable->GetCheck(row, kInitial), before);
    // One toggle gives exactly one Edited signal, and the point's kInitial flag follows the cell.
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ((m_Object.m_Points.Find("Б2")->m_nFlags & point_flags::kInitial) != 0, !before);

    ClickCell(row, kName);
    // Ctrl+C copies only the current cell's text. The editor open on it keeps its text.
    QTest::keyClick(&m_Box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Б2"));
    EXPECT_EQ(EditorText(), "Б2");  // copying leaves the cell and its editor as they were
}

TEST_F(TableBoxTest, ShiftAndCtrlClicksOnRowHeadersSelectRows) {
    for (const char* name : {"A1", "A2", "A3", "A4"}) AddPoint(name, 1.0);
    OpenCatalogue();
    // Half the row header width, at the height of the row's name cell.
    auto rowHeader = [&](int row) { return QPoint(grid::kRowHeaderWidth / 2, CellCentre(row, kName).y()); };
    QTest::mouseClick(m_Box.viewport(), Qt::LeftButton, Qt::NoModifier, rowHeader(0));
    // Shift extends from row 0 to row 2. Ctrl on row 1 then removes that row alone, leaving 0 and
    // 2.
    QTest::mouseClick(m_Box.viewport(), Qt::LeftButton, Qt::ShiftModifier, rowHeader(2));
    EXPECT_EQ(m_pTable->GetSelectedRows(), (std::vector<int>{0, 1, 2}));
    QTest::mouseClick(m_Box.viewport(), Qt::LeftButton, Qt::ControlModifier, rowHeader(1));
    EXPECT_EQ(m_pTable->GetSelectedRows(), (std::vector<int>{0, 2}));
}

TEST_F(TableBoxTest, PagingKeepsTheCurrentRowInViewAndTheScrollBarFollows) {
    // 60 rows, T0 to T59, many more than fit in the 300-pixel box.
    for (int index = 0; index < 60; ++index) AddPoint("Т" + std::to_string(index), index);
    OpenCatalogue();
    // The page size is taken from the controller, not assumed. The two bounds make sure three
    // PageDowns really page.
    const int pageRows = m_Box.Controller().GetPageRows();
    ASSERT_GT(pageRows, 5);
    ASSERT_LT(pageRows, 60);
    QScrollBar& bar = *m_Box.verticalScrollBar();
    for (int press = 1; press <= 3; ++press) {
        QTest::keyClick(&m_Box, Qt::Key_PageDown);
        const int current = m_pTable->GetCurrent().m_nRow;
        const int top = m_Box.Controller().GetScroll().m_nTopRow;
        // Each press moves the current row by one page, up to the last row, 59. The top row keeps
        // it in view, and the bar's value is the top row.
        EXPECT_EQ(current, std::min(press * pageRows, 59));
        EXPECT_GE(current, top);
        EXPECT_LT(current, top + pageRows);
        EXPECT_EQ(bar.value(), top);
    }
    // The scroll bar moved by the user scrolls the rows the mouse then hits.
    bar.setValue(0);
    EXPECT_EQ(m_Box.Controller().GetScroll().m_nTopRow, 0);
    ClickCell(2, kName);
    EXPECT_EQ(m_pTable->GetCurrent().m_nRow, 2);
}

TEST_F(TableBoxTest, TheContextMenuShowsTheRowCommandsWithTheirEnablingAndRunsThem) {
    AddPoint("A1", 1.0);
    AddPoint("Б2", 2.0);
    OpenCatalogue();
    QSignalSpy edited(&m_Box, &CTableBox::Edited);
    // The right click is on row 1, the last of the two rows, which is why "Передвинуть вниз" is
    // expected disabled.
    QTest::mouseClick(m_Box.viewport(), Qt::RightButton, Qt::NoModifier, CellCentre(1, kName));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    std::vector<std::pair<std::string, bool>> items;
    for (QAction* action : menu->actions()) items.emplace_back(action->text().toStdString(), action->isEnabled());
    EXPECT_EQ(items, (std::vector<std::pair<std::string, bool>>{{"Удалить ряд(ы)", true},
                                                                 {"Вставить ряд", true},
                                                                 {"Добавить ряд", true},
                                                                 {"Передвинуть вверх", true},
                                                                 {"Передвинуть вниз", false},
                                                                 {"Копировать", true},
                                                                 {"Вставить", false},
                                                                 {"Отменить сортировку", true},
                                                                 {"Изменить режим Записи", false}}));
    // Index 2 is "Добавить ряд", by the order checked just above. It adds one row and emits one
    // Edited signal.
    menu->actions()[2]->trigger();
    menu->close();
    EXPECT_EQ(m_pTable->GetRowCount(), 3);
    EXPECT_EQ(edited.count(), 1);
}

TEST_F(TableBoxTest, ARowWithoutAPointNameIsMarkedInItsRowHeader) {
    AddPoint("A1", 1.0);
    OpenCatalogue();
    // Insert adds an empty row, which becomes row 1 here.
    QTest::keyClick(&m_Box, Qt::Key_Insert);
    ASSERT_EQ(m_pTable->GetRowCount(), 2);
    ClickCell(1, kCoordinates, kX);
    Type(QStringLiteral("5"));
    // Moving to row 0 commits X. The row keeps its value, but without a name it is unsaved.
    ClickCell(0, kName);  // commits: the row keeps its value, but it is no point without a name
    ASSERT_TRUE(m_pTable->IsRowUnsaved(1));
    // The viewport is grabbed as an image, and the colour is read at x 1, inside the row header,
    // at the middle of each row.
    const QImage image = m_Box.viewport()->grab().toImage();
    auto headerColour = [&](int row) {
        const CGridRect rect = GetCellRect(*m_pTable, m_Box.Controller().GetScroll(), row, kName, -1);
        return image.pixelColor(1, rect.m_nY + rect.m_nHeight / 2);
    };
    EXPECT_NE(headerColour(1), headerColour(0));
    // The red channel must exceed the blue by more than 64.
    EXPECT_GT(headerColour(1).red(), headerColour(1).blue() + 64);  // a warm mark
}

namespace {

// A sheet with a column that takes its values from a list.
class TableBoxListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A list column with three values, and two rows to choose in.
        auto* column = static_cast<CTextColumn*>(m_Sheet.AddColumn("Тип знака", 0, 100, kColumnSelectText));
        column->SetListValues({"Репер", "Стенная марка", "Грунтовый"});
        m_Sheet.AddRow(2);
        m_Box.resize(400, 200);
        m_Box.show();
        // Row 0 of the list column becomes current, so its editor is in list mode from the start.
        m_Box.SetSheet(&m_Sheet, 0);
    }
    CGridSheet m_Sheet;
    CTableBox m_Box;
};

}  // namespace

TEST_F(TableBoxListTest, TheDropDownListOpensByKeyOrTypingAndTheChosenValueIsStored) {
    ASSERT_EQ(m_Box.Controller().GetEditor().GetMode(), EEditorMode::List);
    // F4 opens the list. Down and Return choose index 1, and the list closes (nullptr).
    QTest::keyClick(&m_Box, Qt::Key_F4);
    QListWidget* list = m_Box.DropDownList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 3);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(m_Box.DropDownList(), nullptr);
    EXPECT_EQ(m_Sheet.GetText(0, 0), "Стенная марка");

    // A typed letter opens the list at the first value that begins with it.
    QTest::keyClick(&m_Box, Qt::Key_Down);
    QTest::sendKeyEvent(QTest::Click, &m_Box, Qt::Key_unknown, QStringLiteral("г"), Qt::NoModifier);
    list = m_Box.DropDownList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentRow(), 2);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(m_Sheet.GetText(1, 0), "Грунтовый");
}

namespace {

// A demo project open in the window with one of its table nodes shown.
class TableBoxWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every question is recorded and answered "No", so tests can check both the text and what
        // a refusal does.
        m_Frame.Prompt().SetAnswerHook([this](const std::string& text, EPromptButtons) {
            m_Messages.push_back(text);
            return EPromptAnswer::No;
        });
        // A copy: the tests save.
        m_strPath = m_Folder.filePath(QStringLiteral("demo.tvb"));
        // The project is opened from a temporary copy, so the tests that save leave the example
        // file as it was.
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAV_EXAMPLES_DIR "/demo.tvb"), m_strPath));
        ASSERT_TRUE(m_Frame.OpenProject(m_strPath));
        m_Frame.resize(1280, 800);
        m_Frame.show();
    }
    // The content view's table box, and the sheet it currently shows, change with each selected
    // node. They are looked up on every call.
    CTableBox& Box() const { return *m_Frame.Content()->TableBox(); }
    CGridSheet& Sheet() const { return *Box().GetSheet(); }
    void ClickCell(int row, int column, int sub = -1) {
        const CGridRect rect = GetCellRect(Sheet(), Box().Controller().GetScroll(), row, column, sub);
        QTest::mouseClick(Box().viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(rect.m_nX + rect.m_nWidth / 2, rect.m_nY + rect.m_nHeight / 2));
    }

    QTemporaryDir m_Folder;
    QString m_strPath;
    CMemoryProfile m_Profile;
    CMainFrame m_Frame{m_Profile};
    std::vector<std::string> m_Messages;
};

constexpr uint32_t kDemoStation = 0x0001018F;
enum { kDirection = 1, kDistance = 2 };  // the station's groups: the angle and L are their sub-column 0

}  // namespace

TEST_F(TableBoxWindowTest, TheAngleEditorTakesDegreesMinutesAndSecondsOrDecimalMinutes) {
    struct CCase {
        const char* m_szWhat;
        bool m_bSeconds;
        std::vector<const char*> m_Fields;  // typed, with Right between them
        double m_dDegrees;
    };
    const CCase cases[] = {
        {"with seconds", true, {"12", "34", "56"}, 12.0 + 34.0 / 60.0 + 56.0 / 3600.0},
        {"negative", true, {"-1", "0", "30,5"}, -(1.0 + 30.5 / 3600.0)},
        {"without seconds", false, {"7", "30,5"}, 7.0 + 30.5 / 60.0},
    };
    ASSERT_TRUE(m_Frame.SelectNode(kDemoStation));
    const int row = 0;
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.m_szWhat);
        // The seconds setting decides the form: three fields with seconds, two without.
        Sheet().Settings().m_bSeconds = test.m_bSeconds;
        // Leaving the cell and clicking it again opens a new editor that uses the setting just
        // changed.
        ClickCell(row + 1, kDirection, 0);  // away and back: the editor opens with the form
        ClickCell(row, kDirection, 0);
        const CCellEditor& editor = Box().Controller().GetEditor();
        ASSERT_EQ(editor.GetMode(), EEditorMode::Fields);
        EXPECT_EQ(editor.GetFieldCount(), test.m_bSeconds ? 3 : 2);
        QTest::keyClick(&Box(), Qt::Key_Home);
        for (size_t field = 0; field < test.m_Fields.size(); ++field) {
            // Home goes to the first field, and Right moves to the next one before each value is
            // typed.
            if (field > 0) QTest::keyClick(&Box(), Qt::Key_Right);
            QTest::keyClicks(&Box(), test.m_Fields[field]);
        }
        QTest::keyClick(&Box(), Qt::Key_Return);
        // Stored in radians. 12°34'56" is 12 + 34/60 + 56/3600 = 12.58222…°. The minus sign of
        // "-1" covers the whole angle, giving -(1 + 30.5/3600). Without seconds, "30,5" is decimal
        // minutes: 7.508333…°.
        EXPECT_NEAR(Sheet().GetValue(row, kDirection, 0) * 180.0 / M_PI, test.m_dDegrees, 1e-9);
        // Return commits and goes down one row.
        EXPECT_EQ(Sheet().GetCurrent().m_nRow, row + 1);
    }
    EXPECT_TRUE(m_Messages.empty());
    EXPECT_TRUE(m_Frame.Document().IsModified());
}

TEST_F(TableBoxWindowTest, TypedValuesThatMeanNothingAreRefusedAndTheCellKeepsItsValue) {
    struct CCase {
        const char* m_szWhat;
        int m_nColumn;
        int m_nField;  // the angle field typed into; -1 for a text editor
        const char* m_szTyped;
        const char* m_szMessage;
    };
    const CCase cases[] = {
        {"letters in a distance", kDistance, -1, "abc", "Значение должно быть числом"},
        {"a letter O among the digits", kDistance, -1, "50O0", "Значение должно быть числом"},
        {"a negative distance", kDistance, -1, "-5", "Значение должно быть в пределах от 0.000000 до 1000000.000000"},
        {"letters in the degrees", kDirection, 0, "abc", "Значение должно быть числом"},
        {"degrees of a turn and more", kDirection, 0, "400", "Градусы должны быть меньше 360"},
        {"minutes of 60 and more", kDirection, 1, "75", "Минуты должны быть меньше 60"},
        {"seconds of 60 and more", kDirection, 2, "80", "Секунды должны быть меньше 60"},
    };
    ASSERT_TRUE(m_Frame.SelectNode(kDemoStation));
    Sheet().Settings().m_bSeconds = true;
    const int row = 0;
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.m_szWhat);
        m_Messages.clear();
        // The text before typing, to show that a refused value leaves the cell as it was.
        const std::string before = Sheet().GetText(row, test.m_nColumn, 0);
        ClickCell(row + 1, test.m_nColumn, 0);  // away and back: a fresh editor, its text selected
        ClickCell(row, test.m_nColumn, 0);
        // Angle cases move to their field: Home and then m_nField Rights, so field 2 is the
        // seconds.
        if (test.m_nField >= 0) {
            QTest::keyClick(&Box(), Qt::Key_Home);
            for (int field = 0; field < test.m_nField; ++field) QTest::keyClick(&Box(), Qt::Key_Right);
        }
        QTest::keyClicks(&Box(), test.m_szTyped);
        QTest::keyClick(&Box(), Qt::Key_Return);
        // Exactly one message, with the expected text. Examples are "50O0", with a letter O, and
        // the distance range of 0 to 1000000.
        EXPECT_EQ(m_Messages, (std::vector<std::string>{test.m_szMessage}));
        EXPECT_EQ(Sheet().GetCurrent(), (CGridCell{row, test.m_nColumn, 0}));  // the editor stays
        EXPECT_TRUE(Box().Controller().GetEditor().IsOpen());
        EXPECT_EQ(Sheet().GetText(row, test.m_nColumn, 0), before);
        // Escape drops the refused text, so the next case starts with a closed, unchanged cell.
        QTest::keyClick(&Box(), Qt::Key_Escape);
    }
    // Every case was refused, so nothing may mark the project changed.
    EXPECT_FALSE(m_Frame.Document().IsModified());
}

TEST_F(TableBoxWindowTest, ATaskDescriptionTheProjectFileCannotHoldIsRefusedWhenTyped) {
    // In the task table, column 1 of row 0 is the description edited here.
    ASSERT_TRUE(m_Frame.SelectNode(kNodePlanTasks));
    const std::string before = Sheet().GetText(0, 1);
    ClickCell(0, 1);  // the editor may be open there already: select its whole text
    QTest::keyClick(&Box(), Qt::Key_End);
    QTest::keyClick(&Box(), Qt::Key_Home, Qt::ShiftModifier);
    for (const QChar ch : QStringLiteral("Сеть ✓"))
        QTest::sendKeyEvent(QTest::Click, &Box(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QTest::keyClick(&Box(), Qt::Key_Return);
    // "✓" has no Windows-1251 code, so the text is refused with one message, and the cell keeps
    // its text.
    EXPECT_EQ(m_Messages, (std::vector<std::string>{
                              "Текст «Сеть ✓» нельзя сохранить: в кодировке Windows-1251 нет символа «✓»."}));
    EXPECT_EQ(Sheet().GetText(0, 1), before);
    // Blanks typed at the ends of a name or description are not kept.
    m_Messages.clear();
    // Escape discards the refused text before the whole text is selected again.
    QTest::keyClick(&Box(), Qt::Key_Escape);
    QTest::keyClick(&Box(), Qt::Key_End);
    QTest::keyClick(&Box(), Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(&Box(), " North ");
    QTest::keyClick(&Box(), Qt::Key_Return);
    EXPECT_TRUE(m_Messages.empty());
    // Typed as " North ", stored as "North".
    EXPECT_EQ(Sheet().GetText(0, 1), "North");
}

TEST_F(TableBoxWindowTest, TabSkipsTheCellsTheUserMayNotChange) {
    ASSERT_TRUE(m_Frame.SelectNode(kNodePointCatalog));
    // Walk the first rows by Tab: every cell it stops on is editable, and it gets to row 2.
    ClickCell(0, 0);
    int stops = 0;
    // Up to 100 stops, so a Tab that never reaches row 2 ends the loop as a failure, not a hang.
    while (Sheet().GetCurrent().m_nRow < 2 && stops < 100) {
        QTest::keyClick(&Box(), Qt::Key_Tab);
        ++stops;
        EXPECT_TRUE(Sheet().IsCellEditable(Sheet().GetCurrent())) << "stop " << stops;
    }
    EXPECT_EQ(Sheet().GetCurrent().m_nRow, 2);
    // Shift+Tab goes back the same way.
    QTest::keyClick(&Box(), Qt::Key_Tab, Qt::ShiftModifier);
    // From the first stop on row 2, Shift+Tab goes back into row 1.
    EXPECT_EQ(Sheet().GetCurrent().m_nRow, 1);
}

TEST_F(TableBoxWindowTest, TheCatalogueNodeShowsItsModelAndAnEditMarksTheProjectChanged) {
    ASSERT_TRUE(m_Frame.SelectNode(kNodePointCatalog));
    CCombiView& content = *m_Frame.Content();
    // Selecting the node shows the table box, and the content view's table is that box's sheet.
    ASSERT_EQ(content.currentWidget(), &Box());
    ASSERT_EQ(Box().GetSheet(), content.GetTable());
    EXPECT_FALSE(m_Frame.Document().IsModified());
    // The first row is current and selected: the row commands see it.
    EXPECT_TRUE(content.GetState(kCmdUndoPage).m_bRowsSelected);

    ClickCell(0, kCoordinates, kX);
    QTest::keyClicks(&Box(), "1234.5");
    // Down commits the typed value, which marks both the document and the window changed.
    QTest::keyClick(&Box(), Qt::Key_Down);
    EXPECT_DOUBLE_EQ(Sheet().GetValue(0, kCoordinates, kX), 1234.5);
    EXPECT_TRUE(m_Frame.Document().IsModified());
    EXPECT_TRUE(m_Frame.isWindowModified());
}

TEST_F(TableBoxWindowTest, ADoubleClickOnARowHeaderOpensTheRowsNode) {
    constexpr uint32_t kDemoTask = 0x0001018E;
    ASSERT_TRUE(m_Frame.SelectNode(kDemoTask));  // the task shows its stations
    const int row = 0;
    const CGridRect rect = GetCellRect(Sheet(), Box().Controller().GetScroll(), row, 0, -1);
    // The record id is read before the double click, since the node key is built from it.
    const int64_t record = Sheet().GetRecordId(row);
    QTest::mouseDClick(Box().viewport(), Qt::LeftButton, Qt::NoModifier,
                       QPoint(grid::kRowHeaderWidth / 2, rect.m_nY + rect.m_nHeight / 2));
    // The expected key is made from the station node kind, the row's record id and the task taken
    // from kDemoTask.
    const uint32_t expected = MakeNodeKey(kNodePlanStation, static_cast<int32_t>(record), NodeTaskOf(kDemoTask));
    // Up to 2000 ms: the test waits until the content view reports the new node, and does not
    // assume the switch is immediate.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_Frame.Content()->GetNodeKey() == expected; }, 2000));
    EXPECT_EQ(m_Frame.Content()->GetNodeKey(), expected);
    EXPECT_EQ(m_Frame.Tree()->SelectedKey(), expected);
}

TEST_F(TableBoxWindowTest, SavingCommitsTheOpenEditAndARefusedValueStopsTheSave) {
    ASSERT_TRUE(m_Frame.SelectNode(kNodePointCatalog));
    // A value left in the editor goes in before the save.
    ClickCell(0, kCoordinates, kX);
    QTest::keyClicks(&Box(), "777");
    // Saving with the editor still open must commit "777" first. The editor is then unchanged, the
    // value stored, and the project saved.
    m_Frame.RunCommand(kCmdSave);
    EXPECT_FALSE(Box().Controller().GetEditor().IsChanged());
    EXPECT_DOUBLE_EQ(Sheet().GetValue(0, kCoordinates, kX), 777.0);
    EXPECT_FALSE(m_Frame.Document().IsModified());
    // A refused one stays in the editor with its message, and nothing is saved.
    ClickCell(0, kCoordinates, kY);
    QTest::keyClicks(&Box(), "inf");
    m_Frame.RunCommand(kCmdSave);
    // The first save produced no message. This one produces one, and the refused "inf" stays in
    // the editor.
    EXPECT_EQ(m_Messages.size(), 1u);
    EXPECT_EQ(Box().Controller().GetEditor().GetTextEdit().GetText(), "inf");
}

TEST_F(TableBoxWindowTest, SavingAsksAboutACatalogueRowWithoutAPointName) {
    ASSERT_TRUE(m_Frame.SelectNode(kNodePointCatalog));
    QFile file(m_strPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file's bytes are kept before the edit, to show later that a refused save wrote nothing.
    const QByteArray before = file.readAll();
    file.close();
    QTest::keyClick(&Box(), Qt::Key_Insert);
    // Insert adds the row at the end, so it is the last row.
    const int row = Sheet().GetRowCount() - 1;
    ClickCell(row, kCoordinates, kX);
    QTest::keyClicks(&Box(), "5");
    // The hook answers "No": nothing is saved, the project stays modified, and the file's bytes
    // are unchanged.
    m_Frame.RunCommand(kCmdSave);  // answered "Нет"
    ASSERT_EQ(m_Messages.size(), 1u);
    // The message counts rows from 1, hence row + 1.
    EXPECT_EQ(m_Messages[0], "Строки без имени пункта не будут сохранены: каталог, строка " + std::to_string(row + 1) +
                                 ". Сохранить проект?");
    EXPECT_TRUE(m_Frame.Document().IsModified());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(TableBoxWindowTest, AClickInTheOpenEditorPlacesTheCaretOrChoosesTheAngleField) {
    ASSERT_TRUE(m_Frame.SelectNode(kDemoStation));
    const CCellEditor& editor = Box().Controller().GetEditor();
    ClickCell(1, kDirection, 0);
    const CGridRect angle = GetCellRect(Sheet(), Box().Controller().GetScroll(), 1, kDirection, 0);
    const int y = angle.m_nY + angle.m_nHeight / 2;
    struct CCase {
        int m_nX;
        int m_nField;
    };
    // Four pixels inside the right edge chooses field 2, four inside the left edge field 0, and
    // the middle field 1. The cell stays current throughout.
    for (const CCase test : {CCase{angle.m_nX + angle.m_nWidth - 4, 2}, CCase{angle.m_nX + 4, 0},
                             CCase{angle.m_nX + angle.m_nWidth / 2, 1}}) {
        QTest::mouseClick(Box().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(test.m_nX, y));
        EXPECT_EQ(editor.GetField(), test.m_nField) << "x " << test.m_nX - angle.m_nX;
        EXPECT_EQ(Sheet().GetCurrent(), (CGridCell{1, kDirection, 0}));
    }
    // In the name: a click left of the text puts the caret before it, typing goes in there.
    ClickCell(1, 0);
    const std::string name = Sheet().GetText(1, 0);
    const CGridRect cell = GetCellRect(Sheet(), Box().Controller().GetScroll(), 1, 0, -1);
    // x is one pixel into the name cell, left of its text.
    QTest::mouseClick(Box().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.m_nX + 1, cell.m_nY + 8));
    // The caret is at 0 with no selection, so "Я" goes in before the old name instead of replacing
    // it.
    EXPECT_EQ(editor.GetTextEdit().GetCaret(), 0u);
    EXPECT_FALSE(editor.GetTextEdit().HasSelection());
    QTest::sendKeyEvent(QTest::Click, &Box(), Qt::Key_unknown, QStringLiteral("Я"), Qt::NoModifier);
    EXPECT_EQ(editor.GetTextEdit().GetText(), "Я" + name);
}

TEST_F(TableBoxWindowTest, CaptionsWiderThanTheirColumnsGetASecondHeaderLine) {
    ASSERT_TRUE(m_Frame.SelectNode(kNodePointCatalog));
    // The catalogue has group columns, so its header has two lines whatever the widths.
    EXPECT_TRUE(Sheet().IsTwoLineHeader());  // group columns: two lines anyway
    // A levelling line shown for the first time: its columns grow to their captions.
    ASSERT_TRUE(m_Frame.SelectNode(0x00010199));
    EXPECT_FALSE(Sheet().IsTwoLineHeader());
    // The first time the node is shown, column 0 is at least as wide as its caption in the box's
    // font.
    EXPECT_GE(Sheet().GetColumn(0)->GetWidth(), Box().fontMetrics().horizontalAdvance(QString::fromUtf8("Пункт хода")));
    // Narrowed by the user, "Пункт хода" wraps into a second line rather than being cut.
    ASSERT_TRUE(m_Frame.SelectNode(kNodePointCatalog));
    m_Profile.WriteString("Page 153", "50|120|90");
    ASSERT_TRUE(m_Frame.SelectNode(0x00010199));
    // Column 0 comes back at 50, the first of the written values, and its caption then needs a
    // second line.
    EXPECT_EQ(Sheet().GetColumn(0)->GetWidth(), 50);
    EXPECT_TRUE(Sheet().IsTwoLineHeader());
}

TEST_F(TableBoxWindowTest, AColumnDraggedToNothingComesBackAt16) {
    ASSERT_TRUE(m_Frame.SelectNode(kNodePointCatalog));
    const CGridRect name = GetCellRect(Sheet(), Box().Controller().GetScroll(), 0, 0, -1);
    const QPoint border(name.m_nX + name.m_nWidth - 1, 8);
    QTest::mousePress(Box().viewport(), Qt::LeftButton, Qt::NoModifier, border);
    // The right border is dragged 20 pixels past the column's own left edge, so the width drops to
    // 0.
    QTest::mouseMove(Box().viewport(), border - QPoint(name.m_nWidth + 20, 0));
    QTest::mouseRelease(Box().viewport(), Qt::LeftButton, Qt::NoModifier, border - QPoint(name.m_nWidth + 20, 0));
    EXPECT_EQ(Sheet().GetColumn(0)->GetWidth(), 0);
    // A hit test two pixels into where the column was must find another column.
    EXPECT_NE(HitTest(Sheet(), Box().Controller().GetScroll(), name.m_nX + 2, 40).m_nColumn, 0);  // gone from view
    // Leaving for the scheme and coming back shows the column again at 16 pixels wide.
    ASSERT_TRUE(m_Frame.SelectNode(kNodeScheme));
    ASSERT_TRUE(m_Frame.SelectNode(kNodePointCatalog));
    EXPECT_EQ(Sheet().GetColumn(0)->GetWidth(), 16);
}
