#pragma once
// The commands of the main window: their ids (kept from the program's earlier releases, so the
// help topics and the saved tool bar layouts keep meaning), texts and prompts, and how the
// content view's commands map to the table models. The window builds its menus, tool bars and
// accelerators from these tables.

#include <optional>
#include <string_view>
#include <vector>

#include "tables/NodeTable.h"

enum EFrameCommand : int {
    kCmdNew = 57600,
    kCmdOpen = 57601,
    kCmdSave = 57603,
    kCmdSaveAs = 57604,
    kCmdPrintSetup = 57606,
    kCmdPrint = 57607,
    kCmdPrintDirect = 57608,
    kCmdPrintPreview = 57609,
    kCmdRecentFile = 57616,
    kCmdCopyText = 57634,
    kCmdCut = 57635,
    kCmdPaste = 57637,
    kCmdUndo = 57643,
    kCmdAbout = 57664,
    kCmdExit = 57665,
    kCmdHelpContents = 57667,
    kCmdContextHelp = 57669,
    kCmdHelp = 57670,
    kCmdNextPane = 57680,
    kCmdPreviousPane = 57681,
    kCmdToolBar = 59392,
    kCmdStatusBar = 59393,
    kCmdCopy = 32774,
    kCmdJournalLayout = 32780,
    kCmdFitObject = 32786,
    kCmdZoomTool = 32787,
    kCmdPanTool = 32788,
    kCmdUndoPage = 32789,
    kCmdShowChanges = 32790,
    kCmdCalculator = 32791,
    kCmdCatalogImport = 32792,
    kCmdCatalogExport = 32793,
    kCmdAddOrientation = 32794,
    kCmdSurveyExport = 32796,
    kCmdSurveyReport = 32797,
    kCmdGoUp = 32798,
    kCmdPerpExport = 32799,
    kCmdPerpReport = 32800,
    kCmdPlanCalculate = 32803,
    kCmdAdjustRecursively = 32805,
    kCmdSearchErrors = 32806,
    kCmdPlanImport = 32807,
    kCmdPlanExport = 32808,
    kCmdPlanAdjust = 32809,
    kCmdCalculate = 32810,
    kCmdHeightAdjust = 32811,
    kCmdHeightCalculate = 32812,
    kCmdRoute = 32813,
    kCmdStakeOut = 32814,
    kCmdProjectImport = 32815,
    kCmdProjectExport = 32816,
    kCmdOptions = 32817,
    kCmdMerge = 32818,
    kCmdCharacteristics = 32825,
    kCmdCalculateInsertion = 32826,
    kCmdSecondsFormat = 32827,
    kCmdAzimuthInput = 32829,
    kCmdPasteRows = 32830,
    kCmdExportScheme = 32831,
};

struct CFrameCommandText {
    int m_nId;
    const char* m_szMenuText;  // with "&" before the mnemonic and "\t" before the shortcut
    const char* m_szToolTip;   // the short text of the tool bar button
    const char* m_szPrompt;    // the status bar text while the command is pointed at
};

// The texts of a command; null for an id the window does not know.
const CFrameCommandText* FindFrameCommand(int id);

// A tool bar: its resource number (kept as its name in the saved layout) and its buttons in
// order (0 is a separator).
struct CFrameToolBar {
    int m_nId;
    std::vector<int> m_Buttons;
};
const std::vector<CFrameToolBar>& FrameToolBars();

// The model command a content command runs; nullopt for a command that is not the model's.
std::optional<ETableCommand> TableCommandOf(int id);
