// Column kinds: what each kind is, the text of its values, what it accepts and refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/angles/AngleConstants.h"
#include "grid/columns/CheckColumn.h"
#include "grid/columns/GridColumn.h"
#include "grid/columns/GroupColumns.h"
#include "grid/columns/TextColumns.h"

namespace {

// Every column made here has the header "H", tag 7 and width 80, and all of them share m_Settings.
// A change to the settings after creation, such as the code length, therefore shows in the
// columns' texts.
class GridColumnTest : public ::testing::Test {
protected:
    // CreateGridColumn returns null for some kind numbers, so rows are sized only when a column
    // was made.
    std::unique_ptr<CGridColumn> Make(int kind, int rows = 3) {
        std::unique_ptr<CGridColumn> column = CreateGridColumn("H", 7, 80, kind, &m_Settings);
        if (column) column->ResizeRows(static_cast<size_t>(rows));
        return column;
    }
    CGridSettings m_Settings;
};

// Kind numbers 6 to 9 and 11 make no column. Numbers outside 0 to 13, such as 14, 99 or −1, make a
// kind-0 column. Only kinds 3, 4 and 5 start with m_bAssignToSelection set.
TEST_F(GridColumnTest, KindNumbersGiveTheirKinds) {
    const struct {
        int m_nAsked;
        int m_nKind;  // -1: no column
        bool m_bAssignToSelection;
    } cases[] = {
        {0, 0, false},  {1, 1, false},   {2, 2, false},   {3, 3, true},   {4, 4, true},
        {5, 5, true},   {6, -1, false},  {7, -1, false},  {8, -1, false}, {9, -1, false},
        {10, 10, false}, {11, -1, false}, {12, 12, false}, {13, 13, false},
        {14, 0, false}, {99, 0, false},  {-1, 0, false},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CGridColumn> column = Make(c.m_nAsked);
        if (c.m_nKind < 0) {
            EXPECT_EQ(column, nullptr) << c.m_nAsked;
            continue;
        }
        ASSERT_NE(column, nullptr) << c.m_nAsked;
        EXPECT_EQ(column->GetKind(), c.m_nKind) << c.m_nAsked;
        EXPECT_EQ(column->Options().m_bAssignToSelection, c.m_bAssignToSelection) << c.m_nAsked;
        EXPECT_EQ(column->GetHeader(), "H");
        EXPECT_EQ(column->GetTag(), 7);
    }
}

// The texts show these rules: plain text keeps its spaces; "−12.7" stores −12 in an integer
// column; a real column with decimals −1 prints six places; −0.4 at no decimals prints "−0"; empty
// input stays empty. An angle is typed as degrees, minutes and seconds separated by commas. A
// ticked check cell has no text.
TEST_F(GridColumnTest, TextsOfStoredValues) {
    const struct {
        int m_nKind;
        int m_nDecimals;
        const char* m_szTyped;
        const char* m_szText;
    } cases[] = {
        {kColumnText, -1, " Пункт 1 ", " Пункт 1 "},
        {kColumnInteger, -1, "42", "42"},
        {kColumnInteger, -1, "-12.7", "-12"},
        {kColumnInteger, -1, "", ""},
        {kColumnReal, -1, "2.5", "2.500000"},
        {kColumnReal, 3, "1234.56789", "1234.568"},
        {kColumnReal, 0, "-0.4", "-0"},
        {kColumnReal, 2, "", ""},
        {kColumnAngle, -1, "12,5,7.3", "12°05'07.3\""},
        {kColumnCheck, -1, "1", ""},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CGridColumn> column = Make(c.m_nKind);
        column->SetDecimals(c.m_nDecimals);
        column->SetText(1, c.m_szTyped);
        EXPECT_EQ(column->GetText(1), c.m_szText) << c.m_nKind << " " << c.m_szTyped;
    }
}

// ParseInput returns false and fills the message. An integer column's limits are those of a 32-bit
// int, printed with six decimals, and 3000000000 is above 2147483647.
TEST_F(GridColumnTest, ParseInputRefusesWhatCannotBeStored) {
    const struct {
        int m_nKind;
        const char* m_szTyped;
        const char* m_szMessage;
    } cases[] = {
        {kColumnReal, "nan", "Значение должно быть конечным числом"},
        {kColumnReal, "-inf", "Значение должно быть конечным числом"},
        {kColumnReal, "1e999", "Значение должно быть конечным числом"},
        {kColumnInteger, "inf", "Значение должно быть конечным числом"},
        {kColumnInteger, "3000000000",
         "Значение должно быть в пределах от -2147483648.000000 до 2147483647.000000"},
        {kColumnAngle, "0,0,nan", "Значение должно быть конечным числом"},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CGridColumn> column = Make(c.m_nKind);
        CCellValue value;
        std::string message;
        EXPECT_FALSE(column->ParseInput(c.m_szTyped, value, message)) << c.m_szTyped;
        EXPECT_EQ(message, c.m_szMessage) << c.m_szTyped;
        // Stored without the checks, such a text leaves the cell empty rather than non-finite.
        column->SetText(0, c.m_szTyped);
        EXPECT_TRUE(column->IsEmpty(0)) << c.m_szTyped;
    }
}

// CheckRange returns an empty text when the value is accepted and the refusal message otherwise.
TEST_F(GridColumnTest, RangeOfNumericColumns) {
    const std::unique_ptr<CGridColumn> real = Make(kColumnReal);
    EXPECT_EQ(real->CheckRange(1e300), "");  // min == max: no range
    real->SetRange(-100000000.0, 100000000.0);
    const struct {
        CCellValue m_Value;
        bool m_bAccepted;
    } cases[] = {
        {100000001.0, false}, {-100000000.0, true}, {100000000.0, true}, {-100000000.5, false},
        {CCellValue(), true},  // an empty cell is never out of range
    };
    // Both bounds are inclusive: ±100000000 passes, while 100000001 and −100000000.5 are refused
    // with the same message.
    for (const auto& c : cases) {
        const std::string message = real->CheckRange(c.m_Value);
        EXPECT_EQ(message.empty(), c.m_bAccepted);
        if (!c.m_bAccepted) {
            EXPECT_EQ(message, "Значение должно быть в пределах от -100000000.000000 до 100000000.000000");
        }
    }
    const std::unique_ptr<CGridColumn> integer = Make(kColumnInteger);
    integer->SetRange(0, 60);
    // On the integer range 0..60, 61 is refused and 60 passes.
    EXPECT_EQ(integer->CheckRange(int32_t(61)), "Значение должно быть в пределах от 0.000000 до 60.000000");
    EXPECT_EQ(integer->CheckRange(int32_t(60)), "");
}

// For integer, real and angle columns, a stored 0 and a typed "0" both leave the cell empty, while
// a nonzero value such as 5.0 is kept.
TEST_F(GridColumnTest, ZeroMeansEmptyStoresZeroAsAnEmptyCell) {
    for (int kind : {kColumnInteger, kColumnReal, kColumnAngle}) {
        const std::unique_ptr<CGridColumn> column = Make(kind);
        column->Options().m_bZeroMeansEmpty = true;
        column->SetValue(0, 0.0);
        column->SetText(1, "0");
        column->SetValue(2, 5.0);
        EXPECT_TRUE(column->IsEmpty(0)) << kind;
        EXPECT_TRUE(column->IsEmpty(1)) << kind;
        EXPECT_EQ(column->GetText(0), "") << kind;
        EXPECT_EQ(column->GetValue(2), 5.0) << kind;
    }
}

// The column starts with no rows, so the two rows made after m_bCheckDefault is set both start
// ticked. A ticked cell has the value 1.0.
TEST_F(GridColumnTest, CheckColumnDefaultsAndConversions) {
    const std::unique_ptr<CGridColumn> check = Make(kColumnCheck, 0);
    check->Options().m_bCheckDefault = true;
    check->ResizeRows(2);
    EXPECT_TRUE(check->GetCheck(0));
    EXPECT_TRUE(check->GetCheck(1));
    check->SetCheck(1, false);
    EXPECT_FALSE(check->GetCheck(1));
    EXPECT_EQ(check->GetValue(0), 1.0);
    // " 0 " is read after trimming, so it clears the tick.
    check->SetText(1, " 0 ");
    EXPECT_FALSE(check->GetCheck(1));
    check->SetText(1, "да");
    EXPECT_TRUE(check->GetCheck(1));
}

// A typed text is a tick or none only when it says so; what the table listing prints for a
// check reads back as what it shows.
TEST_F(GridColumnTest, CheckColumnReadsTheTextsOfATickAndRefusesOthers) {
    // The empty text reads as no tick. Other numbers, such as "2" and "−1", and mixed words are
    // refused with kCheckTextRefused.
    const std::unique_ptr<CGridColumn> check = Make(kColumnCheck);
    const struct {
        const char* m_szTyped;
        int m_nCheck;  // 1 tick, 0 none, -1 refused
    } cases[] = {
        {"1", 1},     {"0", 0},      {"да", 1},   {"Нет", 0},     {"+", 1},     {"-", 0},
        {"on", 1},    {"OFF", 0},    {"True", 1}, {"false", 0},   {"yes", 1},   {"no", 0},
        {"[x]", 1},   {"[ ]", 0},    {" X ", 1},  {"", 0},        {"2", -1},    {"нит", -1},
        {"да нет", -1}, {"x1", -1},  {"-1", -1},
    };
    for (const auto& c : cases) {
        CCellValue value;
        std::string message;
        const bool read = check->ParseInput(c.m_szTyped, value, message);
        EXPECT_EQ(read, c.m_nCheck >= 0) << c.m_szTyped;
        if (!read) {
            EXPECT_EQ(message, kCheckTextRefused) << c.m_szTyped;
            continue;
        }
        EXPECT_EQ(value, CCellValue(c.m_nCheck == 1)) << c.m_szTyped;
    }
}

// A group without sub-columns reports its own width. After sub-columns are added, it reports the
// sum of its visible ones: 90 + 90 = 180.
TEST_F(GridColumnTest, GroupsHoldSubColumnsAndSumTheirWidths) {
    const std::unique_ptr<CGridColumn> group = Make(kColumnGroup);
    EXPECT_EQ(group->GetWidth(), 80);  // no sub-columns yet: its own width
    EXPECT_NE(group->AddSubColumn("X (м)", 1, 90, kColumnReal), nullptr);
    CGridColumn* y = group->AddSubColumn("Y (м)", 2, 90, kColumnReal);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(group->GetWidth(), 180);
    // Kinds 0, 6, 10, 11, 13 and 14 cannot join a group, so only the six accepted 10-pixel
    // sub-columns are added. With Y hidden, the group width is 90 + 6 × 10 = 150.
    for (int kind : {0, 6, 10, 11, 13, 14}) EXPECT_EQ(group->AddSubColumn("-", 0, 10, kind), nullptr) << kind;
    for (int kind : {1, 2, 3, 4, 5, 12}) EXPECT_NE(group->AddSubColumn("+", 0, 10, kind), nullptr) << kind;
    // The second argument chooses the sub-column, so index 1 sets Y's width to 40.
    group->SetWidth(40, 1);
    EXPECT_EQ(y->GetWidth(), 40);
    y->Options().m_bVisible = false;
    EXPECT_EQ(group->GetWidth(), 90 + 6 * 10);
    // Index −1 returns the group itself, and an index past the last sub-column returns null.
    EXPECT_EQ(group->GetSubColumn(-1), group.get());
    EXPECT_EQ(group->GetSubColumn(99), nullptr);
    // Sub-columns added after rows exist hold values for them at once.
    y->SetValue(2, 7.5);
    EXPECT_EQ(y->GetValue(2), 7.5);
    // A column without sub-columns answers every sub-column index with itself.
    const std::unique_ptr<CGridColumn> plain = Make(kColumnText);
    EXPECT_EQ(plain->GetSubColumn(0), plain.get());
}

// A point-code column has exactly two fixed sub-columns, the coded one and the notes, and refuses
// any more.
TEST_F(GridColumnTest, PointCodeIsPaddedToTheCodeLength) {
    const std::unique_ptr<CGridColumn> code = Make(kColumnPointCode);
    ASSERT_EQ(code->GetSubColumnCount(), 2);
    EXPECT_EQ(code->GetSubColumn(0)->GetHeader(), "Код");
    EXPECT_EQ(code->GetSubColumn(0)->GetKind(), kColumnCoded);
    EXPECT_EQ(code->GetSubColumn(1)->GetHeader(), "Примечания");
    EXPECT_EQ(code->AddSubColumn("more", 0, 10, kColumnText), nullptr);
    ASSERT_NE(code->GetCodedColumn(), nullptr);
    code->GetCodedColumn()->SetCodeTable("SC");
    // The code table name is stored under the "Codes\\" prefix.
    EXPECT_EQ(code->GetCodedColumn()->GetCodeTableKey(), "Codes\\SC");
    code->GetSubColumn(0)->SetText(0, "7");
    code->GetSubColumn(0)->SetText(1, "123");
    // Padding is applied when the text is read, with the code length from m_Settings (4 here).
    // Setting the length to 2 turns "7" into "07", while "123", already longer, stays as typed.
    EXPECT_EQ(code->GetSubColumn(0)->GetText(0), "0007");
    m_Settings.m_nCodeLength = 2;
    EXPECT_EQ(code->GetSubColumn(0)->GetText(0), "07");
    EXPECT_EQ(code->GetSubColumn(0)->GetText(1), "123");
    EXPECT_EQ(code->GetSubColumn(0)->GetText(2), "");  // an empty code stays empty
}

TEST_F(GridColumnTest, ChangeMarksAndReadOnlyRows) {
    const std::unique_ptr<CGridColumn> column = Make(kColumnReal);
    // A true third argument marks the cell as modified. IsChanged reports a change only for values
    // set while m_bTrackChanges is on, and ClearChangeMarks clears both marks.
    column->SetValue(0, 1.0, true);
    column->SetValue(1, 2.0);
    EXPECT_TRUE(column->IsModified(0));
    EXPECT_FALSE(column->IsModified(1));
    EXPECT_FALSE(column->IsChanged(1));  // tracking is off
    column->Options().m_bTrackChanges = true;
    column->SetValue(1, 3.0);
    EXPECT_TRUE(column->IsChanged(1));
    EXPECT_FALSE(column->IsModified(1));
    column->ClearChangeMarks();
    EXPECT_FALSE(column->IsModified(0));
    EXPECT_FALSE(column->IsChanged(1));

    // A cell is read-only when its row is marked read-only or when the whole column has
    // m_bReadOnly set.
    column->SetRowReadOnly(2, true);
    EXPECT_TRUE(column->IsReadOnly(2));
    EXPECT_FALSE(column->IsReadOnly(1));
    column->Options().m_bReadOnly = true;
    EXPECT_TRUE(column->IsReadOnly(1));
}

TEST_F(GridColumnTest, UniqueTextIsTrimmedAndComparedWithOtherRows) {
    const std::unique_ptr<CGridColumn> names = Make(kColumnText);
    names->Options().m_bUnique = true;
    names->SetText(0, "Rp1");
    names->SetText(1, "Rp2");
    CCellValue value;
    std::string message;
    // With m_bUnique set, ParseInput trims the typed name, so "  Rp1 " becomes "Rp1". IsDuplicate
    // then compares it only with the other rows listed in its third argument.
    ASSERT_TRUE(names->ParseInput("  Rp1 ", value, message));
    EXPECT_EQ(std::get<std::string>(value), "Rp1");
    const std::vector<int> rows = {0, 1, 2};
    EXPECT_TRUE(names->IsDuplicate(2, value, rows));
    EXPECT_FALSE(names->IsDuplicate(0, value, rows));      // its own row does not count
    EXPECT_FALSE(names->IsDuplicate(2, value, {1, 2}));    // only rows still shown count
    EXPECT_FALSE(names->IsDuplicate(2, CCellValue(), rows));  // empty texts never repeat
}

}  // namespace
