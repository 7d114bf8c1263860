// The points of a planar traverse as a table: columns, the vertex rule along the traverse, rows
// bound to points through sorting, moved rows moving their points, new points with the
// settings' errors, the measured parts and their ticks.
#include "tables/PlanTableFixture.h"
#include "grid/controller/GridController.h"

namespace {

enum { kName = 0, kAngle = 1, kDistance = 2, kVertical = 3, kAzimuth = 4 };

class TraversePointTableTest : public PlanTableTest {
protected:
    std::unique_ptr<CNodeTable> OpenPoints() { return Open(MakeNodeKey(kNodePlanTraverse, 1, 1)); }
    CTraversePoint& Point(size_t i) { return m_pTraverse->m_Points[i]; }
    // The traverse runs through these points (before the table opens).
    void SetPoints(std::initializer_list<const char*> names) {
        m_pTraverse->m_Points.clear();
        for (const char* name : names) m_pTraverse->m_Points.emplace_back().m_strName = name;
    }
    std::vector<std::string> PointNames() const {
        std::vector<std::string> names;
        for (const CTraversePoint& point : m_pTraverse->m_Points) names.push_back(point.m_strName);
        return names;
    }
    // The table shown through a controller, sorted by name, last first.
    void SortByNameDescending(CGridController& controller, CNodeTable& table) {
        controller.SetSheet(&table);
        ASSERT_TRUE(controller.ClickHeader(kName, -1));
        ASSERT_TRUE(controller.ClickHeader(kName, -1));
    }
};

using Names = std::vector<std::string>;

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

// Each point is a vertex of the angles with the two before it, with its two neighbours and with
// the two after it: neighbours along the traverse, not in the order the rows are shown.
TEST_F(TraversePointTableTest, ANameDiffersFromTheTwoPointsOnEachSideAlongTheTraverse) {
    SetPoints({"A", "P", "B", "C", "D"});
    auto table = OpenPoints();
    CGridController controller;
    SortByNameDescending(controller, *table);  // P D C B A
    const struct {
        const char* m_szNew;
        bool m_bAccepted;
    } cases[] = {{"A", false}, {"P", false}, {"C", false}, {"D", false}, {"E", true}};
    for (const auto& c : cases) {
        const int row = RowOf(*table, kName, PointNames()[2]);  // the third point along the traverse
        m_Prompt.m_Entries.clear();
        EXPECT_EQ(table->CommitText({row, kName, -1}, c.m_szNew), c.m_bAccepted) << c.m_szNew;
        EXPECT_EQ(m_Prompt.m_Entries.size(), c.m_bAccepted ? 0u : 1u) << c.m_szNew;
    }
    EXPECT_EQ(PointNames(), (Names{"A", "P", "E", "C", "D"}));
    // The first and the last point have neighbours on one side only.
    EXPECT_FALSE(table->CommitText({RowOf(*table, kName, "A"), kName, -1}, "E"));
    EXPECT_TRUE(table->CommitText({RowOf(*table, kName, "A"), kName, -1}, "C"));
    EXPECT_TRUE(table->CommitText({RowOf(*table, kName, "D"), kName, -1}, "P"));
    EXPECT_EQ(PointNames(), (Names{"C", "P", "E", "C", "P"}));
}

// A name typed with several rows selected goes into all of them or into none.
TEST_F(TraversePointTableTest, ANameForTheSelectedRowsIsCheckedInEveryOneBeforeAnyIsStored) {
    SetPoints({"A", "P", "B", "C", "D"});
    auto table = OpenPoints();
    const auto select = [&](std::initializer_list<const char*> names) {
        table->ClearSelection();
        for (const char* name : names) table->SetSelected(RowOf(*table, kName, name), true);
    };
    select({"A", "C"});  // three places apart
    ASSERT_TRUE(table->CommitText({RowOf(*table, kName, "A"), kName, -1}, "X"));
    EXPECT_EQ(PointNames(), (Names{"X", "P", "B", "X", "D"}));
    select({"P", "B"});  // neighbours of each other
    EXPECT_FALSE(table->CommitText({RowOf(*table, kName, "P"), kName, -1}, "Y"));
    select({"B", "D"});  // B would repeat P, its neighbour; D alone could take the name
    EXPECT_FALSE(table->CommitText({RowOf(*table, kName, "D"), kName, -1}, "P"));
    EXPECT_EQ(PointNames(), (Names{"X", "P", "B", "X", "D"}));
    EXPECT_EQ(table->GetText(RowOf(*table, kName, "D"), kName), "D");
    EXPECT_EQ(m_Prompt.m_Entries.size(), 2u);
}

TEST_F(TraversePointTableTest, MovingARowMovesItsPointAlongTheTraverse) {
    SetPoints({"A", "P", "B", "C"});
    auto table = OpenPoints();
    EXPECT_TRUE(table->MovesRecords());
    CGridController controller;
    controller.SetSheet(table.get());
    controller.SetCurrentCell({3, kName, -1});
    ASSERT_TRUE(controller.RunCommand(gridcmd::kMoveUp));
    EXPECT_EQ(PointNames(), (Names{"A", "P", "C", "B"}));
    EXPECT_TRUE(controller.IsModified());
    // Sorted, a row changes places with the row shown next to it, and so does its point.
    SortByNameDescending(controller, *table);  // P C B A
    controller.SetCurrentCell({0, kName, -1});
    ASSERT_TRUE(controller.RunCommand(gridcmd::kMoveDown));
    EXPECT_EQ(ColumnTexts(*table, kName), (Names{"C", "P", "B", "A"}));
    EXPECT_EQ(PointNames(), (Names{"A", "C", "P", "B"}));
    // "Отменить сортировку" shows the traverse's order, which a new table shows too.
    ASSERT_TRUE(controller.RunCommand(gridcmd::kUnsort));
    EXPECT_EQ(ColumnTexts(*table, kName), PointNames());
    EXPECT_EQ(ColumnTexts(*OpenPoints(), kName), PointNames());
}

TEST_F(TraversePointTableTest, AMoveThatWouldRepeatAVertexIsRefused) {
    SetPoints({"A", "P", "B", "A"});
    auto table = OpenPoints();
    CGridController controller;
    controller.SetSheet(table.get());
    controller.SetCurrentCell({3, kName, -1});
    EXPECT_FALSE(controller.RunCommand(gridcmd::kMoveUp));  // A P A B
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Значения вершин угла должны быть уникальны!");
    EXPECT_EQ(ColumnTexts(*table, kName), (Names{"A", "P", "B", "A"}));
    EXPECT_EQ(PointNames(), (Names{"A", "P", "B", "A"}));
    EXPECT_FALSE(controller.IsModified());
    controller.SetCurrentCell({2, kName, -1});
    EXPECT_TRUE(controller.RunCommand(gridcmd::kMoveUp));  // A B P A
    EXPECT_EQ(PointNames(), (Names{"A", "B", "P", "A"}));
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
