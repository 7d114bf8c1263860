// Sorting the rows by the collation of their texts, and putting them back in entry order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingSheet.h"
#include "grid/GridSheet.h"

namespace {

// Column 0 names, column 1 a code text, column 2 a group with a real sub-column.
class GridSortTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Sheet.AddColumn("Пункт", 1, 80, kColumnText);
        m_Sheet.AddColumn("Код", 2, 80, kColumnText);
        m_Sheet.AddColumn("Расстояние", 3, 120, kColumnGroup);
        m_Sheet.AddSubColumn(2, "L (м)", 4, 90, kColumnReal)->SetDecimals(3);
    }
    void Add(const std::string& name, const std::string& code) {
        const int row = m_Sheet.AddRow(1);
        m_Sheet.SetText(row, 0, -1, name);
        m_Sheet.SetText(row, 1, -1, code);
    }
    void SortBy(int column, int sub, bool ascending) {
        std::vector<CGridSortKey> keys{{column, sub}};
        if (column != 0) keys.emplace_back(0, 0);
        m_Sheet.SetSortKeys(keys);
        m_Sheet.Sort(ascending);
    }
    CGridSheet m_Sheet;
};

using Texts = std::vector<std::string>;

TEST_F(GridSortTest, NamesSortByTheRussianCollationEmptyLast) {
    for (const char* name : {"ёж", "Б", "", "zeta", "Ель", "а", "Alpha", "я"}) Add(name, "");
    SortBy(0, 0, true);
    EXPECT_EQ(ColumnTexts(m_Sheet, 0), (Texts{"а", "Б", "ёж", "Ель", "я", "Alpha", "zeta", ""}));
    SortBy(0, 0, false);
    EXPECT_EQ(ColumnTexts(m_Sheet, 0), (Texts{"", "zeta", "Alpha", "я", "Ель", "ёж", "Б", "а"}));
}

TEST_F(GridSortTest, TiesAreDecidedByColumnZeroThenByTheCurrentOrder) {
    Add("В", "0101");
    Add("А", "0202");
    Add("Б", "0101");
    Add("Г", "");
    Add("Д", "");
    Add("Г", "");  // the same name and code as the fourth row
    m_Sheet.SetRecordId(5, 55);
    SortBy(1, -1, true);
    EXPECT_EQ(ColumnTexts(m_Sheet, 0), (Texts{"Б", "В", "А", "Г", "Г", "Д"}));
    EXPECT_EQ(m_Sheet.GetRecordId(4), 55);  // full ties keep their order
    SortBy(1, -1, false);
    EXPECT_EQ(ColumnTexts(m_Sheet, 0), (Texts{"Д", "Г", "Г", "А", "В", "Б"}));
    EXPECT_EQ(m_Sheet.GetRecordId(2), 55);
}

TEST_F(GridSortTest, SubColumnsSortByTheirTextAndMovesSurviveRestoreOrder) {
    const char* names[] = {"P1", "P2", "P3", "P4"};
    const double lengths[] = {12.5, 3.25, 100.0, 7.0};
    for (int i = 0; i < 4; ++i) {
        Add(names[i], "");
        m_Sheet.SetValue(i, 2, 0, lengths[i]);
    }
    m_Sheet.SetCurrent({0, 0, -1});  // P1
    m_Sheet.SetSelected(3, true);    // P4
    SortBy(2, 0, true);              // texts: "100.000" < "12.500" < "3.250" < "7.000"
    EXPECT_EQ(ColumnTexts(m_Sheet, 0), (Texts{"P3", "P1", "P2", "P4"}));
    EXPECT_EQ(m_Sheet.GetCurrent().m_nRow, 1);
    EXPECT_EQ(m_Sheet.GetSelectedRows(), std::vector<int>{3});
    m_Sheet.MoveRow(3, -1);
    m_Sheet.MoveRow(0, 1);
    EXPECT_EQ(ColumnTexts(m_Sheet, 0), (Texts{"P1", "P3", "P4", "P2"}));
    m_Sheet.RestoreOrder();
    EXPECT_EQ(ColumnTexts(m_Sheet, 0), (Texts{"P1", "P2", "P3", "P4"}));
    EXPECT_EQ(m_Sheet.GetCurrent().m_nRow, 0);
    EXPECT_EQ(m_Sheet.GetSelectedRows(), std::vector<int>{3});
}

TEST_F(GridSortTest, SortingWithoutKeysOrRowsChangesNothing) {
    Add("Б", "");
    Add("А", "");
    m_Sheet.SetSortKeys({});
    m_Sheet.Sort(true);
    EXPECT_EQ(ColumnTexts(m_Sheet, 0), (Texts{"Б", "А"}));
    m_Sheet.SetSortKeys({{9, 0}});  // a column that does not exist: every key is empty
    m_Sheet.Sort(true);
    EXPECT_EQ(ColumnTexts(m_Sheet, 0), (Texts{"Б", "А"}));
}

}  // namespace
