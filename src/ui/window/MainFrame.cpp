/*
 * Builds the main window and connects its parts. The constructor creates one QAction per command
 * id from the frame command table, then the menus, tool bars, dialog bar, status bar, panes and
 * help, in that order. Each action clears the status message and calls RunCommand with its id. The
 * tree's selection drives ShowNode, and the content view's signals drive OnProjectChanged and the
 * command enabling. Closing asks to save the modified document before the placement and the
 * recent-file list are written to the profile.
 */
#include "ui/window/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "document/ProjectDocument.h"
#include "frame/FrameCommands.h"
#include "frame/HeightTaskBar.h"
#include "frame/WindowPlacement.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "outline/TreeOutline.h"
#include "ui/window/CombiView.h"
#include "ui/dialogs/FileDialogs.h"
#include "ui/help/HelpWindow.h"
#include "ui/window/LeftView.h"
#include "ui/ports/QtText.h"
#include "ui/window/ToolIcons.h"
#include "ui/print/FramePrinting.h"
#include "ui/report/ReportDlg.h"
#include "ui/scheme/SchemeWidget.h"
#include "ui/table/TableBox.h"

namespace {

// The accelerators beyond those shown in the menus.
const std::pair<int, const char*> kExtraShortcuts[] = {
    {kCmdUndo, "Alt+Backspace"}, {kCmdCut, "Shift+Delete"}, {kCmdHelp, "F1"},
    {kCmdContextHelp, "Shift+F1"}, {kCmdCopyText, "Ctrl+Insert"}, {kCmdPaste, "Shift+Insert"},
};

// SP_CustomBase marks "no standard icon"; for those ids CreateActions takes the icon from
// ToolIcon.
QStyle::StandardPixmap IconOf(int id) {
    switch (id) {
    case kCmdNew: return QStyle::SP_FileIcon;
    case kCmdOpen: return QStyle::SP_DialogOpenButton;
    case kCmdSave: return QStyle::SP_DialogSaveButton;
    case kCmdGoUp: return QStyle::SP_ArrowUp;
    case kCmdAbout: return QStyle::SP_MessageBoxInformation;
    case kCmdContextHelp: return QStyle::SP_TitleBarContextHelpButton;
    default: return QStyle::SP_CustomBase;
    }
}

}  // namespace

CMainFrame::CMainFrame(CProfile& profile, QWidget* parent)
    : QMainWindow(parent),
      m_Profile(profile),
      m_Prompt(this),
      m_Progress(this),
      m_TableChoices(this),
      m_pPrinting(std::make_unique<CFramePrinting>(m_Prompt, this)),
      m_pReportDlg(std::make_unique<CReportDlg>(m_Prompt)),
      m_pDocument(std::make_unique<CProjectDocument>(profile, m_Prompt)),
      m_pFileDialogs(std::make_unique<CFileDialogs>()) {
    setAcceptDrops(true);
    m_Recent.Load(m_Profile);
    // The code tables come from the first fitting folder among candidates built from the
    // application's directory.
    m_Codes.Load(FindCodeFolder(CodeFolderCandidates(FromQt(QCoreApplication::applicationDirPath()))));
    // The order matters. Menus and tool bars look actions up by id, so actions come first. The
    // status bar makes m_pNotices, which CreatePanes passes to the content view. RestorePlacement
    // sizes the splitters that CreatePanes makes.
    CreateActions();
    CreateMenus();
    CreateToolBars();
    CreateDialogBar();
    CreateStatusBar();
    CreatePanes();
    CreateHelp();
    RestorePlacement();
    UpdateTitle();
}

CMainFrame::~CMainFrame() {
    // The views refer to the document's object: let go of it first.
    DetachViews();
}

// Gives null for an id that has no action.
QAction* CMainFrame::Action(int id) const {
    const auto found = m_Actions.find(id);
    return found == m_Actions.end() ? nullptr : found->second;
}

QToolBar* CMainFrame::ToolBar(int id) const {
    const auto found = m_ToolBars.find(id);
    return found == m_ToolBars.end() ? nullptr : found->second;
}

void CMainFrame::SetFileDialogs(std::unique_ptr<CFileDialogs> dialogs) { m_pFileDialogs = std::move(dialogs); }

void CMainFrame::CreateActions() {
    // Each id here needs an entry in the frame command table, because its texts are used without a
    // check.
    const int ids[] = {kCmdNew, kCmdOpen, kCmdSave, kCmdSaveAs, kCmdCharacteristics, kCmdMerge, kCmdPrint,
                       kCmdPrintPreview, kCmdPrintSetup, kCmdExit, kCmdUndo, kCmdCut, kCmdCopy, kCmdPasteRows,
                       kCmdCopyText, kCmdPaste, kCmdToolBar, kCmdStatusBar, kCmdOptions, kCmdCalculator,
                       kCmdHelpContents, kCmdHelp, kCmdContextHelp, kCmdAbout, kCmdFitObject, kCmdZoomTool,
                       kCmdPanTool, kCmdGoUp, kCmdUndoPage, kCmdShowChanges, kCmdJournalLayout,
                       kCmdCatalogImport, kCmdCatalogExport, kCmdPlanImport, kCmdPlanExport, kCmdPlanCalculate,
                       kCmdCalculateInsertion, kCmdPlanAdjust, kCmdAdjustRecursively, kCmdSearchErrors,
                       kCmdHeightCalculate, kCmdHeightAdjust, kCmdSurveyExport, kCmdPerpExport, kCmdSurveyReport,
                       kCmdPerpReport, kCmdAddOrientation, kCmdRoute, kCmdStakeOut, kCmdProjectImport,
                       kCmdProjectExport, kCmdSecondsFormat, kCmdAzimuthInput, kCmdNextPane, kCmdPreviousPane,
                       kCmdExportScheme};
    for (const int id : ids) {
        const CFrameCommandText* text = FindFrameCommand(id);
        const QString menuText = ToQt(text->m_szMenuText);
        // The menu text is split at the tab. For "&Открыть\tCtrl+O" the action gets the label
        // "&Открыть" and the shortcut "Ctrl+O"; text with no tab gives no shortcut.
        auto* action = new QAction(menuText.section(QLatin1Char('\t'), 0, 0), this);
        const QString shortcut = menuText.section(QLatin1Char('\t'), 1);
        if (!shortcut.isEmpty()) action->setShortcut(QKeySequence(shortcut));
        action->setToolTip(ToQt(text->m_szToolTip));
        action->setStatusTip(ToQt(text->m_szPrompt));
        if (const QStyle::StandardPixmap icon = IconOf(id); icon != QStyle::SP_CustomBase)
            action->setIcon(style()->standardIcon(icon));
        else
            action->setIcon(ToolIcon(id));
        connect(action, &QAction::triggered, this, [this, id] {
            // The hint of the button pressed has done its work: the bar is free for what the
            // command has to say.
            statusBar()->clearMessage();
            RunCommand(id);
        });
        m_Actions[id] = action;
        addAction(action);  // its shortcut works wherever the focus is
    }
    // The extra keys are added after the one from the menu text, which may be empty. Each id in
    // kExtraShortcuts must be among the actions created above.
    for (const auto& [id, keys] : kExtraShortcuts) {
        QAction* action = Action(id);
        action->setShortcuts({action->shortcut(), QKeySequence(QString::fromLatin1(keys))});
    }
    for (const int id : {kCmdSecondsFormat, kCmdAzimuthInput, kCmdJournalLayout, kCmdZoomTool, kCmdPanTool,
                         kCmdToolBar, kCmdStatusBar})
        Action(id)->setCheckable(true);
    // The tool bars and the status bar start visible, so their toggles start checked.
    Action(kCmdToolBar)->setChecked(true);
    Action(kCmdStatusBar)->setChecked(true);
}

void CMainFrame::CreateMenus() {
    // An id of 0 in the list stands for a separator.
    const auto add = [this](QMenu* menu, std::initializer_list<int> ids) {
        for (const int id : ids) {
            if (id == 0) menu->addSeparator();
            else menu->addAction(Action(id));
        }
    };
    QMenu* file = menuBar()->addMenu(QString::fromUtf8("&Файл"));
    add(file, {kCmdNew, kCmdOpen, kCmdSave, kCmdSaveAs, kCmdCharacteristics, 0, kCmdMerge, kCmdExportScheme, 0,
               kCmdPrint, kCmdPrintPreview, kCmdPrintSetup, 0});
    // The submenu must exist before RebuildRecentMenu fills it.
    m_pRecentMenu = file->addMenu(QString::fromUtf8("Последние файлы"));
    file->addSeparator();
    file->addAction(Action(kCmdExit));
    RebuildRecentMenu();
    add(menuBar()->addMenu(QString::fromUtf8("&Редактировать")), {kCmdUndo, 0, kCmdCut, kCmdCopy, kCmdPasteRows});
    add(menuBar()->addMenu(QString::fromUtf8("&Показать")), {kCmdToolBar, kCmdStatusBar, kCmdOptions});
    add(menuBar()->addMenu(QString::fromUtf8("&Инструменты")), {kCmdCalculator});
    add(menuBar()->addMenu(QString::fromUtf8("П&омощь")), {kCmdHelpContents, 0, kCmdAbout});
}

void CMainFrame::CreateToolBars() {
    for (const CFrameToolBar& bar : FrameToolBars()) {
        // The bar's title is its id as a number; its object name "ToolBar" plus the id keeps the
        // bars apart.
        QToolBar* toolBar = addToolBar(QString::number(bar.m_nId));
        toolBar->setObjectName(QStringLiteral("ToolBar%1").arg(bar.m_nId));
        toolBar->setMovable(false);
        toolBar->setIconSize(QSize(16, 16));
        // Buttons with a picture show it, the others their text.
        toolBar->setToolButtonStyle(bar.m_nId == 128 ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
        for (const int id : bar.m_Buttons) {
            if (id == 0) toolBar->addSeparator();
            else toolBar->addAction(Action(id));
        }
        m_ToolBars[bar.m_nId] = toolBar;
    }
    // The main bar and the angle-format bar take the first row; the node's own bar and the
    // dialog bar the second: one row cannot hold them all on a 1280-pixel screen.
    addToolBar(Qt::TopToolBarArea, m_ToolBars.at(500));
    addToolBarBreak();
    for (const int id : {441, 443, 445, 447, 449}) addToolBar(Qt::TopToolBarArea, m_ToolBars.at(id));
}

void CMainFrame::CreateDialogBar() {
    QToolBar* bar = addToolBar(QString::fromUtf8("Высотные сети"));
    bar->setObjectName(QStringLiteral("DialogBar"));
    bar->setMovable(false);
    // Each combo box follows a label whose text ends in a space; the lambda returns the box so its
    // caller can keep it.
    const auto addCombo = [bar](const char* label, const std::vector<std::string>& items) {
        bar->addWidget(new QLabel(QString::fromUtf8(label) + QLatin1Char(' '), bar));
        auto* combo = new QComboBox(bar);
        for (const std::string& item : items) combo->addItem(ToQt(item));
        bar->addWidget(combo);
        return combo;
    };
    m_pClassCombo = addCombo("Класс:", HeightClassNames());
    bar->addSeparator();
    m_pMeasureCombo = addCombo("Размерность:", SectionMeasureNames());
    bar->addSeparator();
    // The record format of the polar station shown: the readings typed next are entered in it.
    m_pFormatCombo = addCombo("Формат:", {});
    // The minimum contents length keeps the box wide enough even while it has no items.
    m_pFormatCombo->setMinimumContentsLength(11);
    m_pFormatCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // QComboBox::activated fires only on the user's choice, so filling or setting the box from
    // code changes nothing here.
    connect(m_pFormatCombo, &QComboBox::activated, this, [this](int index) {
        // The project counts as changed only when the table accepts the format.
        if (CNodeTable* table = m_pContent->GetTable(); table && table->SetRecordFormat(index)) OnProjectChanged();
    });
    connect(m_pClassCombo, &QComboBox::activated, this, [this](int index) {
        // The class is chosen for the object's height tasks; nothing is marked changed when
        // ChooseClass refuses.
        if (ChooseClass(m_pDocument->GetObject().m_HeightTasks, index)) OnProjectChanged();
    });
    connect(m_pMeasureCombo, &QComboBox::activated, this, [this](int index) {
        if (!ChooseMeasure(m_pDocument->GetObject().m_HeightTasks, index)) return;
        OnProjectChanged();
        ShowNode(m_pContent->GetNodeKey());  // the third column is captioned by the measure
    });
}

void CMainFrame::CreateStatusBar() {
    // Permanent widgets sit at the right of the status bar and are not hidden by temporary
    // messages.
    m_pPositionPane = new QLabel(this);
    m_pGridPane = new QLabel(this);
    m_pPositionPane->setMinimumWidth(180);
    m_pGridPane->setMinimumWidth(140);
    statusBar()->addPermanentWidget(m_pPositionPane);
    statusBar()->addPermanentWidget(m_pGridPane);
    m_pNotices = std::make_unique<CQtStatusNotices>(statusBar());
}

void CMainFrame::CreatePanes() {
    m_pTree = new CLeftView(this);
    m_pMapView = new CSchemeWidget(true, this);
    // The ports hold pointers to the frame's own members, which live as long as the frame.
    CContentPorts ports;
    ports.m_pProfile = &m_Profile;
    ports.m_pPrompt = &m_Prompt;
    ports.m_pReport = &m_pReportDlg->Sink();
    ports.m_pChoices = &m_TableChoices;
    ports.m_pCodes = &m_Codes;
    // The tree receives the tables' outline changes through its COutlineSink side.
    ports.m_pOutline = m_pTree;
    ports.m_pProgress = &m_Progress;
    ports.m_pNotices = m_pNotices.get();
    m_pContent = new CCombiView(ports, this);
    // Both scheme widgets, the map and the content view's scheme, write into the same two status
    // panes.
    for (CSchemeWidget* scheme : {m_pMapView, m_pContent->Scheme()}) {
        connect(scheme, &CSchemeWidget::StatusChanged, this, [this](const QString& position, const QString& step) {
            m_pPositionPane->setText(position);
            m_pGridPane->setText(step);
        });
    }

    m_pSplitV = new QSplitter(Qt::Vertical);
    m_pSplitV->addWidget(m_pTree);
    m_pSplitV->addWidget(m_pMapView);
    m_pSplitH = new QSplitter(Qt::Horizontal);
    m_pSplitH->addWidget(m_pSplitV);
    m_pSplitH->addWidget(m_pContent);
    // Extra width goes to the content pane and extra height to the map below the tree.
    m_pSplitH->setStretchFactor(1, 1);
    m_pSplitV->setStretchFactor(1, 1);
    setCentralWidget(m_pSplitH);

    connect(m_pTree, &CLeftView::NodeSelected, this, &CMainFrame::ShowNode);
    connect(m_pTree, &CLeftView::NodeChosen, this, [this] {
        // Focus moves to the table only when a table is shown; the scheme keeps the focus where it
        // is.
        if (!m_pContent->IsSchemeMode()) m_pContent->TableBox()->setFocus(Qt::OtherFocusReason);
    });
    connect(m_pContent, &CCombiView::ProjectChanged, this, &CMainFrame::OnProjectChanged);
    connect(m_pContent, &CCombiView::TableSelectionChanged, this, &CMainFrame::UpdateCommandStates);
    // Queued: the node shown next replaces the model whose box is still handling the click.
    connect(
        m_pContent, &CCombiView::RowNodeRequested, this,
        [this](qint64 recordId) {
            // A key of 0 means the row has no node, and nothing is selected.
            if (const uint32_t key = RowNodeKey(m_pTree->Outline(), m_pContent->GetNodeKey(), recordId)) SelectNode(key);
        },
        Qt::QueuedConnection);
}

void CMainFrame::RestorePlacement() {
    const CWindowPlacement placement = LoadWindowPlacement(m_Profile);
    if (placement.HasRectangle()) setGeometry(placement.m_nLeft, placement.m_nTop, placement.m_nWidth, placement.m_nHeight);
    else resize(1024, 720);
    // The second part gets the rest of the width, at least 1: a width of 1024 and a saved split of
    // 250 give sizes 250 and 774.
    m_pSplitH->setSizes({placement.m_nSplitH, std::max(width() - placement.m_nSplitH, 1)});
    m_pSplitV->setSizes({placement.m_nSplitV, std::max(height() - placement.m_nSplitV, 1)});
}

void CMainFrame::ShowPlaced() {
    if (LoadWindowPlacement(m_Profile).m_bMaximized) showMaximized();
    else show();
}

void CMainFrame::SavePlacement() {
    CWindowPlacement placement;
    placement.m_bMaximized = isMaximized();
    // While maximized, normalGeometry holds the restored rectangle; when it is invalid the current
    // geometry is used instead.
    const QRect rect = normalGeometry().isValid() ? normalGeometry() : geometry();
    placement.m_nLeft = rect.left();
    placement.m_nTop = rect.top();
    placement.m_nWidth = rect.width();
    placement.m_nHeight = rect.height();
    // value(0) gives 0 when the splitter reports no sizes.
    placement.m_nSplitH = m_pSplitH->sizes().value(0);
    placement.m_nSplitV = m_pSplitV->sizes().value(0);
    SaveWindowPlacement(m_Profile, placement, isMinimized());
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // When the user cancels, the window stays open and nothing is saved.
    if (!MaybeSaveModified()) {
        event->ignore();
        return;
    }
    SavePlacement();
    m_Recent.Save(m_Profile);
    m_pReportDlg->hide();
    event->accept();
}

void CMainFrame::UpdateTitle() {
    const std::string& title = m_pDocument->GetTitle();
    // "[*]" is where Qt shows the modified mark once setWindowModified(true) is set; a document
    // with no title shows "Без имени".
    setWindowTitle(ToQt(title.empty() ? std::string("Без имени") : title) + QStringLiteral("[*] - TAV"));
    setWindowModified(m_pDocument->IsModified());
}
