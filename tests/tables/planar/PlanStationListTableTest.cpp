// The stations of a planar task as a table: columns, binding through sorting, new and deleted
// stations with their tree nodes, switching a station off and on, the task's commands.
#include "tables/PlanTableFixture.h"
#include "grid/controller/GridController.h"

namespace {

// Works the station list of planar task 1 over the fixture's task, its station A and that
// station's observations. Edits, inserts, moves and deletions must reach the right station and
// send the matching m_Outline changes. Rows stay tied to stations by record id through sorting,
// while inserting and moving rows change the task's own order of stations. The tick switches a
// station and all its measurements off and on, but switching it back on leaves off whatever was
// switched off in the station's own table. Default errors come from m_Profile and messages are
// read from m_Prompt.
enum { kName = 0, kError = 1, kOn = 2 };

class PlanStationListTableTest : public PlanTableTest {
protected:
    // The stations node is keyed with element 0 and task 1.
    std::unique_ptr<CNodeTable> OpenStations() { return Open(MakeNodeKey(kNodePlanStations, 0, 1)); }
};

TEST_F(PlanStationListTableTest, ColumnsAndOneRowPerStation) {
    auto table = OpenStations();
    ASSERT_NE(table, nullptr);
    // ListTable gives the header followed by one line per row, and station A shows the error 10.0
    // and a set tick.
    EXPECT_EQ(ListTable(*table), "Станция\tСКО (сек.)\tОтключение\nA\t10.0\t[x]\n");
    const CGridColumn* error = table->GetColumn(kError);
    // The error column is flagged to show zero as empty and to assign to the selection, with
    // bounds of -10000 and 10000.
    EXPECT_TRUE(error->Options().m_bZeroMeansEmpty);
    EXPECT_TRUE(error->Options().m_bAssignToSelection);
    EXPECT_EQ(error->Options().m_dMin, -10000.0);
    EXPECT_EQ(error->Options().m_dMax, 10000.0);
}

TEST_F(PlanStationListTableTest, NewStationsTakeTheSettingsAndEditsFollowTheirRowsAfterSorting) {
    // The stored settings are in thousandths: 2500 gives the new station a direction error of 2.5,
    // and 5 gives it a distance error of 0.005.
    m_Profile.WriteInt("Err PN Station", 2500);
    m_Profile.WriteInt("Err PNS Dist", 5);
    auto table = OpenStations();
    const int row = table->AddUserRow();
    EXPECT_EQ(m_pTask->m_Stations.GetCount(), 1u);  // a station once it is named
    // Naming the row creates station 2, whose id becomes the row's record id. It also sends Added
    // and then Changed for that station under task 1.
    ASSERT_TRUE(table->CommitText({row, kName, -1}, "Z9"));
    ASSERT_EQ(m_pTask->m_Stations.GetCount(), 2u);
    const CStation& added = m_pTask->m_Stations[1];
    EXPECT_EQ(table->GetRecordId(row), added.GetId());
    EXPECT_DOUBLE_EQ(added.m_dDirectionError, 2.5);
    EXPECT_DOUBLE_EQ(added.m_dDistanceError, 0.005);
    EXPECT_EQ(table->GetText(row, kError), "2.5");
    ASSERT_EQ(m_Outline.m_Changes.size(), 2u);
    EXPECT_TRUE(SameChange(m_Outline.m_Changes[0], {kNodePlanStation, 2, 1, EOutlineChange::Added, "Z9"}));
    EXPECT_TRUE(SameChange(m_Outline.m_Changes[1], {kNodePlanStation, 2, 1, EOutlineChange::Changed, "Z9"}));
    EXPECT_NE(m_Object.m_Points.Find("Z9"), nullptr);  // the catalogue knows every named point

    CGridController controller;
    controller.SetSheet(table.get());
    ASSERT_TRUE(controller.ClickHeader(kName, -1));
    // Descending by name puts Z9 above A, so row 1 is A, and its edit must leave Z9's 2.5 alone.
    ASSERT_TRUE(controller.ClickHeader(kName, -1));  // descending: Z9, A
    ASSERT_EQ(table->GetText(1, kName), "A");
    ASSERT_TRUE(table->CommitText({1, kError, -1}, "7"));
    EXPECT_EQ(m_pStation->m_dDirectionError, 7.0);
    EXPECT_DOUBLE_EQ(m_pTask->m_Stations[1].m_dDirectionError, 2.5);
}

// The stations' order is the task's (the file, the tree and the computations keep it): a row
// inserted above another stays there, and a moved row moves its station and its tree node.
TEST_F(PlanStationListTableTest, InsertedAndMovedRowsPlaceTheirStationsAndTreeNodes) {
    auto table = OpenStations();
    CGridController controller;
    controller.SetSheet(table.get());
    // The insert command on row 0 puts the new row above A. The name commit then makes Z9 the
    // task's first station, and the Added change carries position 0.
    controller.SetCurrentCell({0, kName, -1});
    ASSERT_TRUE(controller.RunCommand(gridcmd::kInsertRow));
    ASSERT_TRUE(table->CommitText({0, kName, -1}, "Z9"));
    ASSERT_EQ(m_pTask->m_Stations[0].m_strName, "Z9");
    ASSERT_FALSE(m_Outline.m_Changes.empty());
    EXPECT_EQ(m_Outline.m_Changes[0].m_eChange, EOutlineChange::Added);
    EXPECT_EQ(m_Outline.m_Changes[0].m_nPosition, 0);
    // Unsorting returns to the task's own order, which now starts with Z9.
    ASSERT_TRUE(controller.RunCommand(gridcmd::kUnsort));
    EXPECT_EQ(ColumnTexts(*table, kName), (std::vector<std::string>{"Z9", "A"}));

    m_Outline.m_Changes.clear();
    controller.SetCurrentCell({1, kName, -1});
    // Moving A up swaps the two stations in the task, and a freshly opened table shows the new
    // order. One Moved change per station gives its id and its new position.
    ASSERT_TRUE(controller.RunCommand(gridcmd::kMoveUp));
    EXPECT_EQ(m_pTask->m_Stations[0].m_strName, "A");
    EXPECT_EQ(ColumnTexts(*Open(MakeNodeKey(kNodePlanStations, 0, 1)), kName), (std::vector<std::string>{"A", "Z9"}));
    ASSERT_EQ(m_Outline.m_Changes.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(m_Outline.m_Changes[i].m_eChange, EOutlineChange::Moved);
        EXPECT_EQ(m_Outline.m_Changes[i].m_nElement, m_pTask->m_Stations[i].GetId());
        EXPECT_EQ(m_Outline.m_Changes[i].m_nPosition, static_cast<int32_t>(i));
    }
}

TEST_F(PlanStationListTableTest, TheTickSwitchesTheStationAndAllItsMeasurementsOffAndOn) {
    // Giving the second observation an azimuth brings its azimuth state under the tick as well.
    m_pStation->m_Observations[1].m_bHasAzimuth = true;
    auto table = OpenStations();
    // Switching off marks the station and the direction, distance and azimuth states of every
    // observation.
    ASSERT_TRUE(table->ToggleCheck({0, kOn, -1}));
    EXPECT_TRUE(m_pStation->IsSwitchedOff());
    for (const CObservation& observation : m_pStation->m_Observations) {
        EXPECT_TRUE(IsSwitchedOff(observation.m_nDirectionState));
        EXPECT_TRUE(IsSwitchedOff(observation.m_Distance.m_nState));
        EXPECT_TRUE(IsSwitchedOff(observation.m_nAzimuthState));
    }
    // Switching back on clears all of those states and keeps owner id 1 on each one.
    ASSERT_TRUE(table->ToggleCheck({0, kOn, -1}));
    EXPECT_FALSE(m_pStation->IsSwitchedOff());
    for (const CObservation& observation : m_pStation->m_Observations) {
        EXPECT_FALSE(IsSwitchedOff(observation.m_nDirectionState));
        EXPECT_FALSE(IsSwitchedOff(observation.m_Distance.m_nState));
        EXPECT_FALSE(IsSwitchedOff(observation.m_nAzimuthState));
        EXPECT_EQ(StateOwnerId(observation.m_nDirectionState), 1);
    }
}

// A direction switched off in the station's own table (after a blunder search, say) stays off
// when the station is switched off and on again; the rest comes back.
TEST_F(PlanStationListTableTest, SwitchingTheStationOnKeepsWhatWasOffOnItsOwn) {
    constexpr int kDirection = 1;  // the observations' "Направление" group: angle, tick
    auto observations = Open(MakeNodeKey(kNodePlanStation, 1, 1));
    // Row 1 of the station's own table is the observation toward P, and only its direction tick is
    // toggled here.
    ASSERT_TRUE(observations->ToggleCheck({1, kDirection, 1}));
    ASSERT_TRUE(IsSwitchedOff(m_pStation->m_Observations[1].m_nDirectionState));

    auto table = OpenStations();
    // The station is then switched off and on again from the list.
    ASSERT_TRUE(table->ToggleCheck({0, kOn, -1}));
    ASSERT_TRUE(table->ToggleCheck({0, kOn, -1}));
    EXPECT_FALSE(m_pStation->IsSwitchedOff());
    const CObservation& toB = m_pStation->m_Observations[0];
    const CObservation& toP = m_pStation->m_Observations[1];
    EXPECT_TRUE(IsSwitchedOff(toP.m_nDirectionState));
    // The other states come back to exactly 1 << 8. The direction toward P keeps its own off mark,
    // and the station table's tick shows it.
    for (uint16_t state : {toB.m_nDirectionState, toB.m_Distance.m_nState, toP.m_Distance.m_nState,
                           toP.m_nAzimuthState})
        EXPECT_EQ(state, 1 << 8);
    EXPECT_FALSE(Open(MakeNodeKey(kNodePlanStation, 1, 1))->GetCheck(1, kDirection, 1));
}

TEST_F(PlanStationListTableTest, NamesTheProjectCannotHoldAreRefused) {
    auto table = OpenStations();
    // A bare "#" and a name with a backtick are each refused with a message of their own, and A
    // keeps its name.
    for (const auto& [name, message] : {std::pair{"#", "Имя пункта не может быть \"#\"."},
                                        {"A`1", "Имя пункта не может содержать двойную кавычку, обратный апостроф или "
                                                "перевод строки."}}) {
        m_Prompt.m_Entries.clear();
        EXPECT_FALSE(table->CommitText({0, kName, -1}, name)) << name;
        ASSERT_EQ(m_Prompt.m_Entries.size(), 1u) << name;
        EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, message);
    }
    EXPECT_EQ(m_pStation->m_strName, "A");
}

TEST_F(PlanStationListTableTest, DeletingAStationRemovesItAndItsTreeNode) {
    auto table = OpenStations();
    // Deleting the only station empties the task and sends one Deleted change, with empty text,
    // for station 1 of task 1.
    table->SelectOnly(0);
    EXPECT_EQ(table->DeleteSelectedRows(), 1);
    EXPECT_TRUE(m_pTask->m_Stations.IsEmpty());
    EXPECT_TRUE(table->HasDeletedRows());
    ASSERT_EQ(m_Outline.m_Changes.size(), 1u);
    EXPECT_TRUE(SameChange(m_Outline.m_Changes[0], {kNodePlanStation, 1, 1, EOutlineChange::Deleted, ""}));
}

TEST_F(PlanStationListTableTest, CommandsRunOnTheTaskOfTheNode) {
    auto table = OpenStations();
    // The station list offers the task's five planar commands but not Import.
    for (ETableCommand command : {ETableCommand::Calculate, ETableCommand::CalculateInsertion, ETableCommand::Adjust,
                                  ETableCommand::SearchErrors, ETableCommand::AdjustRecursively})
        EXPECT_TRUE(table->Offers(command));
    EXPECT_FALSE(table->Offers(ETableCommand::Import));
    // Calculate places P's coordinate near 100 and leaves 1 in the low 16 bits of the task status.
    // AdjustRecursively is offered but returns -1 for this network.
    EXPECT_EQ(table->Run(ETableCommand::Calculate), 0);
    EXPECT_NEAR(m_Object.m_Points.Find("P")->m_dY, 100.0, 1e-6);
    EXPECT_EQ(m_pTask->m_nStatus & 0xFFFFu, 1u);
    EXPECT_EQ(table->Run(ETableCommand::AdjustRecursively), -1);
}

}  // namespace
