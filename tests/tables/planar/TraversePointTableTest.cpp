// The points of a planar traverse as a table: columns, the vertex rule, rows bound to points
// through sorting, new points with the settings' errors, the measured parts and their ticks.
#include "tables/PlanTableFixture.h"
#include "grid/controller/GridController.h"

namespace {

enum { kName = 0, kAngle = 1, kDistance = 2, kVertical = 3, kAzimuth = 4 };

class TraversePointTableTest : public PlanTableTest {
protected:
    std::unique_ptr<CNodeTable> OpenPoints() { return Open(MakeNodeKey(kNodePlanTraverse, 1, 1)); }
    CTraversePoint& Point(size_t i) { return m_pTraverse->m_Points[i]; }
};

TEST_F(TraversePointTableTest, ColumnsWithAndWithoutDirectionAngles) {
    const std::string columns =
        "Пункт хода\tГоризонтальный угол/Угол\tГоризонтальный угол/СКО\tГоризонтальный угол/Отключение гор. углов\t"
        "Расстояние/L (м)\tРасстояние/СКО (м)\tРасстояние/Измерительный прибор\tРасстояние/Отключение расстояний\t"
        "Угол наклона";
    auto table = OpenPoints();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(HeaderOf(*table), columns);
    EXPECT_EQ(table->GetRowCount(), 3);
    EXPECT_EQ(table->GetColumn(kAngle, 1)->Options().m_dMin, 0.0);
    EXPECT_EQ(table->GetColumn(kAngle, 1)->Options().m_dMax, 10000.0);
    m_Profile.WriteInt("DU Enabled", 1);
    auto shown = OpenPoints();
    EXPECT_EQ(HeaderOf(*shown), columns + "\tДирекционный угол/Угол\tДирекционный угол/СКО (сек.)"
                                          "\tДирекционный угол/Отключение дир. углов");
    EXPECT_EQ(shown->GetColumn(kAzimuth, 1)->Options().m_dMax, 60.0);
}

TEST_F(TraversePointTableTest, APointMustDifferFromTheTwoPointsAboveIt) {
    auto table = OpenPoints();  // A, P, B
    const int row = table->AddUserRow();
    for (const char* name : {"B", "P"}) {
        m_Prompt.m_Entries.clear();
        EXPECT_FALSE(table->CommitText({row, kName, -1}, name)) << name;
        ASSERT_EQ(m_Prompt.m_Entries.size(), 1u) << name;
        EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Значения вершин угла должны быть уникальны!");
        EXPECT_EQ(table->GetText(row, kName), "");
    }
    EXPECT_EQ(Point(3).m_strName, "");
    // Three rows up closes a loop: allowed.
    ASSERT_TRUE(table->CommitText({row, kName, -1}, "A"));
    EXPECT_EQ(Point(3).m_strName, "A");
    // Silent, the change is refused all the same.
    m_Prompt.m_Entries.clear();
    table->SetSilent(true);
    EXPECT_FALSE(table->CommitText({1, kName, -1}, "A"));
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
    EXPECT_FALSE(table->CommitText({1, kName, -1}, "#"));
}

TEST_F(TraversePointTableTest, NewPointsTakeTheSettingsAndEditsFollowTheirRowsAfterSorting) {
    m_Profile.WriteInt("Err PNP Ang", 3000);
    m_Profile.WriteInt("Err PNP Dist", 15);
    m_Profile.WriteInt("Err PNP DU", 6000);
    auto table = OpenPoints();
    const int added = table->AddUserRow();
    EXPECT_EQ(m_pTraverse->m_Points.size(), 3u);  // a point once something is typed
    ASSERT_TRUE(table->CommitText({added, kName, -1}, "Q"));
    ASSERT_EQ(m_pTraverse->m_Points.size(), 4u);
    EXPECT_DOUBLE_EQ(Point(3).m_dAngleError, 3.0);
    EXPECT_DOUBLE_EQ(Point(3).m_Distance.m_dError, 0.015);
    EXPECT_DOUBLE_EQ(Point(3).m_dAzimuthError, 6.0);
    EXPECT_EQ(Point(3).m_nAngleState, 0x0120);  // the traverse's identifier, from a traverse
    EXPECT_EQ(table->GetText(added, kAngle, 1), "3.0");
    EXPECT_TRUE(m_Outline.m_Changes.empty());

    CGridController controller;
    controller.SetSheet(table.get());
    ASSERT_TRUE(controller.ClickHeader(kName, -1));
    ASSERT_TRUE(controller.ClickHeader(kName, -1));  // descending: P before A
    const int row = RowOf(*table, kName, "P");
    ASSERT_LT(row, RowOf(*table, kName, "A"));
    ASSERT_TRUE(table->CommitText({row, kAngle, 0}, "180,0,5"));
    EXPECT_TRUE(Point(1).m_bHasAngle);
    EXPECT_EQ(Point(1).m_Angle.m_nDegrees, 180);
    EXPECT_NEAR(Point(1).m_Angle.m_dSeconds, 5.0, 1e-6);
    EXPECT_FALSE(Point(0).m_bHasAngle);
    ASSERT_TRUE(table->ToggleCheck({row, kAngle, 2}));
    EXPECT_EQ(Point(1).m_nAngleState, 0x0121);
    ASSERT_TRUE(table->CommitText({row, kDistance, 0}, "75.5"));
    EXPECT_TRUE(Point(1).m_bHasDistance);
    EXPECT_EQ(Point(1).m_Distance.m_dHorizontal, 75.5);

    table->SelectOnly(row);
    EXPECT_EQ(table->DeleteSelectedRows(), 1);
    ASSERT_EQ(m_pTraverse->m_Points.size(), 3u);
    EXPECT_EQ(Point(1).m_strName, "B");
}

TEST_F(TraversePointTableTest, CommandsRunOnTheTaskOfTheTraverse) {
    auto table = OpenPoints();
    EXPECT_TRUE(table->Offers(ETableCommand::CalculateInsertion));
    EXPECT_EQ(table->Run(ETableCommand::Calculate), 0);
    EXPECT_NEAR(m_Object.m_Points.Find("P")->m_dY, 100.0, 1e-6);
}

}  // namespace
