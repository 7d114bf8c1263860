/*
 * Maps node kinds, dialogs and command ids to help topics, and lists the pages of the manual. Node
 * pages come from a fixed table searched by kind. Command topics are anchors on the window's page,
 * given only to ids in the helped list. A context click is routed by what it hit and falls back to
 * the page of the node shown.
 */
#include "frame/HelpTopics.h"

#include <algorithm>
#include <iterator>

#include "core/ProgramFolders.h"
#include "frame/FrameCommands.h"
#include "outline/NodeKinds.h"

namespace {

// One row of the node table: a node kind and the page file that explains it.
struct CNodePage {
    uint8_t m_nKind;
    const char* m_szPage;
};

// A group that shows another node's table shares that node's page.
constexpr CNodePage kNodePages[] = {
    {kNodeScheme, "scheme.html"},
    {kNodePointCatalog, "catalog.html"},
    {kNodePlanTasks, "plan-tasks.html"},
    {kNodePlanTask, "plan-stations.html"},
    {kNodePlanStations, "plan-stations.html"},
    {kNodePlanStation, "plan-station.html"},
    {kNodePlanTraverses, "plan-traverses.html"},
    {kNodePlanTraverse, "plan-traverse.html"},
    {kNodeHeightTasks, "height-tasks.html"},
    {kNodeHeightTask, "height-task.html"},
    {kNodeHeightLine, "height-line.html"},
    {kNodeSurveys, "polar-survey.html"},
    {kNodePolarSurvey, "polar-survey.html"},
    {kNodePolarStation, "polar-station.html"},
    {kNodePerpSurvey, "perp-survey.html"},
    {kNodePerpLine, "perp-line.html"},
    {kNodeProjectData, "design-points.html"},
    {kNodeDesignPoints, "design-points.html"},
    {kNodeStakeOut, "stake-out.html"},
    {kNodeStakeOutStation, "stake-out-station.html"},
    {kNodePerpStakeOut, "perp-stake-out.html"},
    {kNodePerpStakeOutLine, "perp-stake-out-line.html"},
    {kNodeRoutes, "routes.html"},
    {kNodeRoute, "route.html"},
    {kNodeAreas, "areas.html"},
    {kNodeArea, "area.html"},
};

// The commands of the menus and tool bars that the window's page explains (printing and the
// scheme's export with a link to their own page).
constexpr EHelpDialog kDialogs[] = {
    EHelpDialog::Calculator, EHelpDialog::Settings, EHelpDialog::Characteristics, EHelpDialog::MergeGroups,
    EHelpDialog::ChoosePoints, EHelpDialog::StakeOut, EHelpDialog::Report,
};

// This order becomes the order of HelpedCommands; only membership decides whether
// HelpTopicOfCommand adds an anchor.
constexpr int kHelpedCommands[] = {
    kCmdNew, kCmdOpen, kCmdSave, kCmdSaveAs, kCmdCharacteristics, kCmdMerge, kCmdExportScheme, kCmdPrint,
    kCmdPrintPreview, kCmdPrintSetup, kCmdExit,
    kCmdUndo, kCmdCut, kCmdCopy, kCmdPasteRows, kCmdCopyText, kCmdPaste,
    kCmdToolBar, kCmdStatusBar, kCmdOptions, kCmdCalculator,
    kCmdHelpContents, kCmdHelp, kCmdContextHelp, kCmdAbout,
    kCmdFitObject, kCmdZoomTool, kCmdPanTool, kCmdGoUp, kCmdUndoPage, kCmdShowChanges, kCmdJournalLayout,
    kCmdNextPane, kCmdPreviousPane, kCmdSecondsFormat, kCmdAzimuthInput,
    kCmdCatalogImport, kCmdCatalogExport,
    kCmdPlanImport, kCmdPlanExport, kCmdPlanCalculate, kCmdCalculateInsertion, kCmdPlanAdjust,
    kCmdAdjustRecursively, kCmdSearchErrors,
    kCmdHeightCalculate, kCmdHeightAdjust,
    kCmdSurveyExport, kCmdPerpExport, kCmdSurveyReport, kCmdPerpReport, kCmdAddOrientation,
    kCmdRoute, kCmdStakeOut, kCmdProjectImport, kCmdProjectExport,
};

}  // namespace

// Linear search, first match wins. A kind absent from the table, such as a number that is no node
// kind, falls back to the contents page.
std::string HelpPageOfNode(uint8_t nodeKind) {
    const auto found = std::find_if(std::begin(kNodePages), std::end(kNodePages),
                                    [nodeKind](const CNodePage& page) { return page.m_nKind == nodeKind; });
    return found == std::end(kNodePages) ? kHelpContentsPage : found->m_szPage;
}

std::string HelpTopicOfDialog(EHelpDialog dialog) {
    switch (dialog) {
    case EHelpDialog::Calculator: return "calculator.html";
    case EHelpDialog::Settings: return "settings.html";
    case EHelpDialog::Characteristics: return "characteristics.html";
    case EHelpDialog::MergeGroups: return "merge.html";
    case EHelpDialog::ChoosePoints: return "design-points.html#import";
    case EHelpDialog::StakeOut: return "design-points.html#stake-out";
    case EHelpDialog::Report: return "report.html";
    }
    // Reached only by a value outside the listed enumerators, for example one cast from an
    // integer.
    return kHelpContentsPage;
}

const std::vector<int>& HelpedCommands() {
    // Copied once from the array on the first call; every caller shares this one vector.
    static const std::vector<int> commands(std::begin(kHelpedCommands), std::end(kHelpedCommands));
    return commands;
}

// For kCmdSave (57603) the topic is "window.html#cmd-57603". An id not in the list, such as
// kCmdPrintDirect, gets "window.html" with no anchor.
std::string HelpTopicOfCommand(int commandId) {
    const std::vector<int>& helped = HelpedCommands();
    if (std::find(helped.begin(), helped.end(), commandId) == helped.end()) return kHelpWindowPage;
    return std::string(kHelpWindowPage) + "#cmd-" + std::to_string(commandId);
}

std::string ContextHelpTopic(const CHelpTarget& target, uint8_t shownNodeKind) {
    switch (target.m_eKind) {
    case CHelpTarget::EKind::TreeNode: return HelpPageOfNode(target.m_nNodeKind);
    case CHelpTarget::EKind::Command: return HelpTopicOfCommand(target.m_nCommand);
    case CHelpTarget::EKind::Other: break;
    }
    // Other breaks out of the switch, so clicks on the table, the scheme or the frame open the
    // page of the node currently shown.
    return HelpPageOfNode(shownNodeKind);
}

std::vector<std::string> HelpPages() {
    // The fixed pages come first, contents page leading. add appends a page only if it is absent,
    // so first appearance sets the order. For example, plan-stations.html is listed for two kinds
    // but appears once, and the dialog topic "design-points.html#import" reduces to a page already
    // added from the node table.
    std::vector<std::string> pages = {kHelpContentsPage, kHelpFirstStepsPage, kHelpWindowPage, "table.html"};
    const auto add = [&pages](const std::string& page) {
        if (std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
    };
    for (const CNodePage& node : kNodePages) add(node.m_szPage);
    for (const EHelpDialog dialog : kDialogs) add(HelpPageOfTopic(HelpTopicOfDialog(dialog)));
    return pages;
}

// With no '#', find gives npos and substr keeps the whole topic.
std::string HelpPageOfTopic(const std::string& topic) { return topic.substr(0, topic.find('#')); }

std::string HelpWindowTitle(const std::string& pageTitle) {
    // An empty page title gives the caption alone rather than a title that starts with a dash.
    return pageTitle.empty() ? std::string(kHelpCaption) : pageTitle + " - " + kHelpCaption;
}

std::string HelpMissingText(const std::vector<std::string>& triedFolders) {
    std::string text = "Страницы помощи не найдены. Они ищутся в папках:";
    for (const std::string& folder : triedFolders) text += "\n" + folder;
    return text;
}

std::vector<std::string> HelpFolderCandidates(const std::string& executableFolder) {
    std::vector<std::string> folders = ProgramShareFolders(executableFolder);
    // The candidates keep the order ProgramShareFolders gives, each with "/help" appended.
    for (std::string& folder : folders) folder += "/help";
    return folders;
}
