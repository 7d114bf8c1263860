// The main window's commands: the document commands, and the routing of the others to the
// tree, the content view and the window's own panes.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>
#include <array>
#include <set>

#include "document/ProjectDocument.h"
#include "frame/CommandState.h"
#include "frame/FrameCommands.h"
#include "frame/HeightTaskBar.h"
#include "frame/MergeGroups.h"
#include "frame/HelpTopics.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/tools/CalculatorDialog.h"
#include "ui/dialogs/CharacteristicsDialog.h"
#include "ui/dialogs/ChecklistDialog.h"
#include "ui/window/CombiView.h"
#include "ui/dialogs/FileDialogs.h"
#include "ui/help/ContextHelpMode.h"
#include "ui/window/LeftView.h"
#include "ui/window/MainFrame.h"
#include "ui/tools/SettingsDialog.h"
#include "ui/print/FramePrintCommands.h"
#include "ui/ports/QtText.h"
#include "ui/scheme/SchemeWidget.h"
#include "ui/table/TableBox.h"
#include "core/text/Format.h"

namespace {
// The %s takes the document's title, or "Без имени" when the title is empty (see
// MaybeSaveModified).
constexpr const char* kSaveChangesQuestion = "Сохранить изменения в документе %s?";
}

// A named project is opened and that result is returned as is, with no fallback. With no name,
// only the first entry of the recent list is tried, and only when its file still exists. When it
// is missing or fails to open, an empty project is made and start-up still reports success.
bool CMainFrame::Start(const QString& project) {
    if (!project.isEmpty()) return OpenProject(project);
    if (!m_Recent.GetFiles().empty()) {
        const std::string recent = m_Recent.GetFiles().front();
        if (QFileInfo::exists(ToQt(recent)) && OpenProject(ToQt(recent))) return true;
    }
    NewProject();
    return true;
}

// For a project never saved the path is empty, so the folder is an empty string; the file dialogs
// get it as their starting place.
QString CMainFrame::DocumentFolder() const {
    const std::string& path = m_pDocument->GetPathName();
    return path.empty() ? QString() : QFileInfo(ToQt(path)).absolutePath();
}

// An unmodified document passes without a question. "Yes" returns the save's own result, so a
// failed or cancelled save also stops the caller. "No" lets the changes go. Any other answer, such
// as Cancel or closing the box, returns false.
bool CMainFrame::MaybeSaveModified() {
    if (!m_pDocument->IsModified()) return true;
    const std::string& title = m_pDocument->GetTitle();
    const std::string text = Format(kSaveChangesQuestion, title.empty() ? "Без имени" : title.c_str());
    switch (m_Prompt.Ask(text, kProgramCaption, EPromptButtons::YesNoCancel, EPromptIcon::Question)) {
    case EPromptAnswer::Yes:
        return SaveProject();
    case EPromptAnswer::No:
        return true;
    default:
        return false;
    }
}

// Neither view may keep the object the document is about to replace. Every caller must reattach
// them afterwards, through RefreshViews or by hand as a failed open does.
void CMainFrame::DetachViews() {
    m_pContent->Reset();
    m_pMapView->SetObject(nullptr);
}

// The question comes first, so a cancel leaves everything as shown. The views are detached before
// OnNewDocument replaces the object.
void CMainFrame::NewProject() {
    if (!MaybeSaveModified()) return;
    DetachViews();
    m_pDocument->OnNewDocument();
    RefreshViews();
}

bool CMainFrame::OpenProject(const QString& path) {
    if (!MaybeSaveModified()) return false;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The views hold the object the document is about to replace.
    const uint32_t shown = m_pContent->GetNodeKey();
    DetachViews();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool opened = m_pDocument->OnOpenDocument(FromQt(absolute));
    QApplication::restoreOverrideCursor();
    // On failure the document keeps its object, so the scheme is handed it again and the node
    // shown before is restored. A key of 0 is skipped. The tree is not rebuilt.
    if (!opened) {
        m_pMapView->SetObject(&m_pDocument->GetObject());
        if (shown != 0) ShowNode(shown);
        return false;
    }
    // Only a successful open enters the recent list, and it does so under the absolute path.
    RememberFile(FromQt(absolute));
    RefreshViews();
    return true;
}

// Empty when the content view holds no table, for example while the scheme is shown.
std::vector<CNamelessRow> CMainFrame::ShownNamelessRows() const {
    const CNodeTable* table = m_pContent->GetTable();
    return table ? table->GetNamelessRows() : std::vector<CNamelessRow>();
}

// A project without a path goes to Save As. A failed save leaves the recent list and the title as
// they were.
bool CMainFrame::SaveProject() {
    if (m_pDocument->GetPathName().empty()) return SaveProjectAs();
    if (!m_pDocument->OnSaveDocument(m_pDocument->GetPathName(), nullptr, ShownNamelessRows())) return false;
    RememberFile(m_pDocument->GetPathName());
    UpdateTitle();
    return true;
}

// The dialog is offered the current path, or else the document's folder. An empty answer means the
// user cancelled, and false is returned without saving.
bool CMainFrame::SaveProjectAs() {
    QString suggested = ToQt(m_pDocument->GetPathName());
    if (suggested.isEmpty()) suggested = DocumentFolder();
    const QString path = m_pFileDialogs->ChooseProjectToSave(this, suggested);
    if (path.isEmpty()) return false;
    const std::string target = FromQt(QFileInfo(path).absoluteFilePath());
    if (!m_pDocument->OnSaveDocument(target, nullptr, ShownNamelessRows())) return false;
    RememberFile(target);
    UpdateTitle();
    return true;
}

// Everything before Merge can stop the command without touching the document: a cancelled file
// dialog, an unreadable source or a cancelled checklist. The node shown and the expanded tree keys
// are taken before DetachViews and put back after RefreshViews, which rebuilds the tree on the
// scheme node.
void CMainFrame::MergeProject() {
    const QString path = m_pFileDialogs->ChooseProjectToMerge(this, DocumentFolder());
    if (path.isEmpty()) return;
    std::unique_ptr<CSurveyObject> source = ReadMergeSource(FromQt(path), m_Profile);
    if (!source) return;  // an unreadable file changes nothing and says nothing
    const std::vector<CMergeGroupChoice> offered = MergeGroupsOf(*source);
    const auto chosen = AskChecklist(this, MergeGroupsQuestion(offered));
    if (!chosen) return;
    CMergeOptions options;
    options.m_nGroups = ChosenMergeGroups(offered, *chosen);
    const uint32_t shown = m_pContent->GetNodeKey();
    const std::vector<uint32_t> expanded = m_pTree->ExpandedKeys();
    DetachViews();
    m_pDocument->Merge(std::move(source), options);
    RefreshViews();
    m_pTree->ExpandKeys(expanded);
    // The scheme node is not selected again, because RefreshViews has already selected it; a key
    // of 0 is skipped.
    if (shown != 0 && NodeKindOf(shown) != kNodeScheme) SelectNode(shown);
}

// The title is refreshed only when the dialog reports a change.
void CMainFrame::ShowCharacteristics() {
    if (EditCharacteristics(this, *m_pDocument)) UpdateTitle();
}

// The list is written to the profile at once, so a crash later still keeps it; the menu is then
// rebuilt from it.
void CMainFrame::RememberFile(const std::string& path) {
    m_Recent.Add(path);
    m_Recent.Save(m_Profile);
    RebuildRecentMenu();
}

void CMainFrame::RebuildRecentMenu() {
    m_pRecentMenu->clear();
    const std::vector<std::string>& files = m_Recent.GetFiles();
    for (size_t i = 0; i < files.size(); ++i) {
        QAction* action = m_pRecentMenu->addAction(ToQt(RecentFileMenuText(i, files[i])));
        action->setStatusTip(ToQt(files[i]));
        const QString path = ToQt(files[i]);
        // Each item captures its own copy of the path, so it opens that file even after the list
        // changes.
        connect(action, &QAction::triggered, this, [this, path] { OpenProject(path); });
    }
    // An empty list leaves the submenu greyed.
    m_pRecentMenu->setEnabled(!files.empty());
}

// The document's refresh flag is cleared first. The scheme and the tree are then given the object.
// The scheme node is both selected in the tree and shown in the content view.
void CMainFrame::RefreshViews() {
    m_pDocument->m_bRefresh = false;
    m_pMapView->SetObject(&m_pDocument->GetObject());
    m_pTree->BuildTree(m_pDocument->GetObject());
    SelectNode(kNodeScheme);
    ShowNode(kNodeScheme);
    UpdateTitle();
}

bool CMainFrame::SelectNode(uint32_t key) { return m_pTree->SelectKey(key); }

void CMainFrame::ShowNode(uint32_t shownKey) {
    // The node key is stored in the document as int32_t before the content view shows it.
    m_pDocument->m_nCurrentNode = static_cast<int32_t>(shownKey);
    m_pContent->ShowNode(m_pDocument->GetObject(), shownKey);
    // The position and grid panes are cleared whenever the content view is not in scheme mode.
    if (!m_pContent->IsSchemeMode()) {
        m_pPositionPane->clear();
        m_pGridPane->clear();
    }
    // The tool bars, the dialog bar and the command states all depend on the node now shown, so
    // they are updated last.
    ShowToolBarsOfNode();
    UpdateDialogBar();
    UpdateCommandStates();
}

// A bar is visible only while the tool-bar command is ticked and the bar's id is in the list for
// the node kind. When the command is unticked, every bar is hidden.
void CMainFrame::ShowToolBarsOfNode() {
    const bool shown = Action(kCmdToolBar)->isChecked();
    const std::vector<int> bars = ToolBarsOfNode(NodeKindOf(m_pContent->GetNodeKey()));
    for (const auto& [id, bar] : m_ToolBars)
        bar->setVisible(shown && std::find(bars.begin(), bars.end(), id) != bars.end());
}

// The class and measure boxes are enabled only on height nodes, but their indices always follow
// the height task list.
void CMainFrame::UpdateDialogBar() {
    const CHeightTaskList& tasks = m_pDocument->GetObject().m_HeightTasks;
    const bool height = IsHeightNode(NodeKindOf(m_pContent->GetNodeKey()));
    m_pClassCombo->setEnabled(height);
    m_pMeasureCombo->setEnabled(height);
    m_pClassCombo->setCurrentIndex(ClassIndexOf(tasks));
    m_pMeasureCombo->setCurrentIndex(MeasureIndexOf(tasks));
    const CNodeTable* table = m_pContent->GetTable();
    const std::vector<std::string> formats = table ? table->GetRecordFormats() : std::vector<std::string>();
    // The format box is refilled on every call. With no table or no formats it stays empty, greyed
    // and at index -1; otherwise it shows the table's record format.
    m_pFormatCombo->clear();
    for (const std::string& format : formats) m_pFormatCombo->addItem(ToQt(format));
    m_pFormatCombo->setEnabled(!formats.empty());
    m_pFormatCombo->setCurrentIndex(formats.empty() ? -1 : table->GetRecordFormat());
}

// The project is marked modified, and both schemes are told the object changed: the map in the
// left column and the content view's own scheme.
void CMainFrame::OnProjectChanged() {
    m_pDocument->SetModifiedFlag(true);
    m_pMapView->ObjectChanged();
    m_pContent->Scheme()->ObjectChanged();
    UpdateTitle();
    UpdateCommandStates();
}

bool CMainFrame::Handles(int id) {
    // Built once, on the first call.
    static const std::set<int> own = {kCmdPrint, kCmdPrintPreview, kCmdPrintSetup, kCmdExportScheme,
                                      kCmdNew, kCmdOpen, kCmdSave, kCmdSaveAs, kCmdMerge, kCmdCharacteristics,
                                      kCmdExit, kCmdGoUp, kCmdAbout, kCmdFitObject, kCmdZoomTool, kCmdPanTool,
                                      kCmdToolBar, kCmdStatusBar, kCmdSecondsFormat, kCmdAzimuthInput,
                                      kCmdUndoPage, kCmdShowChanges, kCmdJournalLayout, kCmdNextPane,
                                      kCmdPreviousPane, kCmdCopy, kCmdCopyText, kCmdCalculator,
                                      kCmdOptions, kCmdHelp, kCmdContextHelp, kCmdHelpContents};
    // A command also counts as handled when it maps to a table command.
    return own.count(id) != 0 || TableCommandOf(id).has_value();
}

void CMainFrame::UpdateCommandStates() {
    for (const auto& [id, action] : m_Actions) {
        // The content view's state for the id is passed through ContentCommandState before it is
        // applied.
        const CCommandState state = ContentCommandState(id, m_pContent->GetState(id));
        // A command the window cannot carry out yet is shown greyed rather than doing nothing.
        action->setEnabled(state.m_bEnabled && Handles(id));
        // The tool-bar and status-bar ticks are left as the user set them, because RunCommand
        // reads them to show or hide the bars.
        if (action->isCheckable() && id != kCmdToolBar && id != kCmdStatusBar) action->setChecked(state.m_bChecked);
        // The tool tip is replaced only when the state supplies one.
        if (!state.m_strToolTip.empty()) action->setToolTip(ToQt(state.m_strToolTip));
    }
    // The zoom and pan ticks follow the scheme's cursor, overriding whatever the loop set for
    // them.
    const ESchemeCursor tool = m_pContent->Scheme()->GetToolCursor();
    Action(kCmdZoomTool)->setChecked(tool == ESchemeCursor::Zoom);
    Action(kCmdPanTool)->setChecked(tool == ESchemeCursor::Pan);
}

void CMainFrame::RunCommand(int id) {
    // An id without an action skips this check and runs anyway.
    if (QAction* action = Action(id); action && !action->isEnabled()) return;
    // What is typed in the table counts before saving, computing or leaving; a refused value
    // stops the command. Undoing the page drops it instead.
    if (id != kCmdUndoPage && !m_pContent->CommitTableEdit()) return;
    // Every branch falls through to the state refresh at the end.
    switch (id) {
    case kCmdNew: NewProject(); break;
    case kCmdOpen: {
        // The dialog starts in the document's folder; an empty path means the user cancelled.
        const QString path = m_pFileDialogs->ChooseProjectToOpen(this, DocumentFolder());
        if (!path.isEmpty()) OpenProject(path);
        break;
    }
    case kCmdSave: SaveProject(); break;
    case kCmdSaveAs: SaveProjectAs(); break;
    case kCmdMerge: MergeProject(); break;
    case kCmdCharacteristics: ShowCharacteristics(); break;
    case kCmdPrint:
    case kCmdPrintPreview:
    case kCmdPrintSetup:
    // The four print and export commands share one handler, which tells them apart by id.
    case kCmdExportScheme: RunPrintCommand(*this, *m_pPrinting, id); break;
    case kCmdExit: close(); break;
    case kCmdGoUp: m_pTree->GoUp(); break;
    case kCmdCopy:
    case kCmdCopyText:
        // Both copy commands copy the current table cell; in scheme mode they do nothing.
        if (!m_pContent->IsSchemeMode()) m_pContent->TableBox()->CopyCurrentCell();
        break;
    case kCmdNextPane: FocusPane(+1); break;
    case kCmdPreviousPane: FocusPane(-1); break;
    case kCmdAbout: CAboutDialog(this).exec(); break;
    case kCmdCalculator:
        // The calculator's help button opens that dialog's help topic.
        ShowCalculator(this)->SetHelp([this] { ShowHelpTopic(HelpTopicOfDialog(EHelpDialog::Calculator)); });
        break;
    case kCmdOptions: {
        // Settings that change the object mark the project modified.
        const CSettingsOutcome outcome = EditSettings(this, m_Profile, m_pDocument->GetObject(), m_Prompt);
        if (outcome.m_bObjectChanged) OnProjectChanged();
        // The seconds flag, the rounding and the direction-angle columns, as their own commands.
        if (outcome.m_bApplied) ShowNode(m_pContent->GetNodeKey());
        break;
    }
    case kCmdHelp: ShowHelpTopic(HelpPageOfNode(NodeKindOf(m_pContent->GetNodeKey()))); break;
    case kCmdHelpContents: ShowHelpTopic(kHelpContentsPage); break;
    case kCmdContextHelp: m_pContextHelp->Enter(); break;
    case kCmdFitObject:
        m_pMapView->FitObject();
        m_pContent->Scheme()->FitObject();
        break;
    case kCmdZoomTool: m_pContent->Scheme()->ChooseZoomTool(); break;
    case kCmdPanTool: m_pContent->Scheme()->ChoosePanTool(); break;
    // Reads the action's tick as it now stands, so the bars appear or vanish at once.
    case kCmdToolBar: ShowToolBarsOfNode(); break;
    case kCmdStatusBar: statusBar()->setVisible(Action(id)->isChecked()); break;
    case kCmdSecondsFormat: {
        // Any non-zero format becomes 0 and 0 becomes 1. This is a document setting, so the
        // project is marked modified.
        uint16_t& format = m_pDocument->GetObject().m_Settings.m_nAngleFormat;
        format = format != 0 ? 0 : 1;
        OnProjectChanged();
        ShowNode(m_pContent->GetNodeKey());  // cells and the angle editor take the new form
        break;
    }
    case kCmdAzimuthInput:
        // This is a profile setting, not a document setting, so the project is not marked
        // modified.
        m_Profile.WriteInt(profile::kAzimuthsEnabled, m_Profile.GetInt(profile::kAzimuthsEnabled) != 0 ? 0 : 1);
        ShowNode(m_pContent->GetNodeKey());  // the direction-angle columns come and go
        break;
    default:
        // Every command not listed above goes to the content view.
        m_pContent->RunCommand(id);
        break;
    }
    UpdateCommandStates();
}

// Finds the pane that has the focus, either directly or through a child. With none found, the tree
// gets the focus whatever the step.
void CMainFrame::FocusPane(int step) {
    QWidget* content = m_pContent->currentWidget();
    const std::array<QWidget*, 3> panes = {m_pTree, m_pMapView, content};
    int current = -1;
    for (int i = 0; i < 3; ++i) {
        if (panes[i] == QApplication::focusWidget() || panes[i]->isAncestorOf(QApplication::focusWidget())) current = i;
    }
    // Adding 3 keeps the value non-negative before %. From the content view (2) with +1: (2+1+3)%3
    // = 0, the tree. From the tree (0) with -1: (0-1+3)%3 = 2, the content view.
    const int next = current < 0 ? 0 : (current + step + 3) % 3;
    panes[next]->setFocus(Qt::OtherFocusReason);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Any URL list is accepted here; the drop checks what it carries.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first URL is used, and only when it is a local file; anything else is ignored.
    if (urls.isEmpty() || !urls.front().isLocalFile()) return;
    event->acceptProposedAction();
    // OpenProject still asks about unsaved changes first.
    OpenProject(urls.front().toLocalFile());
}
