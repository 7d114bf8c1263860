// The parcels table and the table of a parcel's corners: columns, new parcels named after
// their number with their tree nodes, the computed areas and the area statement.
#include "tables/ProjectTableFixture.h"

namespace {

enum { kName = 0, kStart = 1, kArea = 2, kDraw = 3 };                                    // parcels
enum { kPoint = 0, kCoordinates = 1, kDirection = 2, kLength = 3, kAccumulated = 4 };  // corners

class ParcelTablesTest : public ProjectTableFixture {
protected:
    void SetUp() override {
        ProjectTableFixture::SetUp();
        // Not computed yet, as after opening a project: the tables compute what they show.
        m_pParcel = AddChain(m_Object.m_Areas, "Квадрат", 0.0, {"P1", "P2", "P3", "Б3"});
    }
    CParcel* m_pParcel = nullptr;
};

TEST_F(ParcelTablesTest, HeaderLinesAndAreas) {
    auto parcels = Open(kNodeAreas);
    EXPECT_EQ(HeaderOf(*parcels), "Участок\tНач. площадь (м2)\tПлощадь (м2)\tОтрисовка");
    EXPECT_EQ(parcels->GetValue(0, kArea), 10000.0);
    EXPECT_TRUE(parcels->IsReadOnly(0, kArea, -1));
    // A given area computes the parcel again.
    ASSERT_TRUE(parcels->CommitText({0, kStart, -1}, "250"));
    EXPECT_EQ(m_pParcel->m_dStart, 250.0);
    EXPECT_EQ(parcels->GetValue(0, kArea), 10250.0);

    auto corners = Open(ElementNodeKey(kNodeArea, 1));
    EXPECT_EQ(HeaderOf(*corners), "Точка\tКоординаты/X (м)\tКоординаты/Y (м)\tДир. угол\tS (м)\tПлощадь (м2)");
    EXPECT_EQ(corners->GetValue(3, kAccumulated), 10250.0);
    EXPECT_EQ(corners->GetValue(3, kLength), 100.0);
    // Coordinates are not taken over by a new corner, and they have a range.
    const int row = corners->AddUserRow();
    EXPECT_EQ(corners->GetText(row, kCoordinates, 0), "");
    EXPECT_FALSE(corners->CommitText({row, kCoordinates, 0}, "2000000"));
}

// A corner whose next corner (or its own point) is not a design point has no side: its
// direction and length cells are empty, not those of an earlier computation.
TEST_F(ParcelTablesTest, ACornerWithoutASideShowsEmptySideCells) {
    ASSERT_EQ(Open(ElementNodeKey(kNodeArea, 1))->GetValue(1, kLength), 100.0);  // computed once
    ASSERT_TRUE(m_Object.m_DesignPoints.Remove("P3"));
    auto corners = Open(ElementNodeKey(kNodeArea, 1));
    EXPECT_EQ(corners->GetValue(0, kLength), 100.0);
    for (int row : {1, 2, 3}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(corners->GetText(row, kDirection), "");
        EXPECT_EQ(corners->GetText(row, kLength), "");
    }
    for (int column : {kDirection, kLength, kAccumulated}) EXPECT_TRUE(corners->IsReadOnly(0, column, -1)) << column;
}

TEST_F(ParcelTablesTest, NewParcelsAreNamedAfterTheirNumberAndGetTreeNodes) {
    auto table = Open(kNodeAreas);
    const int row = table->AddUserRow();
    EXPECT_EQ(table->GetText(row, kName), "Участок 2");
    EXPECT_EQ(m_Object.m_Areas.GetCount(), 1u);  // a parcel once something is typed
    EXPECT_TRUE(m_Outline.m_Changes.empty());
    ASSERT_TRUE(table->CommitText({row, kStart, -1}, "500"));
    ASSERT_EQ(m_Object.m_Areas.GetCount(), 2u);
    EXPECT_EQ(m_Object.m_Areas[1].m_dStart, 500.0);
    EXPECT_TRUE(table->GetCheck(row, kDraw));  // the record's default
    ASSERT_EQ(m_Outline.m_Changes.size(), 1u);
    EXPECT_EQ(m_Outline.m_Changes[0].m_nKind, kNodeArea);
    EXPECT_EQ(m_Outline.m_Changes[0].m_nElement, 2);
    EXPECT_EQ(m_Outline.m_Changes[0].m_eChange, EOutlineChange::Added);
    EXPECT_EQ(m_Outline.m_Changes[0].m_strText, "Участок 2");
    ASSERT_TRUE(table->ToggleCheck({row, kDraw, -1}));
    EXPECT_EQ(m_Object.m_Areas[1].m_bDraw, 0);
    table->SelectOnly(row);
    EXPECT_EQ(table->DeleteSelectedRows(), 1);
    EXPECT_EQ(m_Outline.m_Changes.back().m_eChange, EOutlineChange::Deleted);
    EXPECT_EQ(m_Object.m_Areas.GetCount(), 1u);
}

TEST_F(ParcelTablesTest, ReportOfTheSelection) {
    auto table = Open(kNodeAreas);
    EXPECT_EQ(table->Run(ETableCommand::Report), -1);  // nothing selected
    table->SelectOnly(0);
    ASSERT_EQ(table->Run(ETableCommand::Report), 0);
    const std::vector<std::string>& lines = m_Report.GetLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], " Ведомость вычисления площади участка - Квадрат.");
    EXPECT_EQ(lines.back(), " Площадь участка (м2) - 10000.000     Периметр участка (м) - 400.000");
}

}  // namespace
