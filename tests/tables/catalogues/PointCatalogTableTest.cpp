// The control point catalogue as a table: its columns, its rows in the catalogue's order, the
// binding of rows to points through sorting and moving, the read-only rules and the refusals.
#include <gtest/gtest.h>

#include "grid/controller/GridController.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "report/ReportText.h"
#include "support/RecordingPrompt.h"
#include "tables/TableFactory.h"
#include "tables/TableListing.h"

namespace {

// Column indices as the table numbers them, not their positions in the header: the coordinates
// group is 4, though it is listed third. Sub 0 and 1 of the coordinates are X and Y. Sub 0 of the
// height is its tick and sub 1 is H; sub 1 of the code holds the notes.
enum { kName = 0, kInitial = 1, kCoordinates = 4, kHeight = 5, kCode = 6, kDraw = 7 };

// Each test gets a table over a catalogue of four initial points that have only an X. The context
// has no choices port and no tree.
class PointCatalogTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // They are added in an order that is neither Latin order nor the Russian collation. This
        // lets the tests tell the catalogue's order from a sorted one.
        for (auto [name, x] : {std::pair{"Б2", 2.0}, {"A1", 1.0}, {"Ёлка", 3.0}, {"Ель", 4.0}}) {
            CControlPoint* point = m_Object.m_Points.Lookup(name, true);
            point->m_dX = x;
            point->m_nFlags = point_flags::kInitial;
        }
    }
    // Each call builds a new table from the project as it is now, so a second Open shows what was
    // kept.
    std::unique_ptr<CNodeTable> Open() { return CreateNodeTable(m_Context, kNodePointCatalog); }
    static std::vector<std::string> ColumnTexts(const CNodeTable& table, int column) {
        std::vector<std::string> texts;
        for (int row = 0; row < table.GetRowCount(); ++row) texts.push_back(table.GetText(row, column));
        return texts;
    }
    // The first row whose name column shows the name, or -1 when there is none.
    int RowOf(const CNodeTable& table, const std::string& name) const {
        for (int row = 0; row < table.GetRowCount(); ++row)
            if (table.GetText(row, kName) == name) return row;
        return -1;
    }

    CSurveyObject m_Object;
    CMemoryProfile m_Profile;
    CRecordingPrompt m_Prompt;
    CReportText m_Report;
    CTableContext m_Context{m_Object, m_Profile, m_Prompt, m_Report};
};

TEST_F(PointCatalogTableTest, ColumnsInTheirDisplayOrder) {
    auto table = Open();
    ASSERT_NE(table, nullptr);
    const std::string listing = ListTable(*table);
    // Leaf columns are tab-separated, and a column in a group is written as its group, a slash,
    // then its own title.
    EXPECT_EQ(listing.substr(0, listing.find('\n')),
              "Пункт\tТип пункта\tКоординаты/X (м)\tКоординаты/Y (м)\tОтметка/Отметка задана\tОтметка/H (м)\t"
              "Код/Код\tКод/Примечания\tОриентирный\tФ\tОтрисовка");
    // The grouped columns need the two-line header.
    EXPECT_TRUE(table->IsTwoLineHeader());
    EXPECT_EQ(table->GetRowCount(), 4);
}

// The rows show the points in the order the catalogue got them (the file's order). A catalogue
// is keyed by name, so moving a row moves the row alone; "Отменить сортировку" shows the
// catalogue's order again, with new points at the end and renamed ones in their place.
TEST_F(PointCatalogTableTest, RowsFollowTheCatalogueOrderAndMovesLeaveItAlone) {
    using Names = std::vector<std::string>;
    auto table = Open();
    EXPECT_EQ(ColumnTexts(*table, kName), (Names{"Б2", "A1", "Ёлка", "Ель"}));
    // A catalogue is keyed by name, so its rows do not move its records.
    EXPECT_FALSE(table->MovesRecords());
    CGridController controller;
    controller.SetSheet(table.get());
    controller.SetCurrentCell({0, kName, -1});
    // The current cell is row 0, so moving it down swaps the first two rows.
    ASSERT_TRUE(controller.RunCommand(gridcmd::kMoveDown));
    EXPECT_EQ(ColumnTexts(*table, kName), (Names{"A1", "Б2", "Ёлка", "Ель"}));
    // Nothing in the project changed, so the controller does not mark it modified.
    EXPECT_FALSE(controller.IsModified());

    // Row 0 now shows A1 after the move, so this renames A1 to A0.
    ASSERT_TRUE(table->CommitText({0, kName, -1}, "A0"));
    const int added = table->AddUserRow();
    ASSERT_TRUE(table->CommitText({added, kName, -1}, "Z"));
    // Sorting by name comes first, so that undoing the sort has an order to undo.
    ASSERT_TRUE(controller.ClickHeader(kName, -1));
    ASSERT_TRUE(controller.RunCommand(gridcmd::kUnsort));
    // A0 stands where A1 stood in the catalogue, and the new point Z comes last.
    const Names catalogue{"Б2", "A0", "Ёлка", "Ель", "Z"};
    EXPECT_EQ(ColumnTexts(*table, kName), catalogue);
    EXPECT_EQ(ColumnTexts(*Open(), kName), catalogue);
}

TEST_F(PointCatalogTableTest, EditsReachTheirPointAfterSortingWithCyrillicCollation) {
    auto table = Open();
    CGridController controller;
    controller.SetSheet(table.get());
    ASSERT_TRUE(controller.ClickHeader(kName, -1));
    std::vector<std::string> names;
    for (int row = 0; row < table->GetRowCount(); ++row) names.push_back(table->GetText(row, kName));
    // The Russian collation: Cyrillic before Latin, Ё with Е.
    EXPECT_EQ(names, (std::vector<std::string>{"Б2", "Ёлка", "Ель", "A1"}));

    const int row = RowOf(*table, "Ель");
    // A comma is accepted as the decimal sign, so 12,5 is stored as 12.5.
    ASSERT_TRUE(table->CommitText({row, kCoordinates, 1}, "12,5"));
    EXPECT_EQ(m_Object.m_Points.Find("Ель")->m_dY, 12.5);
    // Ёлка sorts next to Ель, yet it is untouched. The edit reached the point bound to the sorted
    // row, not the point at that position in the catalogue.
    EXPECT_EQ(m_Object.m_Points.Find("Ёлка")->m_dY, 0.0);
}

TEST_F(PointCatalogTableTest, HeightAndCoordinatesFollowTheirTicks) {
    auto table = Open();
    const int row = RowOf(*table, "A1");
    // H is read-only until the height tick is set; the coordinates of an initial point are
    // editable.
    EXPECT_TRUE(table->IsReadOnly(row, kHeight, 1));
    EXPECT_FALSE(table->IsReadOnly(row, kCoordinates, 0));
    ASSERT_TRUE(table->ToggleCheck({row, kHeight, 0}));
    EXPECT_FALSE(table->IsReadOnly(row, kHeight, 1));
    ASSERT_TRUE(table->CommitText({row, kHeight, 1}, "101.25"));
    EXPECT_EQ(m_Object.m_Points.Find("A1")->m_dH, 101.25);
    EXPECT_TRUE(m_Object.m_Points.Find("A1")->m_nFlags & point_flags::kHeightGiven);
    // Clearing the initial tick makes the point not initial, and its coordinates become read-only.
    ASSERT_TRUE(table->ToggleCheck({row, kInitial, -1}));
    EXPECT_TRUE(table->IsReadOnly(row, kCoordinates, 0));
    EXPECT_FALSE(m_Object.m_Points.Find("A1")->IsInitial());
}

TEST_F(PointCatalogTableTest, NamesTheProjectCannotHoldAreRefused) {
    auto table = Open();
    const int row = RowOf(*table, "A1");
    const struct {
        const char* m_szName;
        const char* m_szMessage;
    } cases[] = {
        {"Б2", "Значение не уникально"},
        {"#", "Имя пункта не может быть \"#\"."},
        {"A\"1", "Имя пункта не может содержать двойную кавычку, обратный апостроф или перевод строки."},
        {"A\t1", "Имя пункта не может содержать табуляцию или другие управляющие символы."},
        {"A\x1b[0m", "Имя пункта не может содержать табуляцию или другие управляющие символы."},
        {"Ω", "Текст «Ω» нельзя сохранить: в кодировке Windows-1251 нет символа «Ω»."},
        {"", "Имя пункта не может быть пустым."},
    };
    // Each refusal must warn exactly once and leave the cell showing the old name.
    for (const auto& c : cases) {
        m_Prompt.m_Entries.clear();
        EXPECT_FALSE(table->CommitText({row, kName, -1}, c.m_szName)) << c.m_szName;
        ASSERT_EQ(m_Prompt.m_Entries.size(), 1u) << c.m_szName;
        EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, c.m_szMessage);
        EXPECT_EQ(table->GetText(row, kName), "A1");
    }
    // No refusal added or removed a point.
    EXPECT_EQ(m_Object.m_Points.GetCount(), 4u);
    // An accepted rename replaces the point under its new name; the point keeps its X of 1.
    ASSERT_TRUE(table->CommitText({row, kName, -1}, "A2"));
    EXPECT_EQ(m_Object.m_Points.Find("A1"), nullptr);
    EXPECT_EQ(m_Object.m_Points.Find("A2")->m_dX, 1.0);
}

TEST_F(PointCatalogTableTest, NamesLoseTheirEndBlanksAndNotesMustBeStorable) {
    auto table = Open();
    const int row = RowOf(*table, "A1");
    ASSERT_TRUE(table->CommitText({row, kName, -1}, " A3 "));  // a rename, not a new empty point
    EXPECT_EQ(m_Object.m_Points.GetCount(), 4u);
    EXPECT_NE(m_Object.m_Points.Find("A3"), nullptr);
    m_Prompt.m_Entries.clear();
    // The notes are refused for a double quote with a general text message, and the cell stays
    // empty.
    EXPECT_FALSE(table->CommitText({row, kCode, 1}, "знак \"Т\""));
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText,
              "Текст не может содержать двойную кавычку, обратный апостроф или перевод строки.");
    EXPECT_EQ(table->GetText(row, kCode, 1), "");
}

TEST_F(PointCatalogTableTest, AnEmptyCatalogueGetsOneRowThatBecomesAPointWhenNamed) {
    m_Object.m_Points.Clear();
    // The value 15 from the profile becomes 0.015 in the new point's m_dMx, a thousandth of it.
    m_Profile.WriteInt("Err Mx", 15);
    auto table = Open();
    ASSERT_EQ(table->GetRowCount(), 1);
    EXPECT_EQ(m_Object.m_Points.GetCount(), 0u);
    ASSERT_TRUE(table->CommitText({0, kCoordinates, 0}, "500"));
    // The end blanks are trimmed, so the point is found as P1.
    ASSERT_TRUE(table->CommitText({0, kName, -1}, " P1 "));
    const CControlPoint* point = m_Object.m_Points.Find("P1");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->m_dX, 500.0);
    EXPECT_EQ(point->m_nFlags, point_flags::kInitial);  // "Тип пункта" and "Отрисовка" start ticked
    EXPECT_DOUBLE_EQ(point->m_dMx, 0.015);
}

TEST_F(PointCatalogTableTest, DeletingRowsRemovesTheirPointsAndWidthsAreKept) {
    {
        auto table = Open();
        table->SelectOnly(RowOf(*table, "Б2"));
        EXPECT_EQ(table->DeleteSelectedRows(), 1);
        EXPECT_EQ(m_Object.m_Points.Find("Б2"), nullptr);
        EXPECT_TRUE(table->HasDeletedRows());
        // The width of 0 set here comes back as 16, both in the saved profile string and in the
        // reopened table.
        table->GetColumn(kName)->SetWidth(0);
    }
    EXPECT_EQ(m_Profile.GetString("Page 117").substr(0, 3), "16|");
    auto again = Open();
    EXPECT_EQ(again->GetColumn(kName)->GetWidth(), 16);
    // The reopened table has three rows: Б2 stays deleted.
    EXPECT_EQ(again->GetRowCount(), 3);
}

}  // namespace
