// The stake-out stations table and the table of a station's points: columns, the refusal of
// names that are not control points, tree nodes, the computed elements and the statement.
#include <numbers>

#include "io/ProjectFile.h"
#include "tables/ProjectTableFixture.h"
#include "tables/project/stakeout/StakeOutPointTable.h"

namespace {

enum { kStation = 0, kOrientation = 1, kDraw = 2 };                                   // stations
enum { kPoint = 0, kCoordinates = 1, kDirection = 2, kReading = 3, kDistance = 4 };  // points

class StakeOutTablesTest : public ProjectTableFixture {
protected:
    void SetUp() override {
        ProjectTableFixture::SetUp();
        m_pTask = AddTask(m_Object.m_StakeOut, "A", "B", {"P2", "P3"});
    }
    CStakeOutTask* m_pTask = nullptr;
};

TEST_F(StakeOutTablesTest, HeaderLines) {
    EXPECT_EQ(HeaderOf(*Open(kNodeStakeOut)), "Станция\tОриентир\tОтрисовка");
    EXPECT_EQ(HeaderOf(*Open(ElementNodeKey(kNodeStakeOutStation, 1))),
              "Точка\tКоординаты/X (м)\tКоординаты/Y (м)\tДир. угол\tНаправление\tS (м)");
}

TEST_F(StakeOutTablesTest, NamesThatAreNotControlPointsAreRefused) {
    const struct {
        int m_nColumn;
        const char* m_szName;
        bool m_bTaken;
    } cases[] = {
        {kStation, "Z", false}, {kOrientation, "Z", false}, {kStation, "P1", false},
        {kStation, "", false},  {kOrientation, "", true},   {kStation, "B", true},
    };
    auto table = Open(kNodeStakeOut);
    for (const auto& c : cases) {
        m_Prompt.m_Entries.clear();
        EXPECT_EQ(table->CommitText({0, c.m_nColumn, -1}, c.m_szName), c.m_bTaken) << c.m_szName;
        if (c.m_bTaken) continue;
        ASSERT_EQ(m_Prompt.m_Entries.size(), 1u) << c.m_szName;
        EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Пункт не найден!");
    }
    EXPECT_EQ(m_pTask->m_strName, "B");
    EXPECT_EQ(m_pTask->m_strSecond, "");
}

TEST_F(StakeOutTablesTest, StationsAreTreeNodes) {
    auto stations = Open(kNodeStakeOut);
    ASSERT_TRUE(stations->CommitText({0, kStation, -1}, "B"));
    ASSERT_EQ(m_Outline.m_Changes.size(), 1u);
    EXPECT_EQ(m_Outline.m_Changes[0].m_nKind, kNodeStakeOutStation);
    EXPECT_EQ(m_Outline.m_Changes[0].m_nElement, 1);
    EXPECT_EQ(m_Outline.m_Changes[0].m_eChange, EOutlineChange::Changed);
    EXPECT_EQ(m_Outline.m_Changes[0].m_strText, "Станция B");
    const int row = stations->AddUserRow();
    EXPECT_TRUE(stations->GetCheck(row, kDraw));
    EXPECT_EQ(m_Outline.m_Changes.size(), 1u);  // a station once something is typed
    ASSERT_TRUE(stations->CommitText({row, kStation, -1}, "A"));
    EXPECT_EQ(m_Outline.m_Changes.back().m_eChange, EOutlineChange::Added);
    EXPECT_EQ(m_Outline.m_Changes.back().m_nElement, 2);
    EXPECT_EQ(m_Outline.m_Changes.back().m_strText, "Станция A");
    stations->SelectOnly(0);
    EXPECT_EQ(stations->DeleteSelectedRows(), 1);
    ASSERT_EQ(m_Object.m_StakeOut.GetCount(), 1u);
    EXPECT_EQ(m_Object.m_StakeOut[0].GetId(), 2);
    EXPECT_EQ(m_Outline.m_Changes.back().m_eChange, EOutlineChange::Deleted);
    EXPECT_EQ(m_Outline.m_Changes.back().m_nElement, 1);
}

TEST_F(StakeOutTablesTest, ReportOfTheSelectedStations) {
    auto table = Open(kNodeStakeOut);
    EXPECT_EQ(table->Run(ETableCommand::Report), -1);  // nothing selected
    table->SelectOnly(0);
    ASSERT_EQ(table->Run(ETableCommand::Report), 0);
    ASSERT_FALSE(m_Report.GetLines().empty());
    EXPECT_EQ(m_Report.GetLines()[0], " Ведомость выносных элементов точек проекта с пунктов геодезической сети.");
}

TEST_F(StakeOutTablesTest, PointRowsShowTheComputedElements) {
    auto table = Open(ElementNodeKey(kNodeStakeOutStation, 1));
    ASSERT_EQ(table->GetRowCount(), 2);
    // Station A (0, 0), orientation B (1000, 0), P2 (0, 100): 90°, reading 90°, 100 m.
    EXPECT_DOUBLE_EQ(table->GetValue(0, kDirection), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(table->GetValue(0, kReading), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(table->GetValue(0, kDistance), 100.0);
    // Moving P3 to (100, 0) moves its design point and its elements.
    ASSERT_TRUE(table->CommitText({1, kCoordinates, 1}, "0"));
    EXPECT_EQ(m_Object.m_DesignPoints.Find("P3")->m_dY, 0.0);
    EXPECT_DOUBLE_EQ(m_pTask->m_Points[1].m_dDist, 100.0);
    EXPECT_DOUBLE_EQ(table->GetValue(1, kDistance), 100.0);
    EXPECT_EQ(table->GetText(1, kCoordinates, 1), "");  // zero shows empty
    // Coordinates are not taken over by a new row, which is no point until something is typed.
    const int row = table->AddUserRow();
    EXPECT_EQ(table->GetText(row, kCoordinates, 0), "");
    EXPECT_EQ(m_pTask->m_Points.size(), 2u);
    ASSERT_TRUE(table->CommitText({row, kPoint, -1}, "P1"));
    EXPECT_EQ(m_pTask->m_Points.size(), 3u);
}

// The elements are the computation's: typed values would not stay, so they take none.
TEST_F(StakeOutTablesTest, ElementsAreReadOnly) {
    auto table = Open(ElementNodeKey(kNodeStakeOutStation, 1));
    for (int column : {kDirection, kReading, kDistance}) {
        SCOPED_TRACE(column);
        EXPECT_FALSE(table->IsCellEditable({0, column, -1}));
        EXPECT_FALSE(table->CommitText({0, column, -1}, "5"));
    }
    EXPECT_DOUBLE_EQ(m_pTask->m_Points[0].m_dDist, 100.0);
    EXPECT_TRUE(table->IsCellEditable({0, kCoordinates, 0}));
}

// "Направление" is the circle reading counted from the station's orientation point. Without
// one it is no value: the cell is empty, as it is when the project is opened again, since the
// file keeps the orientation point and no elements. An edit is refused, saying why.
TEST_F(StakeOutTablesTest, TheReadingShowsWhatTheSavedProjectShowsAndSaysWhyItTakesNoEdit) {
    const uint32_t points = ElementNodeKey(kNodeStakeOutStation, 1);
    // The point table as the project read back from its saved file shows it.
    const auto asSaved = [&] {
        CMemoryProfile profile;
        std::unique_ptr<CSurveyObject> saved = ReadProjectText(WriteProjectText(m_Object), profile).m_pObject;
        EXPECT_NE(saved, nullptr);
        if (saved == nullptr) return std::string();
        CTableContext context{*saved, profile, m_Prompt, m_Report};
        return ListTable(*CreateNodeTable(context, points));
    };
    auto stations = Open(kNodeStakeOut);
    const struct {
        const char* m_szOrientation;
        const char* m_szReading;  // of P2 (0, 100) from A (0, 0)
        const char* m_szReason;
    } cases[] = {
        {"", "", kStakeOutNoOrientation},
        {"B", "90°00.0'", kStakeOutElementComputed},  // B (1000, 0)
        {"", "", kStakeOutNoOrientation},                   // not the reading of B left over
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_szOrientation);
        ASSERT_TRUE(stations->CommitText({0, kOrientation, -1}, c.m_szOrientation));
        auto table = Open(points);
        EXPECT_EQ(table->GetText(0, kReading), c.m_szReading);
        EXPECT_EQ(ListTable(*table), asSaved());
        EXPECT_FALSE(table->IsCellEditable({0, kReading, -1}));
        EXPECT_FALSE(table->CommitText({0, kReading, -1}, "10"));
        EXPECT_EQ(table->ReadOnlyReason(0, kReading, -1), c.m_szReason);
        EXPECT_EQ(table->ReadOnlyReason(0, kDistance, -1), kStakeOutElementComputed);
        EXPECT_EQ(table->ReadOnlyReason(0, kPoint, -1), "");
        EXPECT_EQ(table->GetText(0, kReading), c.m_szReading);
    }
    // An orientation point the catalogue lacks gives no reading either.
    m_pTask->m_strSecond = "Z";
    auto table = Open(points);
    EXPECT_EQ(table->GetText(0, kReading), "");
    EXPECT_EQ(table->ReadOnlyReason(0, kReading, -1), kStakeOutNoOrientation);
}

}  // namespace
