// The observations of a planar station as a table: columns with the direction-angle group
// following "DU Enabled", rows bound to observations through sorting and insertion, angles in
// radians, the distance reduced after edits, the ticks on the state words.
#include <cmath>

#include "tables/PlanTableFixture.h"
#include "core/angles/AngleConstants.h"
#include "grid/controller/GridController.h"

namespace {

// Group indices, passed as the second field of a CGridCell and to GetText and GetColumn. The
// kAzimuth group exists only when the profile holds "DU Enabled" = 1.
enum { kTarget = 0, kDirection = 1, kDistance = 2, kVertical = 3, kAzimuth = 4 };
// Sub-column indices within the kDistance group. Groups with a single column, such as kTarget and
// kVertical, are addressed with -1 instead.
enum { kLength = 0, kLengthError = 1, kInstrument = 2, kLengthOn = 3 };

// Header text when the direction-angle group is off: tab-separated, with group and sub-column
// joined by '/'. The first test appends the three direction-angle columns to this text.
constexpr const char* kColumnsWithoutAzimuths =
    "Пункт наблюдения\tНаправление/Угол\tНаправление/Отключение направлений\tРасстояние/L (м)\t"
    "Расстояние/СКО (м)\tРасстояние/Измерительный прибор\tРасстояние/Отключение расстояний\tУгол наклона";

class StationObservationTableTest : public PlanTableTest {
protected:
    // Each call builds a new table, and a table reads the profile as it opens. The tests therefore
    // write "DU Enabled" first and open a table after it; a table opened before the write keeps
    // its old columns.
    std::unique_ptr<CNodeTable> OpenObservations() { return Open(MakeNodeKey(kNodePlanStation, 1, 1)); }
    // Indexes the station's stored vector, so it follows storage order, not displayed row order.
    // Tests compare it with displayed rows to prove that a row is still bound to its observation
    // after sorting.
    CObservation& Observation(size_t i) { return m_pStation->m_Observations[i]; }
};

TEST_F(StationObservationTableTest, TheDirectionAngleGroupFollowsTheSetting) {
    auto table = OpenObservations();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(HeaderOf(*table), kColumnsWithoutAzimuths);
    // Row 0 has neither distance nor vertical angle. Row 1 has direction 90° and length 100.
    EXPECT_EQ(table->GetRowCount(), 2);
    EXPECT_EQ(table->GetText(1, kDirection, 0), "90°00.0'");  // degrees and minutes by default
    m_Object.m_Settings.m_nAngleFormat = 1;  // the seconds flag set while the table is open
    // ReadSettings applies the changed format to the open table without reopening it.
    table->ReadSettings();
    EXPECT_EQ(table->GetText(1, kDirection, 0), "90°00'00.0\"");
    EXPECT_EQ(table->GetText(1, kDistance, kLength), "100.000");
    // An unmeasured length shows as empty text, not as 0.000.
    EXPECT_EQ(table->GetText(0, kDistance, kLength), "");
    EXPECT_EQ(table->GetText(0, kVertical), "");

    m_Profile.WriteInt("DU Enabled", 1);
    auto shown = OpenObservations();
    EXPECT_EQ(HeaderOf(*shown), std::string(kColumnsWithoutAzimuths) +
                                    "\tДирекционный угол/Угол\tДирекционный угол/СКО (сек.)"
                                    "\tДирекционный угол/Отключение дир. углов");
    // Sub-column 1 of the direction-angle group is its error column. That column has an upper
    // bound of 1000000, and the distance error column assigns a typed value to every selected row.
    EXPECT_EQ(shown->GetColumn(kAzimuth, 1)->Options().m_dMax, 1000000.0);
    EXPECT_TRUE(shown->GetColumn(kDistance, kLengthError)->Options().m_bAssignToSelection);
}

TEST_F(StationObservationTableTest, EditsReachTheirObservationAfterSorting) {
    auto table = OpenObservations();
    CGridController controller;
    controller.SetSheet(table.get());
    // The first click sorts ascending and the second descending. Storage is [B, P], so after
    // sorting row 0 is P, which is Observation(1).
    ASSERT_TRUE(controller.ClickHeader(kTarget, -1));
    ASSERT_TRUE(controller.ClickHeader(kTarget, -1));  // descending: P, B
    ASSERT_EQ(table->GetText(0, kTarget), "P");
    // In a direction a comma separates degrees from minutes: "91,30" is 91°30' = 91.5°, about
    // 1.597 rad. The value lands only on P; B keeps 0.
    ASSERT_TRUE(table->CommitText({0, kDirection, 0}, "91,30"));
    EXPECT_NEAR(Observation(1).m_Direction.ToRadians(), 91.5 * angle::kRadPerDegree, 1e-12);
    EXPECT_EQ(Observation(0).m_Direction.ToRadians(), 0.0);
    // A distance typed in is measured; cleared away it is not.
    ASSERT_TRUE(table->CommitText({1, kDistance, kLength}, "50"));
    EXPECT_TRUE(Observation(0).m_bHasDistance);
    EXPECT_EQ(Observation(0).m_Distance.m_dHorizontal, 50.0);
    // Clearing the cell drops only B's flag, while P's distance stays.
    ASSERT_TRUE(table->CommitText({1, kDistance, kLength}, ""));
    EXPECT_FALSE(Observation(0).m_bHasDistance);
    EXPECT_TRUE(Observation(1).m_bHasDistance);
}

// The observation has no way to hold "no direction": a cleared cell would be saved as 0°.
TEST_F(StationObservationTableTest, ADirectionCannotBeCleared) {
    auto table = OpenObservations();
    // The commit is refused with exactly one prompt. The cell text and the stored 90° in radians
    // stay as they were.
    EXPECT_FALSE(table->CommitText({1, kDirection, 0}, ""));
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText,
              "Направление не может быть пустым. Чтобы не учитывать направление, отключите его в столбце "
              "\"Отключение направлений\".");
    EXPECT_EQ(table->GetText(1, kDirection, 0), "90°00.0'");
    EXPECT_NEAR(Observation(1).m_Direction.ToRadians(), 90.0 * angle::kRadPerDegree, 1e-12);
}

TEST_F(StationObservationTableTest, TheVerticalAngleReducesTheDistance) {
    auto table = OpenObservations();
    // The stored vertical angle compares equal to {-2, 30}, and reduction is switched on. The
    // horizontal length is 100·cos(2.5°) ≈ 99.905; the minus sign does not change the cosine.
    ASSERT_TRUE(table->CommitText({1, kVertical, -1}, "-2,30,15"));
    const CDistanceMeasurement& distance = Observation(1).m_Distance;
    EXPECT_EQ(distance.m_VerticalAngle, (CVerticalAngle{-2, 30}));
    EXPECT_TRUE(distance.m_bReduce);
    EXPECT_NEAR(distance.m_dHorizontal, 100.0 * std::cos(2.5 * angle::kRadPerDegree), 1e-9);
    // A new length is reduced with the stored vertical angle at once: 200·cos(2.5°) ≈ 199.81.
    ASSERT_TRUE(table->CommitText({1, kDistance, kLength}, "200"));
    EXPECT_NEAR(Observation(1).m_Distance.m_dHorizontal, 200.0 * std::cos(2.5 * angle::kRadPerDegree), 1e-9);
    // Zero degrees cannot carry the sign, so it moves to the minutes: {0, -30}.
    ASSERT_TRUE(table->CommitText({1, kVertical, -1}, "-0,30"));
    EXPECT_EQ(Observation(1).m_Distance.m_VerticalAngle, (CVerticalAngle{0, -30}));
    // Clearing the vertical angle turns reduction off, and the horizontal length falls back to the
    // unreduced 200.
    ASSERT_TRUE(table->CommitText({1, kVertical, -1}, ""));
    EXPECT_FALSE(Observation(1).m_Distance.m_bReduce);
    EXPECT_EQ(Observation(1).m_Distance.m_dHorizontal, 200.0);
}

TEST_F(StationObservationTableTest, TicksSwitchMeasurementsOffAndTheInstrumentIsTheTape) {
    m_Profile.WriteInt("DU Enabled", 1);
    auto table = OpenObservations();
    // Each case pairs a tick cell with a pointer to the state word it changes, so one loop checks
    // both the direction tick and the direction-angle tick.
    const struct {
        CGridCell m_Cell;
        uint16_t CObservation::*m_pState;
    } cases[] = {{{0, kDirection, 1}, &CObservation::m_nDirectionState},
                 {{0, kAzimuth, 2}, &CObservation::m_nAzimuthState}};
    for (const auto& c : cases) {
        ASSERT_TRUE(table->ToggleCheck(c.m_Cell));
        // The first toggle gives 0x0101 and the second returns the word to 0x0100. Only the low
        // byte changes between the two.
        EXPECT_EQ(Observation(0).*c.m_pState, 0x0101) << c.m_Cell.m_nColumn;
        ASSERT_TRUE(table->ToggleCheck(c.m_Cell));
        EXPECT_EQ(Observation(0).*c.m_pState, 0x0100) << c.m_Cell.m_nColumn;
    }
    ASSERT_TRUE(table->ToggleCheck({0, kDistance, kLengthOn}));
    EXPECT_EQ(Observation(0).m_Distance.m_nState, 0x0101);
    // The distance tick changes the distance state word but leaves the instrument as
    // kDistanceMeter. The instrument changes only through its own column, which switches it to
    // kTape.
    EXPECT_EQ(Observation(0).m_Distance.m_nInstrument, CDistanceMeasurement::kDistanceMeter);
    ASSERT_TRUE(table->ToggleCheck({0, kDistance, kInstrument}));
    EXPECT_EQ(Observation(0).m_Distance.m_nInstrument, CDistanceMeasurement::kTape);
    // A direction angle typed in is measured.
    ASSERT_TRUE(table->CommitText({0, kAzimuth, 0}, "45"));
    EXPECT_TRUE(Observation(0).m_bHasAzimuth);
    EXPECT_EQ(Observation(0).m_Azimuth.m_nDegrees, 45);
    // The direction-angle error is taken as a plain decimal, not as an angle.
    ASSERT_TRUE(table->CommitText({0, kAzimuth, 1}, "4.5"));
    EXPECT_EQ(Observation(0).m_dAzimuthError, 4.5);
}

TEST_F(StationObservationTableTest, RowsAddedInsertedAndDeletedFollowTheObservations) {
    // New observations take their errors from the profile divided by 1000: 20 becomes 0.02 m and
    // 5000 becomes 5.0.
    m_Profile.WriteInt("Err PNS Dist", 20);
    m_Profile.WriteInt("Err PNS DU", 5000);
    auto table = OpenObservations();
    // The added row shows in the table, but no observation is stored until a cell in it is
    // committed.
    const int added = table->AddUserRow();
    EXPECT_EQ(m_pStation->m_Observations.size(), 2u);  // an observation once something is typed
    ASSERT_TRUE(table->CommitText({added, kTarget, -1}, "D"));
    ASSERT_EQ(m_pStation->m_Observations.size(), 3u);
    EXPECT_DOUBLE_EQ(Observation(2).m_Distance.m_dError, 0.02);
    EXPECT_DOUBLE_EQ(Observation(2).m_dAzimuthError, 5.0);
    // A new observation's direction state carries owner id 1, and its direction tick starts set.
    EXPECT_EQ(StateOwnerId(Observation(2).m_nDirectionState), 1);
    EXPECT_EQ(table->GetText(added, kDistance, kLengthError), "0.020");
    EXPECT_TRUE(table->GetCheck(added, kDirection, 1));

    // The row is inserted before row 1 (P). Committing "C" inserts the observation at storage
    // index 1, shifting P to index 2, and also creates point C in the object's catalogue.
    table->InsertUserRow(1, kTarget, -1);  // between B and P
    ASSERT_TRUE(table->CommitText({1, kTarget, -1}, "C"));
    ASSERT_EQ(m_pStation->m_Observations.size(), 4u);
    EXPECT_EQ(Observation(1).m_strTarget, "C");
    EXPECT_EQ(Observation(2).m_strTarget, "P");
    EXPECT_NE(m_Object.m_Points.Find("C"), nullptr);

    table->SelectOnly(0);
    // Deleting row 0 (B) removes Observation(0), so C moves to index 0. Row 1 is then P,
    // Observation(1), whose typed length is kept as the slope length.
    EXPECT_EQ(table->DeleteSelectedRows(), 1);
    ASSERT_EQ(m_pStation->m_Observations.size(), 3u);
    EXPECT_EQ(Observation(0).m_strTarget, "C");
    ASSERT_TRUE(table->CommitText({1, kDistance, kLength}, "120"));
    EXPECT_EQ(Observation(1).m_Distance.m_dSlope, 120.0);
    // Adding, inserting and deleting observations records no outline change.
    EXPECT_TRUE(m_Outline.m_Changes.empty());  // observations are no tree nodes
}

// A field book typed with the keys alone: Tab goes over the direction's tick to the length,
// Enter after the last value typed goes to the next name, on the last row in a new row.
TEST_F(StationObservationTableTest, ObservationsAreTypedNameTabDirectionTabLengthEnter) {
    auto table = OpenObservations();
    CGridController controller;
    controller.SetSheet(table.get());
    controller.SetCurrentCell({1, kTarget, -1});
    // ASSERT inside the lambda returns only from the lambda, so a failed text entry does not stop
    // the test body.
    const auto type = [&controller](const char* text) { ASSERT_TRUE(controller.OnText(text)); };
    // The first Tab goes from the name to the direction. The second Tab skips the direction's tick
    // (sub-column 1) and lands on the length.
    controller.OnKey(EGridKey::Tab);
    EXPECT_EQ(table->GetCurrent(), (CGridCell{1, kDirection, 0}));
    controller.OnKey(EGridKey::Tab);
    EXPECT_EQ(table->GetCurrent(), (CGridCell{1, kDistance, kLength}));
    // Enter from the length on the last stored row moves to row 2, a new empty row.
    controller.OnKey(EGridKey::Enter);
    EXPECT_EQ(table->GetCurrent(), (CGridCell{2, kTarget, -1}));
    type("C");
    controller.OnKey(EGridKey::Tab);
    type("45");
    controller.OnKey(EGridKey::Tab);
    type("50");
    controller.OnKey(EGridKey::Enter);
    // Enter after the last typed value on row 2 moves to the name of another new row, 3. Only row
    // 2 became an observation.
    EXPECT_EQ(table->GetCurrent(), (CGridCell{3, kTarget, -1}));
    ASSERT_EQ(m_pStation->m_Observations.size(), 3u);
    EXPECT_EQ(Observation(2).m_strTarget, "C");
    EXPECT_EQ(Observation(2).m_Direction.m_nDegrees, 45);
    EXPECT_EQ(Observation(2).m_Distance.m_dSlope, 50.0);

    // Enter on the untouched row 3 adds no row below it, so the row count stays 4.
    controller.OnKey(EGridKey::Enter);  // the new row is untouched: no other below it
    EXPECT_EQ(table->GetRowCount(), 4);
    // Here the vertical angle is taken as the last cell typed into. Enter therefore moves to the
    // next row's name and creates no observation.
    controller.SetCurrentCell({0, kVertical, -1});  // the last cell typed into: the next name
    controller.OnKey(EGridKey::Enter);
    EXPECT_EQ(table->GetCurrent(), (CGridCell{1, kTarget, -1}));
    EXPECT_EQ(m_pStation->m_Observations.size(), 3u);
}

TEST_F(StationObservationTableTest, CommandsRunOnTheTaskOfTheStation) {
    auto table = OpenObservations();
    // Calculate returns 0 and writes P's computed Y of 100 into the object's point catalogue.
    EXPECT_EQ(table->Run(ETableCommand::Calculate), 0);
    EXPECT_NEAR(m_Object.m_Points.Find("P")->m_dY, 100.0, 1e-6);
    // The return of SearchErrors is not checked. The test only checks that the search reported
    // progress at least once.
    table->Run(ETableCommand::SearchErrors);
    EXPECT_GT(m_Progress.m_nReports, 0);  // the search reports through the progress port
}

}  // namespace
