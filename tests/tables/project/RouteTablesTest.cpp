// The routes table and the table of a route's points: columns, new routes named after their
// number with their tree nodes, the binding of rows through sorting, design coordinates typed
// into point rows, the computed columns and the report.
#include <cmath>
#include <numbers>

#include "grid/controller/GridController.h"
#include "tables/ProjectTableFixture.h"

namespace {

enum { kName = 0, kStart = 1, kEnd = 2, kDraw = 3 };                                      // routes
enum { kPoint = 0, kCoordinates = 1, kDirection = 2, kLength = 3, kChainage = 4 };      // points

class RouteTablesTest : public ProjectTableFixture {
protected:
    void SetUp() override {
        ProjectTableFixture::SetUp();
        // Not computed yet, as after opening a project: the tables compute what they show.
        m_pRoute = AddChain(m_Object.m_Routes, "Ось", 1000.0, {"P1", "P2", "P3"});
    }
    CRoute* m_pRoute = nullptr;
};

TEST_F(RouteTablesTest, HeaderLinesAndTotals) {
    auto routes = Open(kNodeRoutes);
    EXPECT_EQ(HeaderOf(*routes), "Трасса\tНач. ПК (м)\tКон. ПК (м)\tОтрисовка");
    const std::string listing = ListTable(*routes);
    EXPECT_EQ(listing.substr(listing.find('\n') + 1), "Ось\t1000.000\t1200.000\t[x]\n");
    EXPECT_TRUE(routes->IsReadOnly(0, kEnd, -1));
    auto points = Open(ElementNodeKey(kNodeRoute, 1));
    EXPECT_EQ(HeaderOf(*points), "Точка\tКоординаты/X (м)\tКоординаты/Y (м)\tДир. угол\tS (м)\tПК (м)");
    EXPECT_EQ(points->GetTableId(), kNodeRoute);
}

TEST_F(RouteTablesTest, NewRoutesAreNamedAfterTheirNumberAndGetTreeNodes) {
    auto table = Open(kNodeRoutes);
    const int row = table->AddUserRow();
    EXPECT_EQ(table->GetText(row, kName), "Трасса 2");
    EXPECT_TRUE(table->GetCheck(row, kDraw));
    EXPECT_TRUE(m_Outline.m_Changes.empty());  // a route once something is typed
    ASSERT_TRUE(table->CommitText({row, kStart, -1}, "50"));
    ASSERT_EQ(m_Outline.m_Changes.size(), 1u);
    const COutlineChange& added = m_Outline.m_Changes[0];
    EXPECT_EQ(added.m_nKind, kNodeRoute);
    EXPECT_EQ(added.m_nElement, 2);
    EXPECT_EQ(added.m_eChange, EOutlineChange::Added);
    EXPECT_EQ(added.m_strText, "Трасса 2");
    EXPECT_EQ(m_Object.m_Routes[1].m_dStart, 50.0);

    ASSERT_TRUE(table->CommitText({row, kName, -1}, "Новая"));
    ASSERT_EQ(m_Outline.m_Changes.size(), 2u);
    EXPECT_EQ(m_Outline.m_Changes[1].m_eChange, EOutlineChange::Changed);
    EXPECT_EQ(m_Outline.m_Changes[1].m_strText, "Новая");
    EXPECT_FALSE(table->CommitText({row, kName, -1}, "#"));
    EXPECT_EQ(m_Object.m_Routes[1].m_strName, "Новая");

    table->SelectOnly(row);
    EXPECT_EQ(table->DeleteSelectedRows(), 1);
    ASSERT_EQ(m_Outline.m_Changes.size(), 3u);
    EXPECT_EQ(m_Outline.m_Changes[2].m_eChange, EOutlineChange::Deleted);
    EXPECT_EQ(m_Outline.m_Changes[2].m_nElement, 2);
    EXPECT_TRUE(table->HasDeletedRows());
    EXPECT_EQ(m_Object.m_Routes.GetCount(), 1u);
}

TEST_F(RouteTablesTest, RowsKeepTheirRoutesThroughSortingAndReportTheSelection) {
    AddChain(m_Object.m_Routes, "Ввод", 0.0, {"P3", "P2"});
    auto table = Open(kNodeRoutes);
    CGridController controller;
    controller.SetSheet(table.get());
    ASSERT_TRUE(controller.ClickHeader(kName, -1));
    ASSERT_EQ(table->GetText(0, kName), "Ввод");
    ASSERT_TRUE(table->CommitText({0, kStart, -1}, "10"));
    EXPECT_EQ(m_Object.m_Routes[1].m_dStart, 10.0);
    EXPECT_EQ(m_pRoute->m_dStart, 1000.0);
    EXPECT_EQ(table->GetValue(0, kEnd), 110.0);  // computed again

    EXPECT_EQ(table->Run(ETableCommand::Report), -1);  // nothing selected
    table->SelectOnly(0);
    ASSERT_EQ(table->Run(ETableCommand::Report), 0);
    const std::vector<std::string>& lines = m_Report.GetLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], " Ведомость координат, дирекционных углов и расстояний по трассе - Ввод.");
}

TEST_F(RouteTablesTest, PointRowsShowTheDesignPointsAndTheComputation) {
    CParcel* parcel = AddChain(m_Object.m_Areas, "Квадрат", 0.0, {"P1", "P2", "P3", "Б3"});
    auto table = Open(ElementNodeKey(kNodeRoute, 1));
    ASSERT_EQ(table->GetRowCount(), 3);
    EXPECT_DOUBLE_EQ(table->GetValue(0, kDirection), std::numbers::pi / 2);
    EXPECT_EQ(table->GetValue(1, kCoordinates, 1), 100.0);
    EXPECT_EQ(table->GetValue(2, kChainage), 1200.0);
    EXPECT_EQ(table->GetText(2, kDirection), "");  // the end of the route has no direction
    // The side and the chainage are the computation's; a typed direction would not stay.
    for (int column : {kDirection, kLength, kChainage}) EXPECT_TRUE(table->IsReadOnly(0, column, -1));
    EXPECT_FALSE(table->CommitText({0, kDirection, -1}, "10"));
    EXPECT_DOUBLE_EQ(m_pRoute->m_Points[0].m_angA.ToRadians(), std::numbers::pi / 2);

    // Sorted by name descending, the second row is P2: moving it moves the design point, and
    // the chainages and the parcels through it follow.
    table->SetSortKeys({{kPoint, -1}});
    table->Sort(false);
    ASSERT_EQ(table->GetText(1, kPoint), "P2");
    ASSERT_TRUE(table->CommitText({1, kCoordinates, 1}, "200"));
    EXPECT_EQ(m_Object.m_DesignPoints.Find("P2")->m_dY, 200.0);
    EXPECT_EQ(m_Object.m_DesignPoints.Find("P3")->m_dY, 100.0);
    EXPECT_DOUBLE_EQ(m_pRoute->m_Points[2].m_dChainage, 1000.0 + 200.0 + std::hypot(100.0, 100.0));
    EXPECT_DOUBLE_EQ(table->GetValue(0, kChainage), m_pRoute->m_Points[2].m_dChainage);
    EXPECT_DOUBLE_EQ(parcel->m_Points.back().m_dChainage, 15000.0);
}

TEST_F(RouteTablesTest, ANewPointRowAddsItsDesignPoint) {
    auto table = Open(ElementNodeKey(kNodeRoute, 1));
    const int row = table->AddUserRow();
    EXPECT_EQ(m_pRoute->m_Points.size(), 3u);  // a point once something is typed
    EXPECT_EQ(table->GetValue(row, kCoordinates, 0), 100.0);  // inherited from the row above
    ASSERT_TRUE(table->CommitText({row, kCoordinates, 1}, "300"));
    ASSERT_EQ(m_pRoute->m_Points.size(), 4u);
    EXPECT_FALSE(table->CommitText({row, kPoint, -1}, "P\"4"));
    ASSERT_TRUE(table->CommitText({row, kPoint, -1}, "P4"));
    const CControlPoint* design = m_Object.m_DesignPoints.Find("P4");
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->m_dX, 100.0);
    EXPECT_EQ(design->m_dY, 300.0);
    EXPECT_DOUBLE_EQ(m_pRoute->m_Points[3].m_dChainage, 1400.0);

    // A row inserted between two rows stands between their points; deleting it removes it.
    table->InsertUserRow(1, kPoint, -1);
    ASSERT_TRUE(table->CommitText({1, kPoint, -1}, "Б3"));
    ASSERT_EQ(m_pRoute->m_Points.size(), 5u);
    EXPECT_EQ(m_pRoute->m_Points[1].m_strName, "Б3");
    EXPECT_EQ(table->GetValue(1, kCoordinates, 0), 100.0);  // an existing design point shows
    table->SelectOnly(1);
    EXPECT_EQ(table->DeleteSelectedRows(), 1);
    ASSERT_EQ(m_pRoute->m_Points.size(), 4u);
    EXPECT_EQ(m_pRoute->m_Points[1].m_strName, "P2");
}

}  // namespace
