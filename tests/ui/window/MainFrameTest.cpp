// The main window driven as a user drives it: start-up placement, the tree's selection rules,
// which commands each node enables, and the document commands through the file dialogs with
// the answers given in advance.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "document/ProjectDocument.h"
#include "frame/FrameCommands.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "outline/NodeKinds.h"
#include "ui/window/CombiView.h"
#include "ui/window/LeftView.h"
#include "ui/window/MainFrame.h"
#include "ui/dialogs/ChecklistDialog.h"
#include "ui/report/ReportDlg.h"
#include "ui/report/ReportView.h"
#include "ui/scheme/SchemeWidget.h"
#include "ui/table/TableBox.h"
#include "FrameFixture.h"

namespace {

using MainFrameTest = FrameFixture;

}  // namespace

// A start with an empty recent file path opens a new project, and ShowPlaced then lays the window
// out from a fresh in-memory profile. So the splitter sizes and the unmaximised window checked
// below are what the window does when nothing was saved before.
TEST_F(MainFrameTest, AFirstStartUsesTheDefaultSplitsAndIsNotMaximised) {
    ASSERT_TRUE(m_Frame.Start(QString()));  // no recent file: a new project
    m_Frame.ShowPlaced();
    EXPECT_FALSE(m_Frame.isMaximized());
    // Only the first pane of each splitter is checked. QList::value(0) gives 0 rather than failing
    // when a splitter has no panes, so a missing pane shows up as a wrong size.
    EXPECT_EQ(m_Frame.ColumnSplitter()->sizes().value(0), 200);
    EXPECT_EQ(m_Frame.TreeSplitter()->sizes().value(0), 260);
    EXPECT_EQ(m_Frame.Content()->GetNodeKey(), uint32_t{kNodeScheme});

    // The column split is changed just before close() so the stored "Split H" of 240 proves the
    // current layout is written, not the default 200. A non-zero "Wnd Width" shows the size went
    // into the profile too.
    m_Frame.ColumnSplitter()->setSizes({240, 700});
    m_Frame.close();
    EXPECT_EQ(m_Profile.GetInt("Split H"), 240);
    EXPECT_EQ(m_Profile.GetInt("Wnd State"), 0);
    EXPECT_NE(m_Profile.GetInt("Wnd Width"), 0);
}

TEST_F(MainFrameTest, ATaskShowsItsStationsAndTheSurveysShowThePolarSurvey) {
    ASSERT_TRUE(m_Frame.OpenProject(kDemo));
    // The title is the file name, Qt's "[*]" placeholder for the modified mark, then the
    // application name.
    EXPECT_EQ(m_Frame.windowTitle(), QStringLiteral("demo.tvb[*] - TAV"));
    ASSERT_TRUE(m_Frame.SelectNode(kDemoTask));
    // Selecting the task node shows another node: the task's station list, keyed with task 1. In
    // the same way the surveys group shows the polar survey, which has a table.
    EXPECT_EQ(m_Frame.Content()->GetNodeKey(), MakeNodeKey(kNodePlanStations, 0, 1));
    ASSERT_TRUE(m_Frame.SelectNode(kNodeSurveys));
    EXPECT_EQ(m_Frame.Content()->GetNodeKey(), uint32_t{kNodePolarSurvey});
    ASSERT_NE(m_Frame.Content()->GetTable(), nullptr);

    // A click on an item of the tree widget selects it as the keyboard does.
    QTreeWidgetItem* catalog = m_Frame.Tree()->ItemOf(kNodePointCatalog);
    // visualItemRect is in viewport coordinates, so the click goes to the viewport rather than to
    // the tree widget.
    const QRect rect = m_Frame.Tree()->visualItemRect(catalog);
    QTest::mouseClick(m_Frame.Tree()->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(m_Frame.Content()->GetNodeKey(), uint32_t{kNodePointCatalog});
    m_Frame.RunCommand(kCmdGoUp);  // a group without a parent stays selected
    EXPECT_EQ(m_Frame.Content()->GetNodeKey(), uint32_t{kNodePointCatalog});
    // Going up from a station lands on the same station-list key that the task showed above, not
    // on the task node.
    m_Frame.SelectNode(kDemoStation);
    m_Frame.RunCommand(kCmdGoUp);
    EXPECT_EQ(m_Frame.Content()->GetNodeKey(), MakeNodeKey(kNodePlanStations, 0, 1));
}

TEST_F(MainFrameTest, CommandsAndToolBarsFollowTheNodeShown) {
    ASSERT_TRUE(m_Frame.OpenProject(kDemo));
    m_Frame.show();
    // Just after opening, the scheme is shown. So the zoom tool is on while the station-only
    // azimuth input is off.
    EXPECT_TRUE(m_Frame.Action(kCmdZoomTool)->isEnabled());
    EXPECT_FALSE(m_Frame.Action(kCmdAzimuthInput)->isEnabled());
    EXPECT_FALSE(m_Frame.ToolBar(443)->isVisible());
    EXPECT_FALSE(m_Frame.Action(kCmdUndo)->isEnabled());  // not carried out yet: greyed
    // Save stays available even though the freshly opened document has not been changed.
    EXPECT_TRUE(m_Frame.Action(kCmdSave)->isEnabled());

    m_Frame.SelectNode(kDemoStation);
    constexpr int kAzimuthGroup = 4;
    // Sub -1 addresses the whole column group. It stays hidden until the azimuth input command
    // turns it on.
    EXPECT_FALSE(m_Frame.Content()->GetTable()->GetColumn(kAzimuthGroup, -1)->Options().m_bVisible);
    EXPECT_FALSE(m_Frame.Action(kCmdZoomTool)->isEnabled());
    EXPECT_TRUE(m_Frame.Action(kCmdAzimuthInput)->isEnabled());
    EXPECT_TRUE(m_Frame.ToolBar(443)->isVisible());
    EXPECT_FALSE(m_Frame.ToolBar(445)->isVisible());
    EXPECT_TRUE(m_Frame.ToolBar(500)->isVisible());

    m_Frame.RunCommand(kCmdAzimuthInput);
    // The azimuth switch lands in the profile, not in the document. The open table shows the group
    // at once, without the node being selected again.
    EXPECT_EQ(m_Profile.GetInt("DU Enabled"), 1);
    EXPECT_TRUE(m_Frame.Action(kCmdAzimuthInput)->isChecked());
    EXPECT_TRUE(m_Frame.Content()->GetTable()->GetColumn(kAzimuthGroup, -1)->Options().m_bVisible);

    // The old format is read first so the test holds whichever value the demo has. Toggling from 0
    // must leave the action checked, from any other value unchecked. The change also marks the
    // window modified, since the format belongs to the project.
    const uint16_t format = m_Frame.Document().GetObject().m_Settings.m_nAngleFormat;
    m_Frame.RunCommand(kCmdSecondsFormat);
    EXPECT_NE(m_Frame.Document().GetObject().m_Settings.m_nAngleFormat, format);
    EXPECT_EQ(m_Frame.Action(kCmdSecondsFormat)->isChecked(), format == 0);
    EXPECT_TRUE(m_Frame.isWindowModified());
}

TEST_F(MainFrameTest, ADamagedFileIsRefusedAndTheOpenProjectStays) {
    ASSERT_TRUE(m_Frame.OpenProject(kDemo));
    m_Frame.SelectNode(kDemoStation);
    QTemporaryDir folder;
    const QString damaged = folder.filePath(QStringLiteral("broken.tvb"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is given content that is not a project, so opening it must fail.
    file.write("not a project\n\x01\x02");
    file.close();

    // A refusal leaves everything as it was. There is one prompt naming the path, the demo's 7
    // points are still loaded, the same station is shown with its table, and the demo still heads
    // the recent files.
    EXPECT_FALSE(m_Frame.OpenProject(damaged));
    ASSERT_EQ(m_Messages.size(), 1u);
    EXPECT_EQ(m_Messages[0], "Файл " + damaged.toStdString() + " поврежден!");
    EXPECT_EQ(m_Frame.Document().GetObject().m_Points.GetCount(), 7u);
    EXPECT_EQ(m_Frame.Content()->GetNodeKey(), kDemoStation);
    ASSERT_NE(m_Frame.Content()->GetTable(), nullptr);
    // The recent list holds absolute paths, so the demo path is made absolute before the
    // comparison.
    EXPECT_EQ(m_Frame.RecentFiles().GetFiles().front(), QDir(kDemo).absolutePath().toStdString());
}

TEST_F(MainFrameTest, SaveAsThenMergeThroughTheDialogs) {
    ASSERT_TRUE(m_Frame.OpenProject(kDemo));
    QTemporaryDir folder;
    m_pDialogs->m_strSave = folder.filePath(QStringLiteral("copy.tvb"));
    // Save As takes its path from m_strSave in the answering dialogs, and the title follows the
    // new file name.
    m_Frame.RunCommand(kCmdSaveAs);
    EXPECT_TRUE(QFile::exists(m_pDialogs->m_strSave));
    EXPECT_EQ(m_Frame.windowTitle(), QStringLiteral("copy.tvb[*] - TAV"));

    m_Frame.RunCommand(kCmdNew);
    EXPECT_EQ(m_Frame.Document().GetObject().m_Points.GetCount(), 0u);
    // The merge takes the ticked groups: only the catalogue here.
    AnswerNextDialog<CChecklistDialog>([](CChecklistDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Выбор добавляемых групп"));
        // Starting at 1 keeps only the first group ticked. The counts below show that this group
        // is the catalogue: 7 points arrive and no tasks.
        for (int i = 1; i < dialog.View()->topLevelItemCount(); ++i)
            dialog.View()->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        dialog.accept();
    });
    m_pDialogs->m_strMerge = m_pDialogs->m_strSave;
    m_Frame.RunCommand(kCmdMerge);
    EXPECT_EQ(m_Frame.Document().GetObject().m_Points.GetCount(), 7u);
    EXPECT_EQ(m_Frame.Document().GetObject().m_PlanTasks.GetCount(), 0u);
    EXPECT_NE(m_Frame.Tree()->ItemOf(kNodePointCatalog), nullptr);
}

// The tree is built anew after a merge: the nodes the user had opened stay open.
TEST_F(MainFrameTest, AMergeKeepsTheOpenedNodesOpen) {
    ASSERT_TRUE(m_Frame.OpenProject(kDemo));
    // The task key is taken from the tasks group's first child through KeyOf, so the test does not
    // depend on how task keys are built.
    const uint32_t task = CLeftView::KeyOf(m_Frame.Tree()->ItemOf(kNodePlanTasks)->child(0));
    for (const uint32_t key : {static_cast<uint32_t>(kNodePlanTasks), task}) m_Frame.Tree()->ItemOf(key)->setExpanded(true);
    // Accepting as presented merges the demo into itself, and the tree is rebuilt from the merged
    // document.
    AnswerNextDialog<CChecklistDialog>([](CChecklistDialog& dialog) { dialog.accept(); });
    m_pDialogs->m_strMerge = kDemo;
    m_Frame.RunCommand(kCmdMerge);
    EXPECT_TRUE(m_Frame.Tree()->ItemOf(kNodePlanTasks)->isExpanded());
    EXPECT_TRUE(m_Frame.Tree()->ItemOf(task)->isExpanded());
}

TEST_F(MainFrameTest, AModifiedProjectAsksBeforeItIsClosed) {
    ASSERT_TRUE(m_Frame.OpenProject(kDemo));
    // The flag is set by hand so that New has to ask. Cancel stops New, and the same Cancel makes
    // close() refuse as well.
    m_Frame.Document().SetModifiedFlag(true);
    m_eAnswer = EPromptAnswer::Cancel;
    m_Frame.RunCommand(kCmdNew);
    ASSERT_EQ(m_Messages.size(), 1u);
    EXPECT_EQ(m_Messages[0], "Сохранить изменения в документе demo.tvb?");
    EXPECT_EQ(m_Frame.Document().GetObject().m_Points.GetCount(), 7u);  // cancelled: nothing closed
    EXPECT_FALSE(m_Frame.close());

    // With No the changes are dropped unsaved and New empties the catalogue.
    m_eAnswer = EPromptAnswer::No;
    m_Frame.RunCommand(kCmdNew);
    EXPECT_EQ(m_Frame.Document().GetObject().m_Points.GetCount(), 0u);
}

TEST_F(MainFrameTest, TheTreeFollowsTheTablesWithoutBeingBuiltAgain) {
    ASSERT_TRUE(m_Frame.OpenProject(kDemo));
    CLeftView& tree = *m_Frame.Tree();
    QTreeWidgetItem* stations = tree.ItemOf(MakeNodeKey(kNodePlanStations, 0, 1));
    ASSERT_NE(stations, nullptr);
    // The child count is taken first so that the index of an element added without a position, at
    // the end, is known.
    const int before = stations->childCount();
    QTreeWidgetItem* catalog = tree.ItemOf(kNodePointCatalog);

    tree.OnOutlineChange({kNodePlanStation, 9, 1, EOutlineChange::Added, "T9"});
    EXPECT_EQ(stations->childCount(), before + 1);
    EXPECT_EQ(stations->child(before)->text(0), QStringLiteral("T9"));
    tree.OnOutlineChange({kNodePlanStation, 9, 1, EOutlineChange::Changed, "T10"});
    EXPECT_EQ(stations->child(before)->text(0), QStringLiteral("T10"));
    // An element goes where its table put it; a moved one follows, the selection stays on it.
    tree.OnOutlineChange({kNodePlanStation, 8, 1, EOutlineChange::Added, "T8", 0});
    EXPECT_EQ(stations->child(0)->text(0), QStringLiteral("T8"));
    ASSERT_TRUE(tree.SelectKey(kDemoStation));
    // Moving element 1 to position 3 carries the selected demo station there, and the selection
    // stays on it.
    tree.OnOutlineChange({kNodePlanStation, 1, 1, EOutlineChange::Moved, "", 3});
    EXPECT_EQ(stations->child(3), tree.ItemOf(kDemoStation));
    EXPECT_EQ(tree.SelectedKey(), kDemoStation);
    // Deleting the task takes its station items with it. The catalogue item keeps the same
    // pointer, which shows the tree was edited rather than rebuilt.
    tree.OnOutlineChange({kNodePlanTask, 1, 0, EOutlineChange::Deleted, ""});
    EXPECT_EQ(tree.ItemOf(kDemoTask), nullptr);
    EXPECT_EQ(tree.ItemOf(kDemoStation), nullptr);
    EXPECT_EQ(tree.ItemOf(kNodePointCatalog), catalog);  // the rest is the same tree
}

TEST_F(MainFrameTest, AComputationWritesItsStatementsIntoTheReportWindow) {
    ASSERT_TRUE(m_Frame.OpenProject(kDemo));
    m_eAnswer = EPromptAnswer::Yes;  // "Продолжить расчет?"
    ASSERT_TRUE(m_Frame.SelectNode(kNodeHeightTasks));
    // Row 0 of the height tasks is selected so the adjustment has a task to work on. Command
    // states are refreshed before the enabled check so they reflect that selection.
    m_Frame.Content()->GetTable()->SelectOnly(0);
    m_Frame.UpdateCommandStates();
    ASSERT_TRUE(m_Frame.Action(kCmdHeightAdjust)->isEnabled());
    m_Frame.RunCommand(kCmdHeightAdjust);
    const std::vector<std::string>& lines = m_Frame.ReportDialog().View().Lines();
    ASSERT_FALSE(lines.empty());
    // The report starts with the object heading from the demo file, and the report window is
    // shown.
    EXPECT_EQ(lines.front(), "Объект: Учебный участок «Заречье»");
    EXPECT_TRUE(m_Frame.ReportDialog().isVisible());
    EXPECT_TRUE(m_Frame.isWindowModified());  // the adjusted heights are in the catalogue
}

TEST_F(MainFrameTest, F6WalksTheFocusThroughThePanes) {
    ASSERT_TRUE(m_Frame.OpenProject(kDemo));
    m_Frame.show();
    // The frame is made active so that QApplication::focusWidget reports the focus inside it. F6
    // moves on from the tree to the map view, and Shift+F6 comes back.
    QApplication::setActiveWindow(&m_Frame);
    m_Frame.Tree()->setFocus();
    QTest::keyClick(&m_Frame, Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(m_Frame.MapView()));
    QTest::keyClick(&m_Frame, Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(m_Frame.Tree()));
}

TEST_F(MainFrameTest, CopyFromTheEditMenuTakesTheCurrentCellOfTheTable) {
    ASSERT_TRUE(m_Frame.OpenProject(kDemo));
    m_Frame.UpdateCommandStates();
    // Copy is refreshed per node: it is off on the scheme and on once a table is shown.
    EXPECT_FALSE(m_Frame.Action(kCmdCopy)->isEnabled());  // the scheme has no cell
    ASSERT_TRUE(m_Frame.SelectNode(kNodePointCatalog));
    m_Frame.UpdateCommandStates();
    ASSERT_TRUE(m_Frame.Action(kCmdCopy)->isEnabled());
    // The clipboard is cleared first so that leftover text cannot match. The non-empty check rules
    // out both sides being empty.
    QApplication::clipboard()->clear();
    m_Frame.Action(kCmdCopy)->trigger();
    const CGridSheet& sheet = *m_Frame.Content()->TableBox()->GetSheet();
    const CGridCell& current = sheet.GetCurrent();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), sheet.GetText(current.m_nRow, current.m_nColumn, current.m_nSub));
    EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
}

// A button's hint is shown while the pointer is on it; once it is pressed the bar is free for
// what the command has to say.
TEST_F(MainFrameTest, AButtonsHintLeavesTheStatusBarWhenItIsPressed) {
    QAction* fit = m_Frame.Action(kCmdFitObject);
    // The button is the tool button the tool bar made for the action.
    QWidget* button = m_Frame.ToolBar(128)->widgetForAction(fit);
    ASSERT_NE(button, nullptr);
    // The hint is put on the bar by hand, as hovering would. The click must then leave the bar
    // empty.
    m_Frame.statusBar()->showMessage(fit->statusTip());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(m_Frame.statusBar()->currentMessage().isEmpty()) << m_Frame.statusBar()->currentMessage().toStdString();
}
