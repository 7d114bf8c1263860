#pragma once
// CMainFrame: the program's main window. The tree and the scheme share the left column, the
// content view takes the right; the menus, tool bars and the dialog bar route every command to
// the document, the tree or the content view, and the enabling of each follows what the content
// view shows. Placement and splits are kept in the settings store between runs.

#include <QMainWindow>
#include <map>
#include <memory>
#include <vector>

#include "frame/RecentFiles.h"
#include "model/codes/CodeTables.h"
#include "ui/ports/QtPrompt.h"
#include "ui/ports/QtProgress.h"
#include "ui/ports/QtStatusNotices.h"
#include "ui/ports/QtTableChoices.h"

class QComboBox;
class QLabel;
class QMenu;
class QSplitter;
class QToolBar;
class CCombiView;
class CFramePrinting;
class CContextHelpMode;
class CFileDialogs;
class CHelpWindow;
class CLeftView;
class CProfile;
class CProjectDocument;
class CReportDlg;
class CSchemeWidget;
struct CNamelessRow;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CProfile& profile, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Start-up: the stored placement, then the project named (or, with none, the most recent
    // one). False when the project named could not be opened.
    bool Start(const QString& project);
    // Shows the window as the stored placement says (maximised or normal).
    void ShowPlaced();

    bool OpenProject(const QString& path);
    void NewProject();
    bool SaveProject();
    bool SaveProjectAs();
    void MergeProject();
    void ShowCharacteristics();
    // Selects the tree node of the key (as `tav-cli tree` prints it); false when there is none.
    bool SelectNode(uint32_t key);
    // Runs a command as its menu item or button does (when it is enabled).
    void RunCommand(int id);

    CProjectDocument& Document() { return *m_pDocument; }
    CLeftView* Tree() const { return m_pTree; }
    CCombiView* Content() const { return m_pContent; }
    CSchemeWidget* MapView() const { return m_pMapView; }
    QSplitter* ColumnSplitter() const { return m_pSplitH; }
    QSplitter* TreeSplitter() const { return m_pSplitV; }
    QAction* Action(int id) const;
    QToolBar* ToolBar(int id) const;
    CQtPrompt& Prompt() { return m_Prompt; }
    // The point-code tables the code columns offer (read from beside the program at start).
    CCodeTables& CodeTables() { return m_Codes; }
    // The dialog bar's format box (enabled while the table shown has record formats).
    QComboBox* FormatBox() const { return m_pFormatCombo; }
    const CRecentFiles& RecentFiles() const { return m_Recent; }
    void SetFileDialogs(std::unique_ptr<CFileDialogs> dialogs);
    // The report window the computations write their statements to.
    CReportDlg& ReportDialog() { return *m_pReportDlg; }
    // The printer and the print and export commands.
    CFramePrinting& Printing() { return *m_pPrinting; }
    // Whether the window carries the command out (the others are shown greyed).
    static bool Handles(int id);
    // Refreshes the enabling and ticks of every command.
    void UpdateCommandStates();
    // Writes the placement and the splits into the settings store.
    void SavePlacement();
    // The user's manual: the window shows a topic ("page.html" or "page.html#anchor").
    CHelpWindow& HelpWindow() { return *m_pHelp; }
    void ShowHelpTopic(const std::string& topic);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The rows of the open table that saving has to name (see NamelessRows.h).
    std::vector<CNamelessRow> ShownNamelessRows() const;
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    void CreateDialogBar();
    void CreateStatusBar();
    void CreatePanes();
    void RestorePlacement();
    void RebuildRecentMenu();
    void RememberFile(const std::string& path);
    // After new, open and merge: the tree built anew and the scheme shown.
    void RefreshViews();
    // Before the document's object is replaced: no view may draw or edit it meanwhile.
    void DetachViews();
    void ShowNode(uint32_t shownKey);
    void UpdateTitle();
    void UpdateDialogBar();
    // The tool bars of the node shown, while "Полоса Инструментов" is ticked.
    void ShowToolBarsOfNode();
    void OnProjectChanged();
    // The question before a modified project is closed; false when the user cancels.
    bool MaybeSaveModified();
    QString DocumentFolder() const;
    // F6 and Shift+F6: the keyboard focus to the next or previous pane (tree, scheme, content).
    void FocusPane(int step);
    void CreateHelp();
    // The topic of what a context help click at a global position points at.
    std::string HelpTopicAt(QWidget* widget, QPoint globalPosition) const;

    CProfile& m_Profile;
    CQtPrompt m_Prompt;
    CQtProgress m_Progress;
    CQtTableChoices m_TableChoices;
    std::unique_ptr<CQtStatusNotices> m_pNotices;
    CCodeTables m_Codes;
    std::unique_ptr<CFramePrinting> m_pPrinting;
    std::unique_ptr<CReportDlg> m_pReportDlg;
    std::unique_ptr<CProjectDocument> m_pDocument;
    std::unique_ptr<CFileDialogs> m_pFileDialogs;
    std::unique_ptr<CHelpWindow> m_pHelp;
    CContextHelpMode* m_pContextHelp = nullptr;
    CRecentFiles m_Recent;

    CLeftView* m_pTree = nullptr;
    CSchemeWidget* m_pMapView = nullptr;
    CCombiView* m_pContent = nullptr;
    QSplitter* m_pSplitH = nullptr;
    QSplitter* m_pSplitV = nullptr;
    QMenu* m_pRecentMenu = nullptr;
    QComboBox* m_pClassCombo = nullptr;
    QComboBox* m_pMeasureCombo = nullptr;
    QComboBox* m_pFormatCombo = nullptr;
    QLabel* m_pPositionPane = nullptr;
    QLabel* m_pGridPane = nullptr;
    std::map<int, QAction*> m_Actions;
    std::map<int, QToolBar*> m_ToolBars;
};
