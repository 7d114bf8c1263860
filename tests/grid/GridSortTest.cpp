// Sorting the rows by the collation of their texts or by their values, and putting them back in
// the order of their records (entry order for a sheet without a model).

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

TEST_F(GridSortTest, NamesSortByTheRussianCollationNumbersByValueEmptyLastBothWays) {
    for (const char* name : {"ёж", "Б", "", "zeta", "Ель", "а", "Alpha", "я", "P10", "P2", "П12", "П3"}) Add(name, "");
    SortBy(0, 0, true);
    EXPECT_EQ(ColumnTexts(m_Sheet, 0),
              (Texts{"а", "Б", "ёж", "Ель", "П3", "П12", "я", "Alpha", "P2", "P10", "zeta", ""}));
    SortBy(0, 0, false);
    EXPECT_EQ(ColumnTexts(m_Sheet, 0),
              (Texts{"zeta", "P10", "P2", "Alpha", "я", "П12", "П3", "Ель", "ёж", "Б", "а", ""}));
}

// Numbers, angles and checks by value: negative before positive, a zero shown as an empty cell
// with the empty cells after the filled ones in either direction.
TEST_F(GridSortTest, NumbersAnglesAndChecksSortByValue) {
    CGridColumn* real = m_Sheet.AddColumn("X (м)", 5, 90, kColumnReal);  // column 3
    real->SetDecimals(3);
    real->Options().m_bZeroMeansEmpty = true;
    m_Sheet.AddColumn("Угол", 6, 90, kColumnAngle);                       // column 4
    m_Sheet.AddColumn("Тип", 7, 18, kColumnCheck);                        // column 5
    m_Sheet.AddColumn("№", 8, 40, kColumnInteger);                        // column 6
    const struct {
        const char* m_szName;
        double m_dX;  // 0: empty
        double m_dAngle;
        bool m_bTick;
        int m_nNumber;
    } rows[] = {{"R1", 43.351, 0.5, true, 10}, {"R2", 5.834, -0.25, false, 9}, {"R3", 0.0, 3.0, true, -1},
                {"R4", -2.5, 0.0, false, 100}, {"R5", 100.0, -1.5, true, 2}};
    for (const auto& row : rows) {
        const int position = m_Sheet.AddRow(1);
        m_Sheet.SetText(position, 0, -1, row.m_szName);
        m_Sheet.SetValue(position, 3, -1, row.m_dX);
        m_Sheet.SetValue(position, 4, -1, row.m_dAngle);
        m_Sheet.SetCheck(position, 5, -1, row.m_bTick);
        m_Sheet.SetValue(position, 6, -1, row.m_nNumber);
    }
    const struct {
        int m_nColumn;
        bool m_bAscending;
        Texts m_Names;
    } cases[] = {
        {3, true, {"R4", "R2", "R1", "R5", "R3"}},  {3, false, {"R5", "R1", "R2", "R4", "R3"}},
        {4, true, {"R5", "R2", "R4", "R1", "R3"}},  {4, false, {"R3", "R1", "R4", "R2", "R5"}},
        {5, true, {"R2", "R4", "R1", "R3", "R5"}},  {6, true, {"R3", "R5", "R2", "R1", "R4"}},
    };
    for (const auto& c : cases) {
        SortBy(c.m_nColumn, -1, c.m_bAscending);
        EXPECT_EQ(ColumnTexts(m_Sheet, 0), c.m_Names) << "column " << c.m_nColumn << (c.m_bAscending ? " up" : " down");
    }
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
    SortBy(1, -1, false);  // the empty codes stay last, among themselves by name
    EXPECT_EQ(ColumnTexts(m_Sheet, 0), (Texts{"А", "В", "Б", "Д", "Г", "Г"}));
    EXPECT_EQ(m_Sheet.GetRecordId(5), 55);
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
    SortBy(2, 0, true);              // by value: 3.25 < 7 < 12.5 < 100
    EXPECT_EQ(ColumnTexts(m_Sheet, 0), (Texts{"P2", "P4", "P1", "P3"}));
    EXPECT_EQ(m_Sheet.GetCurrent().m_nRow, 2);
    EXPECT_EQ(m_Sheet.GetSelectedRows(), std::vector<int>{1});
    m_Sheet.MoveRow(3, -1);
    m_Sheet.MoveRow(0, 1);
    EXPECT_EQ(ColumnTexts(m_Sheet, 0), (Texts{"P4", "P2", "P3", "P1"}));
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
