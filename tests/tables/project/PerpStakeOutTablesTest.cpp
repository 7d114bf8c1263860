// The perpendicular stake-out tables (base lines and their points): columns, the refusal of
// names that are not control points, the base's direction and length, tree nodes labelled by
// the two ends, the computed elements and the statement.
#include <numbers>

#include "tables/ProjectTableFixture.h"

namespace {

// Column indices of the bases table, in the order of its header: start, end, the base's direction
// and length, and the draw check.
enum { kStart = 0, kEnd = 1, kBaseDirection = 2, kBaseLength = 3, kDraw = 4 };                 // bases
// Column indices of a base's point table. kCoordinates is one column with two subcolumns, 0 for X
// and 1 for Y, which is why the header shows seven cells for six indices.
enum { kPoint = 0, kCoordinates = 1, kDirection = 2, kDistance = 3, kAlong = 4, kOffset = 5 };  // points

// Each test starts with one perpendicular stake-out base from A to B that holds the design point
// P3; m_pBase lets the tests read the task after the tables edit it.
class PerpStakeOutTablesTest : public ProjectTableFixture {
protected:
    void SetUp() override {
        ProjectTableFixture::SetUp();
        m_pBase = AddTask(m_Object.m_PerpStakeOut, "A", "B", {"P3"});
    }
    CPerpStakeOutTask* m_pBase = nullptr;
};

TEST_F(PerpStakeOutTablesTest, HeaderLines) {
    // ElementNodeKey(kNodePerpStakeOutLine, 1) opens the point table of the first base; elements
    // are numbered from 1, so element 1 is m_PerpStakeOut[0].
    EXPECT_EQ(HeaderOf(*Open(kNodePerpStakeOut)), "Нач. пункт\tКон. пункт\tДир. угол\tS (м)\tОтрисовка");
    EXPECT_EQ(HeaderOf(*Open(ElementNodeKey(kNodePerpStakeOutLine, 1))),
              "Точка\tКоординаты/X (м)\tКоординаты/Y (м)\tДир. угол\tS (м)\tSb (м)\tSp (м)");
}

TEST_F(PerpStakeOutTablesTest, BasesAreControlPointsAndTreeNodesLabelledByTheirEnds) {
    auto bases = Open(kNodePerpStakeOut);
    // The length 1000 is the distance from A (0, 0) to B (1000, 0).
    EXPECT_DOUBLE_EQ(bases->GetValue(0, kBaseLength), 1000.0);
    // Direction and length are derived from the ends, so neither takes input; -1 addresses the
    // whole cell rather than a subcolumn.
    EXPECT_TRUE(bases->IsReadOnly(0, kBaseDirection, -1));
    EXPECT_TRUE(bases->IsReadOnly(0, kBaseLength, -1));
    // Each name must be refused with exactly one message: an unknown start, an empty end, and P1
    // as an end. Clearing the entries first makes the count per case.
    for (auto [column, name] : {std::pair{kStart, "Z"}, {kEnd, ""}, {kEnd, "P1"}}) {
        m_Prompt.m_Entries.clear();
        EXPECT_FALSE(bases->CommitText({0, column, -1}, name)) << name;
        ASSERT_EQ(m_Prompt.m_Entries.size(), 1u) << name;
        EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Пункт не найден!");
    }
    // The refused commits leave the end as it was.
    EXPECT_EQ(m_pBase->m_strSecond, "B");

    const int row = bases->AddUserRow();
    EXPECT_TRUE(bases->GetCheck(row, kDraw));
    ASSERT_TRUE(bases->CommitText({row, kStart, -1}, "B"));
    ASSERT_TRUE(bases->CommitText({row, kEnd, -1}, "A"));
    // From B (1000, 0) to A (0, 0) the X difference is -1000 and the Y difference is 0, which
    // gives a direction of 180°, or pi.
    EXPECT_DOUBLE_EQ(bases->GetValue(row, kBaseDirection), std::numbers::pi);
    // The base came with its start, labelled by it; its end renamed it.
    ASSERT_EQ(m_Outline.m_Changes.size(), 2u);
    EXPECT_EQ(m_Outline.m_Changes[0].m_nKind, kNodePerpStakeOutLine);
    EXPECT_EQ(m_Outline.m_Changes[0].m_eChange, EOutlineChange::Added);
    EXPECT_EQ(m_Outline.m_Changes[0].m_strText, "B - ");
    EXPECT_EQ(m_Outline.m_Changes[1].m_eChange, EOutlineChange::Changed);
    EXPECT_EQ(m_Outline.m_Changes[1].m_strText, "B - A");
    // The added row is bound to the second task in the object.
    EXPECT_EQ(m_Object.m_PerpStakeOut[1].m_strSecond, "A");
}

TEST_F(PerpStakeOutTablesTest, ReportOfTheSelectedBases) {
    auto table = Open(kNodePerpStakeOut);
    EXPECT_EQ(table->Run(ETableCommand::Report), -1);  // nothing selected
    table->SelectOnly(0);
    ASSERT_EQ(table->Run(ETableCommand::Report), 0);
    ASSERT_FALSE(m_Report.GetLines().empty());
    // With row 0 selected, the report runs and its first line is the statement's title.
    EXPECT_EQ(m_Report.GetLines()[0], " Ведомость выносных элементов точек проекта методом перпендикуляров");
}

TEST_F(PerpStakeOutTablesTest, PointRowsShowTheComputedElements) {
    auto table = Open(ElementNodeKey(kNodePerpStakeOutLine, 1));
    ASSERT_EQ(table->GetRowCount(), 1);
    // Base A (0, 0) -> B (1000, 0); P3 (100, 100): 45°, Sb 100, Sp 100.
    EXPECT_DOUBLE_EQ(table->GetValue(0, kDirection), std::numbers::pi / 4);
    EXPECT_DOUBLE_EQ(table->GetValue(0, kAlong), 100.0);
    EXPECT_DOUBLE_EQ(table->GetValue(0, kOffset), 100.0);
    const int row = table->AddUserRow();
    EXPECT_EQ(table->GetValue(row, kCoordinates, 0), 100.0);  // inherited from the row above
    // The row becomes a point only once it is named. By then it holds X 100 taken from the row
    // above and the typed Y of -5.
    ASSERT_TRUE(table->CommitText({row, kCoordinates, 1}, "-5"));
    ASSERT_TRUE(table->CommitText({row, kPoint, -1}, "P9"));
    ASSERT_EQ(m_pBase->m_Points.size(), 2u);
    // With the base on the X axis from the origin, Sb equals X (100) and Sp equals Y (-5), so a
    // negative offset lies on the other side of the base.
    EXPECT_DOUBLE_EQ(m_pBase->m_Points[1].m_dSb, 100.0);
    EXPECT_DOUBLE_EQ(m_pBase->m_Points[1].m_dSp, -5.0);
    EXPECT_DOUBLE_EQ(table->GetValue(row, kOffset), -5.0);
    // Deleting row 0 removes P3, so P9 moves up to become the first point.
    table->SelectOnly(0);
    EXPECT_EQ(table->DeleteSelectedRows(), 1);
    ASSERT_EQ(m_pBase->m_Points.size(), 1u);
    EXPECT_EQ(m_pBase->m_Points[0].m_strName, "P9");
}

// The elements are the computation's: typed values would not stay, so they take none.
TEST_F(PerpStakeOutTablesTest, ElementsAreReadOnly) {
    auto table = Open(ElementNodeKey(kNodePerpStakeOutLine, 1));
    for (int column : {kDirection, kDistance, kAlong, kOffset}) {
        SCOPED_TRACE(column);
        EXPECT_FALSE(table->IsCellEditable({0, column, -1}));
        EXPECT_FALSE(table->CommitText({0, column, -1}, "5"));
    }
    // The refused "5" left Sb at its computed 100.
    EXPECT_DOUBLE_EQ(m_pBase->m_Points[0].m_dSb, 100.0);
}

}  // namespace
