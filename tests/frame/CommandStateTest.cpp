// The enabling and ticks of the window's commands as the content view decides them, and the
// tool bars each part of the project shows.
#include <gtest/gtest.h>

#include "frame/CommandState.h"
#include "frame/FrameCommands.h"
#include "outline/NodeKinds.h"

namespace {

// Builds the state of a table view for a node kind, with or without selected rows; offers says
// whether the model provides its commands, and it defaults to true.
CContentState Table(uint8_t kind, bool rows, bool offers = true) {
    CContentState state;
    state.m_nNodeKind = kind;
    state.m_bRowsSelected = rows;
    state.m_bModelOffers = offers;
    return state;
}

}  // namespace

// Each model command is enabled with the model and a selected row. Without a selected row it is
// enabled only when it does not need rows. Without the model it is always disabled.
TEST(CommandState, ModelCommandsNeedTheModelAndMostASelectedRow) {
    const struct {
        int m_nId;
        bool m_bNeedsRows;
    } cases[] = {
        {kCmdPlanCalculate, true},  {kCmdPlanAdjust, true},        {kCmdSearchErrors, true},
        {kCmdAdjustRecursively, true}, {kCmdCalculateInsertion, true}, {kCmdHeightCalculate, true},
        {kCmdHeightAdjust, true},   {kCmdSurveyReport, true},      {kCmdPerpReport, true},
        {kCmdCatalogExport, true},  {kCmdPlanExport, true},        {kCmdSurveyExport, true},
        {kCmdStakeOut, true},       {kCmdProjectExport, false},    {kCmdCatalogImport, false},
        {kCmdPlanImport, false},    {kCmdProjectImport, false},    {kCmdRoute, false},
        {kCmdAddOrientation, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nId);
        // All three checks use the same plan station node, so the outcome depends only on the row
        // and model flags.
        EXPECT_TRUE(ContentCommandState(c.m_nId, Table(kNodePlanStation, true)).m_bEnabled);
        EXPECT_EQ(ContentCommandState(c.m_nId, Table(kNodePlanStation, false)).m_bEnabled, !c.m_bNeedsRows);
        EXPECT_FALSE(ContentCommandState(c.m_nId, Table(kNodePlanStation, true, false)).m_bEnabled);
    }
}

TEST(CommandState, SchemeToolsPendingChangesAndTicks) {
    CContentState scheme;
    scheme.m_nNodeKind = kNodeScheme;
    scheme.m_bChangesPending = true;
    EXPECT_TRUE(ContentCommandState(kCmdZoomTool, scheme).m_bEnabled);
    EXPECT_TRUE(ContentCommandState(kCmdPanTool, scheme).m_bEnabled);
    EXPECT_FALSE(ContentCommandState(kCmdUndoPage, scheme).m_bEnabled);  // nothing to undo on the scheme
    EXPECT_TRUE(ContentCommandState(kCmdFitObject, scheme).m_bEnabled);
    // The copy commands are disabled on the scheme but enabled on a table, even when no row is
    // selected there.
    for (int copy : {kCmdCopy, kCmdCopyText}) EXPECT_FALSE(ContentCommandState(copy, scheme).m_bEnabled);

    CContentState table = Table(kNodePointCatalog, false);
    for (int copy : {kCmdCopy, kCmdCopyText}) EXPECT_TRUE(ContentCommandState(copy, table).m_bEnabled);
    EXPECT_FALSE(ContentCommandState(kCmdZoomTool, table).m_bEnabled);
    // Show changes and page undo follow m_bChangesPending on a table. On the scheme, page undo
    // stays disabled even with changes pending.
    EXPECT_FALSE(ContentCommandState(kCmdShowChanges, table).m_bEnabled);
    table.m_bChangesPending = true;
    EXPECT_TRUE(ContentCommandState(kCmdShowChanges, table).m_bEnabled);
    EXPECT_TRUE(ContentCommandState(kCmdUndoPage, table).m_bEnabled);

    // "Формат угловых значений" is pressed while seconds are on, and its tool tip says the form.
    for (const bool seconds : {true, false}) {
        // The command stays enabled either way; only its pressed state and its tool tip follow the
        // seconds flag.
        table.m_bSecondsFlag = seconds;
        const CCommandState state = ContentCommandState(kCmdSecondsFormat, table);
        EXPECT_EQ(state.m_bChecked, seconds);
        EXPECT_TRUE(state.m_bEnabled);
        EXPECT_EQ(state.m_strToolTip, seconds ? "Ввод секунд включен: углы в градусах, минутах и секундах"
                                              : "Ввод секунд выключен: углы в градусах и минутах с долями");
    }
    EXPECT_EQ(ContentCommandState(kCmdFitObject, table).m_strToolTip, "");  // the others keep their own
}

// Azimuth input is disabled on every listed node kind even with rows selected. It is enabled on a
// single plan station or traverse, and it is ticked when m_bAzimuthsEnabled is set.
TEST(CommandState, AzimuthInputOnlyOnStationsAndTraverses) {
    for (const uint8_t kind : {kNodeScheme, kNodePointCatalog, kNodePlanStations, kNodePlanTraverses,
                               kNodeHeightLine, kNodePolarStation}) {
        EXPECT_FALSE(ContentCommandState(kCmdAzimuthInput, Table(kind, true)).m_bEnabled) << int(kind);
    }
    CContentState station = Table(kNodePlanStation, false);
    station.m_bAzimuthsEnabled = true;
    EXPECT_TRUE(ContentCommandState(kCmdAzimuthInput, station).m_bEnabled);
    EXPECT_TRUE(ContentCommandState(kCmdAzimuthInput, station).m_bChecked);
    EXPECT_TRUE(ContentCommandState(kCmdAzimuthInput, Table(kNodePlanTraverse, false)).m_bEnabled);
}

TEST(CommandState, EachPartShowsItsToolBar) {
    const struct {
        uint8_t m_nKind;
        int m_nBar;
    } cases[] = {
        {kNodeScheme, 0},           {kNodePointCatalog, 441}, {kNodeDesignPoints, 449},
        {kNodeProjectData, 449},    {kNodePlanStations, 443}, {kNodePlanStation, 443},
        {kNodePlanTraverse, 443},   {kNodeHeightTasks, 445},  {kNodeHeightLine, 445},
        {kNodePolarSurvey, 447},    {kNodePerpLine, 447},     {kNodeRoutes, 447},
        {kNodeAreas, 447},          {kNodeStakeOut, 447},     {kNodePerpStakeOut, 447},
        {kNodeArea, 449},           {kNodeStakeOutStation, 449},
    };
    for (const auto& c : cases) {
        // Every node shows bar 128 first and bar 500 last, with its own bar in between when it has
        // one; the scheme has none, so it shows just the two.
        const std::vector<int> expected =
            c.m_nBar ? std::vector<int>{128, c.m_nBar, 500} : std::vector<int>{128, 500};
        EXPECT_EQ(ToolBarsOfNode(c.m_nKind), expected) << int(c.m_nKind);
    }
}

// Every non-zero button on every tool bar must have a command text with a non-empty tool tip.
// TableCommandOf maps only the model commands, and an unknown identifier finds no text.
TEST(FrameCommands, EveryToolBarButtonHasItsTextsAndModelCommandsMap) {
    for (const CFrameToolBar& bar : FrameToolBars()) {
        for (const int id : bar.m_Buttons) {
            if (id == 0) continue;
            const CFrameCommandText* text = FindFrameCommand(id);
            ASSERT_NE(text, nullptr) << id;
            EXPECT_STRNE(text->m_szToolTip, "") << id;
        }
    }
    EXPECT_EQ(std::string(FindFrameCommand(kCmdSecondsFormat)->m_szToolTip), "Ввод секунд");
    EXPECT_EQ(TableCommandOf(kCmdHeightAdjust), ETableCommand::Adjust);
    EXPECT_EQ(TableCommandOf(kCmdProjectImport), ETableCommand::Import);
    EXPECT_EQ(TableCommandOf(kCmdFitObject), std::nullopt);
    EXPECT_EQ(FindFrameCommand(12345), nullptr);
}
