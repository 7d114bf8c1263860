// The design point catalogue as a table: its columns, the binding of rows to points through
// sorting, routes following the points, and the commands that import points, make a route and
// stake points out.
#include "grid/controller/GridController.h"
#include "survey/SurveyExport.h"
#include "tables/ProjectTableFixture.h"

namespace {

// Group indices of the catalogue. kCoordinates has sub-columns 0, 1, 2 for X, Y, H, and kDraw is a
// tick.
enum { kName = 0, kCoordinates = 1, kCode = 2, kDraw = 3 };

class DesignPointTableTest : public ProjectTableFixture {
protected:
    // Hides the fixture's Open(node) by name, so the fixture's version is called with explicit
    // qualification.
    std::unique_ptr<CNodeTable> Open() { return ProjectTableFixture::Open(kNodeDesignPoints); }
};

TEST_F(DesignPointTableTest, ColumnsAndRows) {
    auto table = Open();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(HeaderOf(*table),
              "Точка\tКоординаты/X (м)\tКоординаты/Y (м)\tКоординаты/H (м)\tКод/Код\tКод/Примечания\tОтрисовка");
    EXPECT_EQ(table->GetRowCount(), 4);
    // A zero coordinate is shown as empty text.
    EXPECT_EQ(table->GetText(RowOf(*table, "P1"), kCoordinates, 0), "");  // zero shows empty
    // The node "Проектные данные" shows the same table.
    EXPECT_EQ(CreateNodeTable(m_Context, kNodeProjectData)->GetTableId(), kNodeDesignPoints);
}

TEST_F(DesignPointTableTest, EditsReachTheirPointAfterSortingAndRoutesFollow) {
    CRoute* route = m_Object.m_Routes.Add(std::make_unique<CRoute>());
    route->m_Points.resize(2);
    route->m_Points[0].m_strName = "P1";
    route->m_Points[1].m_strName = "P2";
    auto table = Open();
    CGridController controller;
    controller.SetSheet(table.get());
    ASSERT_TRUE(controller.ClickHeader(kName, -1));
    // After one header click, row 0 is "Б3", so row numbers no longer follow storage order.
    EXPECT_EQ(table->GetText(0, kName), "Б3");
    const int row = RowOf(*table, "P2");
    ASSERT_TRUE(table->CommitText({row, kCoordinates, 1}, "250"));
    // Only P2 changes, and the route's chainage at P2 is recomputed to 250 as soon as the
    // coordinate is committed.
    EXPECT_EQ(m_Object.m_DesignPoints.Find("P2")->m_dY, 250.0);
    EXPECT_EQ(m_Object.m_DesignPoints.Find("P1")->m_dY, 0.0);
    EXPECT_DOUBLE_EQ(route->m_Points[1].m_dChainage, 250.0);
    ASSERT_TRUE(table->ToggleCheck({row, kDraw, -1}));
    // Unticking the draw column sets the point's flags to kHidden.
    EXPECT_EQ(m_Object.m_DesignPoints.Find("P2")->m_nFlags, point_flags::kHidden);
}

TEST_F(DesignPointTableTest, NewRowsBecomePointsWhenNamedAndBadNamesAreRefused) {
    auto table = Open();
    const int row = table->AddUserRow();
    ASSERT_TRUE(table->CommitText({row, kCoordinates, 0}, "12.5"));
    // A row with only coordinates stores no point; the count stays 4 until a valid name is
    // committed.
    EXPECT_EQ(m_Object.m_DesignPoints.GetCount(), 4u);
    // "#", the duplicate "P1" and an empty name are each refused with a prompt. Only the first two
    // texts are checked.
    for (const char* name : {"#", "P1", ""}) EXPECT_FALSE(table->CommitText({row, kName, -1}, name)) << name;
    ASSERT_EQ(m_Prompt.m_Entries.size(), 3u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Имя пункта не может быть \"#\".");
    EXPECT_EQ(m_Prompt.m_Entries[1].m_strText, "Значение не уникально");
    ASSERT_TRUE(table->CommitText({row, kName, -1}, "P4"));
    ASSERT_NE(m_Object.m_DesignPoints.Find("P4"), nullptr);
    // Once named, the point takes the X typed before the name.
    EXPECT_EQ(m_Object.m_DesignPoints.Find("P4")->m_dX, 12.5);
    table->SelectOnly(RowOf(*table, "P1"));
    EXPECT_EQ(table->DeleteSelectedRows(), 1);
    EXPECT_EQ(m_Object.m_DesignPoints.Find("P1"), nullptr);
    // Deleting P1 removes it from the catalogue and is recorded as a deleted row.
    EXPECT_TRUE(table->HasDeletedRows());
}

TEST_F(DesignPointTableTest, RouteOfChosenPointsGetsATreeNode) {
    auto table = Open();
    table->SelectOnly(RowOf(*table, "P2"));
    // A cancelled choice returns -1 and creates no route.
    EXPECT_EQ(table->Run(ETableCommand::Route), -1);  // cancelled
    EXPECT_TRUE(m_Object.m_Routes.IsEmpty());
    EXPECT_EQ(m_Choices.m_strCaption, "Трасса");
    // Every point is offered in table order; the selected rows come ticked.
    ASSERT_EQ(m_Choices.m_Offered.size(), 4u);
    ASSERT_EQ(m_Choices.m_Checked.size(), 4u);
    for (size_t line = 0; line < 4; ++line)
        EXPECT_EQ(m_Choices.m_Checked[line], m_Choices.m_Offered[line] == "P2") << m_Choices.m_Offered[line];
    m_Choices.m_Names = std::vector<std::string>{"P1", "P2", "P3"};
    // Choosing three points creates "Трасса 1", with chainage 200 at its third point, and adds one
    // outline node for element 1.
    ASSERT_EQ(table->Run(ETableCommand::Route), 0);
    ASSERT_EQ(m_Object.m_Routes.GetCount(), 1u);
    const CRoute& route = m_Object.m_Routes[0];
    EXPECT_EQ(route.m_strName, "Трасса 1");
    ASSERT_EQ(route.m_Points.size(), 3u);
    EXPECT_DOUBLE_EQ(route.m_Points[2].m_dChainage, 200.0);
    ASSERT_EQ(m_Outline.m_Changes.size(), 1u);
    EXPECT_EQ(m_Outline.m_Changes[0].m_nKind, kNodeRoute);
    EXPECT_EQ(m_Outline.m_Changes[0].m_nElement, 1);
    EXPECT_EQ(m_Outline.m_Changes[0].m_eChange, EOutlineChange::Added);
    EXPECT_EQ(m_Outline.m_Changes[0].m_strText, "Трасса 1");
}

TEST_F(DesignPointTableTest, StakeOutOfTheSelectedPoints) {
    auto table = Open();
    // With no row selected, StakeOut returns -1 before asking anything.
    EXPECT_EQ(table->Run(ETableCommand::StakeOut), -1);  // nothing selected
    table->SelectOnly(RowOf(*table, "P1"));
    EXPECT_EQ(table->Run(ETableCommand::StakeOut), -1);  // cancelled
    // The cancelled run still recorded its three number requests, in the order 1, 100, 2.
    EXPECT_EQ(m_Choices.m_Asked, (std::vector<int>{1, 100, 2}));
    m_Choices.m_Number = 1;
    // With m_Number = 1 the run stores station "A" holding P1 and adds its outline node. Its last
    // prompt reports success.
    ASSERT_EQ(table->Run(ETableCommand::StakeOut), 0);
    ASSERT_EQ(m_Object.m_StakeOut.GetCount(), 1u);
    EXPECT_EQ(m_Object.m_StakeOut[0].m_strName, "A");
    ASSERT_EQ(m_Object.m_StakeOut[0].m_Points.size(), 1u);
    EXPECT_EQ(m_Object.m_StakeOut[0].m_Points[0].m_strName, "P1");
    ASSERT_EQ(m_Outline.m_Changes.size(), 1u);
    EXPECT_EQ(m_Outline.m_Changes[0].m_nKind, kNodeStakeOutStation);
    EXPECT_EQ(m_Outline.m_Changes[0].m_strText, "Станция A");
    ASSERT_FALSE(m_Prompt.m_Entries.empty());
    EXPECT_EQ(m_Prompt.m_Entries.back().m_strText, "Выносные элементы рассчитаны!");
}

TEST_F(DesignPointTableTest, ImportTakesTheChosenNetworkPoints) {
    // With "Import Marks" set to 0, two candidate points are offered.
    m_Profile.WriteInt("Import Marks", 0);
    auto table = Open();
    EXPECT_EQ(table->Run(ETableCommand::Import), -1);  // cancelled
    EXPECT_EQ(m_Choices.m_strCaption, "Выбор добавляемых точек");
    ASSERT_EQ(m_Choices.m_Offered.size(), 2u);
    // A point is chosen by the exact line text it is offered under, so only B is imported,
    // carrying its X of 1000. The table gains a fifth row for it.
    m_Choices.m_Names = std::vector<std::string>{CandidateLine(*m_Object.m_Points.Find("B"))};
    ASSERT_EQ(table->Run(ETableCommand::Import), 0);
    ASSERT_NE(m_Object.m_DesignPoints.Find("B"), nullptr);
    EXPECT_EQ(m_Object.m_DesignPoints.Find("B")->m_dX, 1000.0);
    EXPECT_EQ(m_Object.m_DesignPoints.Find("A"), nullptr);
    EXPECT_EQ(table->GetRowCount(), 5);
    EXPECT_NE(RowOf(*table, "B"), -1);
}

}  // namespace
