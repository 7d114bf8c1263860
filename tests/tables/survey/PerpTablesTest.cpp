// The base lines of the perpendicular method and the points of one line as tables: the tree
// labels of the lines, the recomputation after each edit, the format a point takes from what
// was typed, the names and inherited values of new rows, and the statement.
#include "tables/TableTestFixture.h"

#include "grid/controller/GridController.h"
#include "survey/PerpSurvey.h"

namespace {

enum { kStart = 0, kEnd = 1, kBaseDirection = 2, kBaseLength = 3, kDraw = 4 };
// Columns of the point table; kCoordinates has sub 0 for X and sub 1 for Y.
enum { kName = 0, kAlong = 1, kAcross = 2, kCoordinates = 3, kDirection = 4, kDistance = 5 };

class PerpTablesTest : public TableTest {
protected:
    // Three initial points: A at the origin, B 100 along X and C 100 along Y. The two lines are
    // added in order, so C - A gets id 1 and A - B gets id 2.
    void SetUp() override {
        for (auto [name, x, y] : {std::tuple{"A", 0.0, 0.0}, {"B", 100.0, 0.0}, {"C", 0.0, 100.0}})
            AddPoint(name, x, y, 0.0, point_flags::kInitial);
        for (auto [start, end] : {std::pair{"C", "A"}, {"A", "B"}}) {
            auto task = std::make_unique<CPerpTask>();
            task->m_strStart = start;
            task->m_strEnd = end;
            m_Object.m_PerpSurvey.Add(std::move(task));
        }
        // Line A - B gets point 1 given by offsets (Sb 10, Sp 5) and point 2 given by coordinates
        // (X 10, Y -5, format kXY); the recomputation fills in the other half of each.
        CPerpTask& line = Line();
        CPerpPoint offsets;
        offsets.m_strName = "1";
        offsets.m_dSb = 10.0;
        offsets.m_dSp = 5.0;
        CPerpPoint coordinates;
        coordinates.m_strName = "2";
        coordinates.m_dX = 10.0;
        coordinates.m_dY = -5.0;
        coordinates.m_nFormat = perp_format::kXY;
        line.m_Points = {offsets, coordinates};
        RecomputeSurvey(m_Object.m_PerpSurvey, m_Object.m_Points);
    }
    // Found by id, not by row, so a test can sort the table and still check the same line.
    CPerpTask& Line() { return *m_Object.m_PerpSurvey.FindById(2); }
    std::unique_ptr<CNodeTable> OpenLines() { return Open(kNodePerpSurvey); }
    std::unique_ptr<CNodeTable> OpenPoints() { return Open(ElementNodeKey(kNodePerpLine, 2)); }
};

// A - B runs along X from A(0,0) to B(100,0), hence a length of 100.000 and a direction of 0.
TEST_F(PerpTablesTest, BaseLinesShowTheirEndsDirectionAndLength) {
    auto table = OpenLines();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(HeaderOf(*table), "Начальный пункт\tКонечный пункт\tДир. угол\tS (м)\tОтрисовка");
    const int row = RowOf(*table, kStart, "A");
    EXPECT_EQ(table->GetText(row, kBaseLength), "100.000");
    EXPECT_EQ(table->GetValue(row, kBaseDirection), 0.0);
    EXPECT_TRUE(table->GetCheck(row, kDraw));
    EXPECT_TRUE(table->Offers(ETableCommand::Report));
    EXPECT_FALSE(table->Offers(ETableCommand::Export));
}

// The direction and the length follow from the ends: they take no typing.
TEST_F(PerpTablesTest, BaseDirectionAndLengthAreReadOnly) {
    auto table = OpenLines();
    const int row = RowOf(*table, kStart, "A");
    for (int column : {kBaseDirection, kBaseLength}) {
        SCOPED_TRACE(column);
        // Each of the two cells is both reported as not editable and refuses a commit; the length
        // then still shows 100.000.
        EXPECT_FALSE(table->IsCellEditable({row, column, -1}));
        EXPECT_FALSE(table->CommitText({row, column, -1}, "5"));
    }
    EXPECT_EQ(table->GetText(row, kBaseLength), "100.000");
    for (int column : {kStart, kEnd, kDraw}) EXPECT_TRUE(table->IsCellEditable({row, column, -1})) << column;
}

// Sorting by start puts A - B (id 2) on row 0, ahead of C - A (id 1); the new end must reach id 2,
// while id 1 keeps its end A.
TEST_F(PerpTablesTest, ANewEndAfterSortingMovesTheLineItsPointsAndItsLabel) {
    auto table = OpenLines();
    CGridController controller;
    controller.SetSheet(table.get());
    ASSERT_TRUE(controller.ClickHeader(kStart, -1));
    ASSERT_EQ(table->GetText(0, kStart), "A");
    ASSERT_TRUE(table->CommitText({0, kEnd, -1}, "C"));
    EXPECT_EQ(Line().m_strEnd, "C");
    EXPECT_EQ(m_Object.m_PerpSurvey.FindById(1)->m_strEnd, "A");
    EXPECT_EQ(Line().m_dEndY, 100.0);
    // The base now points east: 10 along and 5 to the right is X = -5, Y = 10.
    EXPECT_NEAR(Line().m_Points[0].m_dX, -5.0, 1e-9);
    EXPECT_NEAR(Line().m_Points[0].m_dY, 10.0, 1e-9);
    // C lies 100 from A just as B did, so the length is unchanged although the direction has
    // turned.
    EXPECT_EQ(table->GetText(0, kBaseLength), "100.000");
    // The edit posts exactly one tree change: the line's label rebuilt as start - end.
    ASSERT_EQ(m_Outline.m_Changes.size(), 1u);
    EXPECT_EQ(m_Outline.m_Changes[0].m_nKind, kNodePerpLine);
    EXPECT_EQ(m_Outline.m_Changes[0].m_nElement, 2);
    EXPECT_EQ(m_Outline.m_Changes[0].m_eChange, EOutlineChange::Changed);
    EXPECT_EQ(m_Outline.m_Changes[0].m_strText, "A - C");

    m_Prompt.m_Entries.clear();
    // '#' is refused as a start name with a single prompt, and the draw check still toggles to 0
    // afterwards.
    EXPECT_FALSE(table->CommitText({0, kStart, -1}, "#"));
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Имя пункта не может быть \"#\".");
    ASSERT_TRUE(table->ToggleCheck({0, kDraw, -1}));
    EXPECT_EQ(Line().m_bDraw, 0);
}

TEST_F(PerpTablesTest, NewAndDeletedLinesReachTheTree) {
    auto table = OpenLines();
    const int row = table->AddUserRow();
    EXPECT_EQ(m_Object.m_PerpSurvey.GetCount(), 2u);  // a line once something is given
    ASSERT_TRUE(table->ToggleCheck({row, kDraw, -1}));
    ASSERT_EQ(m_Object.m_PerpSurvey.GetCount(), 3u);
    EXPECT_EQ(m_Object.m_PerpSurvey[2].m_bDraw, 0);
    ASSERT_EQ(m_Outline.m_Changes.size(), 1u);
    EXPECT_EQ(m_Outline.m_Changes[0].m_eChange, EOutlineChange::Added);
    EXPECT_EQ(m_Outline.m_Changes[0].m_nElement, 3);
    EXPECT_EQ(m_Outline.m_Changes[0].m_strText, " - ");
    // Deleting the C - A row removes id 1 and tells the tree.
    table->SelectOnly(RowOf(*table, kStart, "C"));
    EXPECT_EQ(table->DeleteSelectedRows(), 1);
    EXPECT_EQ(m_Object.m_PerpSurvey.FindById(1), nullptr);
    EXPECT_TRUE(table->HasDeletedRows());
    EXPECT_EQ(m_Outline.m_Changes.back().m_eChange, EOutlineChange::Deleted);
    EXPECT_EQ(m_Outline.m_Changes.back().m_nElement, 1);
}

TEST_F(PerpTablesTest, ReportWritesTheStatementOfTheSelectedLines) {
    auto table = OpenLines();
    // Returns -1 with no row selected; once A - B alone is selected, the statement names exactly
    // one base start, A.
    EXPECT_EQ(table->Run(ETableCommand::Report), -1);
    table->SelectOnly(RowOf(*table, kStart, "A"));
    ASSERT_EQ(table->Run(ETableCommand::Report), 0);
    const std::vector<std::string>& lines = m_Report.GetLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], " Ведомость обработки съемки методом перпендикуляров");
    int starts = 0;
    // rfind at position 0 tests whether a line starts with the text.
    for (const std::string& line : lines) starts += line.rfind(" Начальная точка базиса: A ", 0) == 0;
    EXPECT_EQ(starts, 1);
}

// Direction and distance are computed and read-only; every value column except the name passes its
// value on to new rows.
TEST_F(PerpTablesTest, PointColumnsAndTheirComputedValues) {
    auto table = OpenPoints();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(HeaderOf(*table), "Точка\tSb (м)\tSp (м)\tКоординаты/X (м)\tКоординаты/Y (м)\tДир. угол\tS (м)");
    EXPECT_TRUE(table->GetColumn(kDirection)->Options().m_bReadOnly);
    EXPECT_TRUE(table->GetColumn(kDistance)->Options().m_bReadOnly);
    EXPECT_FALSE(table->GetColumn(kName)->Options().m_bInherit);
    for (auto [column, sub] : {std::pair{kAlong, -1}, {kAcross, -1}, {kCoordinates, 0}, {kCoordinates, 1}})
        EXPECT_TRUE(table->GetColumn(column, sub)->Options().m_bInherit);
    // Point 1 lies 5 across a base that runs along X, so its Y is 5.000; point 2 at Y -5 reads
    // back an Sp of -5.000.
    EXPECT_EQ(table->GetText(0, kCoordinates, 1), "5.000");
    EXPECT_EQ(table->GetText(1, kAcross), "-5.000");  // computed from the coordinates
}

// Two clicks sort the names in descending order, putting point 2 on row 0; typing its Sb switches
// it to kSbSp, and X follows the new Sb while Y keeps Sp -5.
TEST_F(PerpTablesTest, WhatWasTypedLastGivesThePointItsFormat) {
    auto table = OpenPoints();
    CGridController controller;
    controller.SetSheet(table.get());
    ASSERT_TRUE(controller.ClickHeader(kName, -1));
    ASSERT_TRUE(controller.ClickHeader(kName, -1));
    ASSERT_EQ(table->GetText(0, kName), "2");
    ASSERT_TRUE(table->CommitText({0, kAlong, -1}, "20"));
    const CPerpPoint& second = Line().m_Points[1];
    EXPECT_EQ(second.m_nFormat, perp_format::kSbSp);
    EXPECT_NEAR(second.m_dX, 20.0, 1e-9);
    EXPECT_NEAR(second.m_dY, -5.0, 1e-9);
    // Typing Y on point 1 switches it to kXY; Sp becomes 7 and Sb stays 10 because X is unchanged.
    ASSERT_TRUE(table->CommitText({1, kCoordinates, 1}, "7"));  // point 1
    const CPerpPoint& first = Line().m_Points[0];
    EXPECT_EQ(first.m_nFormat, perp_format::kXY);
    EXPECT_NEAR(first.m_dSp, 7.0, 1e-9);
    EXPECT_NEAR(first.m_dSb, 10.0, 1e-9);
}

TEST_F(PerpTablesTest, ANewPointIsNamedOnAndTakesOverTheRowAbove) {
    auto table = OpenPoints();
    // The new row is named 3, following on from 2, and shows the values of the row above it, point
    // 2 (Sb 10, Sp -5); the point is stored only once its name is confirmed.
    const int row = table->AddUserRow();
    EXPECT_EQ(table->GetText(row, kName), "3");
    EXPECT_EQ(Line().m_Points.size(), 2u);  // a point once its name is confirmed or a value typed
    ASSERT_TRUE(table->CommitText({row, kName, -1}, "3"));
    ASSERT_EQ(Line().m_Points.size(), 3u);
    const CPerpPoint& point = Line().m_Points[2];
    EXPECT_EQ(point.m_strName, "3");
    EXPECT_NEAR(point.m_dSb, 10.0, 1e-9);
    EXPECT_NEAR(point.m_dSp, -5.0, 1e-9);
    EXPECT_NEAR(point.m_dY, -5.0, 1e-9);
    // Deleting point 1 leaves point 2 first.
    table->SelectOnly(0);
    EXPECT_EQ(table->DeleteSelectedRows(), 1);
    ASSERT_EQ(Line().m_Points.size(), 2u);
    EXPECT_EQ(Line().m_Points[0].m_strName, "2");
}

}  // namespace
