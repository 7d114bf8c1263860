/*
 * Derives the enabled, checked and tooltip state of frame commands from the content state, and the
 * toolbar list for an outline node. Fixed commands are settled by the first switch. Other ids are
 * mapped through TableCommandOf, and an id that is not a table command keeps the default state. A
 * table command is enabled when the model offers it and, except for the listed commands, when rows
 * are selected.
 */
#include "frame/CommandState.h"

#include "frame/FrameCommands.h"
#include "outline/NodeKinds.h"

bool CContentState::IsScheme() const { return m_nNodeKind == kNodeScheme; }

CCommandState ContentCommandState(int id, const CContentState& state) {
    CCommandState result;
    switch (id) {
    // Zoom and pan act only on the scheme, so they are disabled on every table node.
    case kCmdZoomTool:
    case kCmdPanTool:
        result.m_bEnabled = state.IsScheme();
        return result;
    // Undo and show-changes need both pending changes and a table, never the scheme.
    case kCmdUndoPage:
    case kCmdShowChanges:
        result.m_bEnabled = state.m_bChangesPending && !state.IsScheme();
        return result;
    case kCmdCopy:
    case kCmdCopyText:
        result.m_bEnabled = !state.IsScheme();  // the current cell of the table
        return result;
    case kCmdJournalLayout:
        result.m_bChecked = state.m_bJournalLayout;
        return result;
    case kCmdSecondsFormat:
        result.m_bChecked = state.m_bSecondsFlag;
        result.m_strToolTip = state.m_bSecondsFlag ? kSecondsOnToolTip : kSecondsOffToolTip;
        return result;
    case kCmdAzimuthInput:
        // Azimuth input is enabled only on a planar station or traverse, but its check mark
        // follows the flag on every node.
        result.m_bEnabled = state.m_nNodeKind == kNodePlanStation || state.m_nNodeKind == kNodePlanTraverse;
        result.m_bChecked = state.m_bAzimuthsEnabled;
        return result;
    default:
        break;
    }
    // An id that neither switch knows returns the default CCommandState unchanged.
    const std::optional<ETableCommand> command = TableCommandOf(id);
    if (!command) return result;
    result.m_bEnabled = state.m_bModelOffers;
    switch (id) {
    case kCmdCatalogImport:
    case kCmdPlanImport:
    case kCmdProjectImport:
    case kCmdProjectExport:
    case kCmdRoute:
    case kCmdAddOrientation:
        break;  // need no selected row
    default:
        result.m_bEnabled = result.m_bEnabled && state.m_bRowsSelected;
        break;
    }
    return result;
}

// The list always starts with 128 and ends with 500, with at most one node-specific bar between
// them; any other node kind gets only those two.
std::vector<int> ToolBarsOfNode(uint8_t nodeKind) {
    std::vector<int> bars = {128};
    switch (nodeKind) {
    case kNodePointCatalog:
        bars.push_back(441);
        break;
    case kNodePlanTasks:
    case kNodePlanTask:
    case kNodePlanStations:
    case kNodePlanTraverses:
    case kNodePlanStation:
    case kNodePlanTraverse:
        bars.push_back(443);
        break;
    case kNodeHeightTasks:
    case kNodeHeightTask:
    case kNodeHeightLine:
        bars.push_back(445);
        break;
    case kNodeSurveys:
    case kNodePolarSurvey:
    case kNodePerpSurvey:
    case kNodePolarStation:
    case kNodePerpLine:
    // The lists of the project data whose statements "Отчет" writes: its button is on this bar.
    case kNodeStakeOut:
    case kNodePerpStakeOut:
    case kNodeRoutes:
    case kNodeAreas:
        bars.push_back(447);
        break;
    // The project data's bar: the design catalogue's "Трасса", "Вынос" and "Импорт".
    case kNodeProjectData:
    case kNodeDesignPoints:
    case kNodeRoute:
    case kNodeStakeOutStation:
    case kNodePerpStakeOutLine:
    case kNodeArea:
        bars.push_back(449);
        break;
    default:
        break;
    }
    bars.push_back(500);
    return bars;
}
