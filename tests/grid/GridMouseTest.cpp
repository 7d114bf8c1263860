// The mouse of a table: clicks and selection, header clicks that sort, column drags, the
// popup menu, double-clicks, and the cursor shapes.

#include "ControllerFixture.h"

namespace {

// Every row in view, so that the pixels of the fixture hold whatever row is current.
class GridMouseTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        m_Grid.SetPageRows(10);
    }
};
using Texts = std::vector<std::string>;
using Rows = std::vector<int>;

TEST_F(GridMouseTest, ClicksMoveTheCurrentCellAndTheSelection) {
    Click(2, 1, 1);
    EXPECT_EQ(Current(), (CGridCell{1, 2, 1}));
    EXPECT_EQ(m_Sheet.GetSelectedRows(), Rows{1});
    Click(0, -1, 3, kGridShift);
    EXPECT_EQ(Current(), (CGridCell{3, 0, -1}));
    EXPECT_EQ(m_Sheet.GetSelectedRows(), (Rows{1, 2, 3}));
    Click(0, -1, 2, kGridCtrl);  // flips one row, the current cell stays
    EXPECT_EQ(m_Sheet.GetSelectedRows(), (Rows{1, 3}));
    EXPECT_EQ(Current().m_nRow, 3);
    Click(0, -1, 3, kGridCtrl);  // never unselects the current row
    EXPECT_EQ(m_Sheet.GetSelectedRows(), (Rows{1, 3}));
    // A click in the row header takes the whole row and keeps the column.
    m_Grid.OnMousePress(5, YOf(4), EGridButton::Left, kGridNoModifier);
    m_Grid.OnMouseRelease(5, YOf(4), EGridButton::Left, kGridNoModifier);
    EXPECT_EQ(Current(), (CGridCell{4, 0, -1}));
    // Dragging over rows extends the selection from the anchor.
    m_Grid.OnMousePress(XOf(3), YOf(1), EGridButton::Left);
    m_Grid.OnMouseMove(XOf(3), YOf(2), true);
    m_Grid.OnMouseMove(XOf(3), YOf(3), true);
    m_Grid.OnMouseRelease(XOf(3), YOf(3), EGridButton::Left);
    EXPECT_EQ(m_Sheet.GetSelectedRows(), (Rows{1, 2, 3}));
    EXPECT_EQ(Current(), (CGridCell{1, 3, -1}));
}

TEST_F(GridMouseTest, AClickCommitsFirstAndARefusedEditKeepsTheCell) {
    Click(0, -1, 1);
    Type("P3");
    Click(0, -1, 4);
    EXPECT_EQ(Current().m_nRow, 1);
    EXPECT_EQ(m_Prompt.m_Entries.size(), 1u);
    Type("P9");
    Click(2, 0, 4);
    EXPECT_EQ(Current(), (CGridCell{4, 2, 0}));
    EXPECT_EQ(m_Sheet.GetText(1, 0), "P9");
    // A press inside the open editor leaves the editing to it.
    Type("5");
    Click(2, 0, 4);
    EXPECT_EQ(m_Grid.GetEditor().GetTextEdit().GetText(), "5");
    m_Grid.PlaceEditorCaret(0, false);
    Type("1");
    EXPECT_EQ(m_Grid.GetEditor().GetTextEdit().GetText(), "15");
}

TEST_F(GridMouseTest, HeaderClicksSortAndFlipTheDirection) {
    m_Sheet.SetText(0, 0, -1, "Б");
    m_Sheet.SetText(2, 0, -1, "а");
    m_Sheet.SetText(4, 0, -1, "В");
    Click(0, -1, -1);
    EXPECT_EQ(Names(), (Texts{"а", "Б", "В", "P1", "P3"}));
    EXPECT_TRUE(m_Grid.IsSortAscending());
    Click(0, -1, -1);
    EXPECT_EQ(Names(), (Texts{"P3", "P1", "В", "Б", "а"}));
    EXPECT_FALSE(m_Grid.IsSortAscending());
    // Another column starts in the first direction again; column 0 breaks its ties.
    for (int row = 0; row < 5; ++row) m_Sheet.SetValue(row, 2, 1, row % 2);
    Click(2, 1, -1);
    EXPECT_EQ(m_Grid.GetSortColumn(), 2);
    EXPECT_EQ(m_Grid.GetSortSub(), 1);
    EXPECT_TRUE(m_Grid.IsSortAscending());
    EXPECT_EQ(Names(), (Texts{"а", "В", "P3", "Б", "P1"}));
    EXPECT_EQ(Requests(EGridRequest::SortDone).size(), 3u);
    // The group's own header line sorts nothing, nor does a box that is not sortable.
    m_Grid.OnMousePress(150, 8, EGridButton::Left);
    m_Grid.OnMouseRelease(150, 8, EGridButton::Left);
    m_Grid.SetSortable(false);
    Click(0, -1, -1);
    EXPECT_TRUE(Requests(EGridRequest::SortDone).empty());
    EXPECT_EQ(Names(), (Texts{"а", "В", "P3", "Б", "P1"}));
}

TEST_F(GridMouseTest, DraggingAHeaderMovesTheColumnAndABorderResizesIt) {
    m_Grid.OnMousePress(XOf(0), 24, EGridButton::Left);
    EXPECT_EQ(m_Grid.GetCursor(), EGridCursor::Arrow);
    m_Grid.OnMouseMove(XOf(3), 24, true);
    EXPECT_EQ(m_Grid.GetCursor(), EGridCursor::DropTarget);
    m_Grid.OnMouseRelease(XOf(3), 24, EGridButton::Left);
    EXPECT_EQ(m_Sheet.GetDisplayOrder(), (std::vector<int>{1, 2, 3, 0, 4, 5}));
    std::vector<CGridRequest> moved = Requests(EGridRequest::ColumnMoved);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].m_nColumn, 0);
    EXPECT_EQ(moved[0].m_nDisplayIndex, 3);
    EXPECT_EQ(Names(), (Texts{"P0", "P1", "P2", "P3", "P4"}));  // a drag is no click: no sort

    // Display now: Тип 16..33, X 34..123, Y 124..213, Угол 214..303, Пункт 304..383.
    m_Grid.OnMouseMove(122, 40, false);
    EXPECT_EQ(m_Grid.GetCursor(), EGridCursor::Border);
    m_Grid.OnMousePress(122, 40, EGridButton::Left);
    m_Grid.OnMouseMove(150, 40, true);
    EXPECT_EQ(m_Sheet.GetColumn(2, 0)->GetWidth(), 118);
    m_Grid.OnMouseMove(-500, 40, true);
    EXPECT_EQ(m_Sheet.GetColumn(2, 0)->GetWidth(), 0);  // never below 0
    m_Grid.OnMouseRelease(-500, 40, EGridButton::Left);
    const std::vector<CGridRequest> resized = Requests(EGridRequest::ColumnResized);
    ASSERT_EQ(resized.size(), 1u);
    EXPECT_EQ(resized[0].m_nColumn, 2);
    EXPECT_EQ(resized[0].m_nSub, 0);
    EXPECT_EQ(resized[0].m_nWidth, 0);
    // A column that may not be resized keeps its width.
    m_Sheet.GetColumn(1)->Options().m_bResizable = false;
    m_Grid.OnMousePress(33, 40, EGridButton::Left);
    m_Grid.OnMouseMove(80, 40, true);
    EXPECT_EQ(m_Sheet.GetColumn(1)->GetWidth(), 18);
}

TEST_F(GridMouseTest, CursorShapesWhileHovering) {
    const struct {
        int m_nX, m_nY;
        EGridCursor m_eCursor;
    } cases[] = {
        {XOf(0), 24, EGridCursor::MovableHeader}, {XOf(2, 0), 24, EGridCursor::FixedHeader},
        {XOf(3), 24, EGridCursor::FixedHeader},   {95, 24, EGridCursor::Border},
        {XOf(0), 40, EGridCursor::Arrow},         {5, 40, EGridCursor::Arrow},
    };
    for (const auto& c : cases) {
        m_Grid.OnMouseMove(c.m_nX, c.m_nY, false);
        EXPECT_EQ(m_Grid.GetCursor(), c.m_eCursor) << c.m_nX << "," << c.m_nY;
    }
}

TEST_F(GridMouseTest, RightClicks) {
    m_Grid.SetCurrentCell({1, 0, -1});
    m_Grid.OnMousePress(XOf(2, 1), 24, EGridButton::Right);
    EXPECT_EQ(Current(), (CGridCell{1, 2, 1}));
    EXPECT_EQ(m_Sheet.GetSelectedCount(), 5);
    EXPECT_TRUE(Requests(EGridRequest::ContextMenu).empty());

    // In the body, inside the selection: the selection stays for the menu to act on.
    m_Grid.OnMousePress(XOf(0), YOf(3), EGridButton::Right);
    EXPECT_EQ(m_Sheet.GetSelectedCount(), 5);
    std::vector<CGridRequest> menus = Requests(EGridRequest::ContextMenu);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].m_nMenu, 303);
    EXPECT_EQ(menus[0].m_nX, XOf(0));
    EXPECT_EQ(menus[0].m_nY, YOf(3));
    const std::vector<std::pair<std::string, bool>> items = {
        {"Удалить ряд(ы)", true},   {"Вставить ряд", true},      {"Добавить ряд", true},
        {"Передвинуть вверх", true}, {"Передвинуть вниз", true}, {"Копировать", true},
        {"Вставить", false},        {"Отменить сортировку", true}, {"Изменить режим Записи", false},
    };
    ASSERT_EQ(menus[0].m_Items.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(menus[0].m_Items[i].m_strText, items[i].first);
        EXPECT_EQ(menus[0].m_Items[i].m_bEnabled, items[i].second) << items[i].first;
    }
    // Outside the selection the row under the mouse becomes the selection.
    m_Sheet.SelectOnly(1);
    m_Grid.OnMousePress(XOf(0), YOf(0), EGridButton::Right);
    EXPECT_EQ(m_Sheet.GetSelectedRows(), Rows{0});
    EXPECT_EQ(Current(), (CGridCell{0, 0, -1}));
    menus = Requests(EGridRequest::ContextMenu);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_FALSE(menus[0].m_Items[3].m_bEnabled);  // "Передвинуть вверх" on the first row
}

TEST_F(GridMouseTest, DoubleClickOnACheckCellTogglesIt) {
    m_Grid.OnMousePress(XOf(1), YOf(2), EGridButton::Left);
    m_Grid.OnMouseRelease(XOf(1), YOf(2), EGridButton::Left);
    m_Grid.OnDoubleClick(XOf(1), YOf(2), EGridButton::Left);
    EXPECT_TRUE(m_Sheet.GetCheck(2, 1));
    EXPECT_TRUE(m_Grid.IsModified());
    m_Grid.OnDoubleClick(XOf(0), YOf(2), EGridButton::Left);  // not a check: nothing
    EXPECT_EQ(m_Sheet.m_Changes.size(), 1u);
}

TEST_F(GridMouseTest, DoubleClickInTheRowHeaderOpensTheRowsNode) {
    const struct {
        int m_nNodeType;
        int m_nRow;
        bool m_bOpens;
        bool m_bNamed;  // "Не задано имя станции!" when the name is empty
    } cases[] = {
        {0x76, 1, true, false},  {0x77, 1, true, true},   {0x77, 3, false, true}, {0x91, 3, false, true},
        {0x91, 2, true, true},   {0x8F, 1, false, false}, {0x99, 1, false, false}, {0x90, 3, false, false},
        {0x79, 3, true, false},
    };
    m_Sheet.SetText(3, 0, -1, "");
    for (const auto& c : cases) {
        m_Prompt.m_Entries.clear();
        m_Prompt.m_Icons.clear();
        m_Grid.SetNodeType(c.m_nNodeType);
        m_Grid.SetModified(true);
        const int stores = m_Sheet.m_nStores;
        m_Grid.OnDoubleClick(5, YOf(c.m_nRow), EGridButton::Left);
        const std::vector<CGridRequest> opened = Requests(EGridRequest::OpenNode);
        ASSERT_EQ(opened.size(), c.m_bOpens ? 1u : 0u) << c.m_nNodeType;
        const bool warned = c.m_bNamed && !c.m_bOpens;
        ASSERT_EQ(m_Prompt.m_Entries.size(), warned ? 1u : 0u) << c.m_nNodeType;
        if (warned) {
            EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Не задано имя станции!");
            EXPECT_EQ(m_Prompt.m_Entries[0].m_strCaption, "TAV");
        }
        EXPECT_EQ(m_Sheet.m_nStores, stores + (c.m_bOpens ? 1 : 0)) << c.m_nNodeType;
        EXPECT_EQ(m_Grid.IsModified(), !c.m_bOpens) << c.m_nNodeType;
        if (!c.m_bOpens) continue;
        EXPECT_EQ(opened[0].m_nRow, c.m_nRow);
        EXPECT_EQ(opened[0].m_nRecordId, 100 + c.m_nRow);
        EXPECT_EQ(opened[0].m_nNodeType, c.m_nNodeType);
    }
    // Without changes the model is not asked to store anything.
    m_Grid.SetNodeType(0x76);
    m_Grid.SetModified(false);
    m_Grid.OnDoubleClick(5, YOf(0), EGridButton::Left);
    EXPECT_EQ(Requests(EGridRequest::OpenNode).size(), 1u);
    EXPECT_EQ(m_Sheet.m_nStores, 4);
}

}  // namespace
