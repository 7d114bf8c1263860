// The questions of the table commands in the window, answered by keys and clicks: the route's
// tick list starting from the selected points, the number of stake-out stations, the tick list
// of points to bring into the design catalogue, the planar task file chosen in the file dialog,
// and the record format of a polar station chosen in the format box.
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "document/PlanTaskFile.h"
#include "document/ProjectDocument.h"
#include "frame/FrameCommands.h"
#include "model/SurveyObject.h"
#include "outline/NodeKinds.h"
#include "survey/PolarSurvey.h"
#include "ui/dialogs/ChecklistDialog.h"
#include "ui/dialogs/NumberDialog.h"
#include "ui/window/CombiView.h"
#include "ui/window/LeftView.h"
#include "FrameFixture.h"

namespace {

// Fixture for the table commands: each test starts with the demo project open in a shown window of
// fixed size, and answers the command's dialog through AnswerNextDialog before running the
// command.
class TableChoicesTest : public FrameFixture {
protected:
    void SetUp() override {
        // ASSERT_TRUE in SetUp ends the test before its body runs when the project fails to open.
        ASSERT_TRUE(m_Frame.OpenProject(kDemo));
        m_Frame.resize(1280, 800);
        m_Frame.show();
    }
    CSurveyObject& Object() { return m_Frame.Document().GetObject(); }
    CNodeTable& Table() { return *m_Frame.Content()->GetTable(); }
    // Linear search of column 0 that returns the first row whose text matches, or -1 if none does,
    // so a duplicate name always gives its upper row.
    int RowOf(const std::string& name) {
        for (int row = 0; row < Table().GetRowCount(); ++row)
            if (Table().GetText(row, 0) == name) return row;
        return -1;
    }
    // Runs the command as its tool bar button would, once the frame has enabled it.
    void Run(int id) {
        // The frame's enabled states are refreshed first, so the check sees the current selection.
        // A failed ASSERT here returns only from Run, and the calling test goes on.
        m_Frame.UpdateCommandStates();
        ASSERT_TRUE(m_Frame.Action(id)->isEnabled()) << id;
        m_Frame.Action(id)->trigger();
    }
};

}  // namespace

TEST_F(TableChoicesTest, TheRouteRunsThroughTheTickedPointsStartingFromTheSelectedOnes) {
    ASSERT_TRUE(m_Frame.SelectNode(kNodeDesignPoints));
    Table().SelectOnly(RowOf("Д2"));
    Table().SetSelected(RowOf("Д3"), true);
    // The count taken before the command is also the index where the new route lands, since the
    // route is read back at m_Routes[routes].
    const size_t routes = Object().m_Routes.GetCount();
    bool asked = false;
    AnswerNextDialog<CChecklistDialog>([&asked](CChecklistDialog& dialog) {
        asked = true;
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Трасса"));
        QTreeWidget& view = *dialog.View();
        for (int line = 0; line < view.topLevelItemCount(); ++line) {
            const QString name = view.topLevelItem(line)->text(0);
            // Before any key is pressed, exactly the two selected table rows, Д2 and Д3, must be
            // ticked.
            const bool selected = name == QString::fromUtf8("Д2") || name == QString::fromUtf8("Д3");
            EXPECT_EQ(view.topLevelItem(line)->checkState(0), selected ? Qt::Checked : Qt::Unchecked) << name.toStdString();
        }
        // The first point joins the selected two.
        view.setFocus();
        // Space toggles the tick of the current line, here the first one, Д1; Return then accepts
        // the dialog.
        view.setCurrentItem(view.topLevelItem(0));
        QTest::keyClick(&view, Qt::Key_Space);
        QTest::keyClick(&view, Qt::Key_Return);
    });
    Run(kCmdRoute);
    ASSERT_TRUE(asked);
    ASSERT_EQ(Object().m_Routes.GetCount(), routes + 1);
    const CRoute& route = Object().m_Routes[routes];
    // Three points: Д1, ticked last, still comes first, and Д3 comes last.
    ASSERT_EQ(route.m_Points.size(), 3u);
    EXPECT_EQ(route.m_Points[0].m_strName, "Д1");
    EXPECT_EQ(route.m_Points[2].m_strName, "Д3");
    EXPECT_NE(m_Frame.Tree()->ItemOf(ElementNodeKey(kNodeRoute, route.GetId())), nullptr);
    EXPECT_TRUE(m_Frame.isWindowModified());
}

TEST_F(TableChoicesTest, StakeOutAsksHowManyStationsAndEscapeCancels) {
    ASSERT_TRUE(m_Frame.SelectNode(kNodeDesignPoints));
    Table().SelectOnly(RowOf("Д4"));
    const size_t tasks = Object().m_StakeOut.GetCount();
    // Escape in the number field closes the dialog without an answer, so no stake-out task may be
    // added.
    AnswerNextDialog<CNumberDialog>([](CNumberDialog& dialog) { QTest::keyClick(dialog.Field(), Qt::Key_Escape); });
    Run(kCmdStakeOut);
    EXPECT_EQ(Object().m_StakeOut.GetCount(), tasks);

    bool asked = false;
    AnswerNextDialog<CNumberDialog>([&asked](CNumberDialog& dialog) {
        asked = true;
        EXPECT_EQ(dialog.Field()->value(), 2);
        // Selecting the field's text first makes the typed "1" replace the default 2; without it
        // the field could read 21 or 12.
        dialog.Field()->selectAll();
        QTest::keyClicks(dialog.Field(), QStringLiteral("1"));
        QTest::keyClick(dialog.Field(), Qt::Key_Return);
    });
    // Messages are cleared so that back() can only be the message from this second run.
    m_Messages.clear();
    Run(kCmdStakeOut);
    ASSERT_TRUE(asked);
    EXPECT_GT(Object().m_StakeOut.GetCount(), tasks);
    ASSERT_FALSE(m_Messages.empty());
    EXPECT_EQ(m_Messages.back(), "Выносные элементы рассчитаны!");
}

TEST_F(TableChoicesTest, ImportedDesignPointsAreTheTickedLinesAndLeaveChangesToShow) {
    ASSERT_TRUE(m_Frame.SelectNode(kNodeDesignPoints));
    const size_t before = Object().m_DesignPoints.GetCount();
    std::string chosen;
    AnswerNextDialog<CChecklistDialog>([&chosen](CChecklistDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Выбор добавляемых точек"));
        EXPECT_EQ(dialog.View()->headerItem()->text(1), QString::fromUtf8("X (м)"));
        // Clearing every tick first means the single Space below leaves exactly one line ticked,
        // which is why the count grows by exactly 1.
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == QString::fromUtf8("Снять отметки")) QTest::mouseClick(button, Qt::LeftButton);
        dialog.View()->setFocus();
        dialog.View()->setCurrentItem(dialog.View()->topLevelItem(0));
        chosen = dialog.View()->topLevelItem(0)->text(0).toStdString();
        QTest::keyClick(dialog.View(), Qt::Key_Space);
        QTest::keyClick(dialog.View(), Qt::Key_Return);
    });
    Run(kCmdProjectImport);
    ASSERT_FALSE(chosen.empty());
    EXPECT_EQ(Object().m_DesignPoints.GetCount(), before + 1);
    EXPECT_NE(Object().m_DesignPoints.Find(chosen), nullptr);
    EXPECT_NE(RowOf(chosen), -1);
    // After the import, both the changes view and the page undo are offered; once the changes are
    // shown, that command goes off again.
    m_Frame.UpdateCommandStates();
    EXPECT_TRUE(m_Frame.Action(kCmdShowChanges)->isEnabled());
    EXPECT_TRUE(m_Frame.Action(kCmdUndoPage)->isEnabled());
    m_Frame.Action(kCmdShowChanges)->trigger();
    m_Frame.UpdateCommandStates();
    EXPECT_FALSE(m_Frame.Action(kCmdShowChanges)->isEnabled());
}

TEST_F(TableChoicesTest, APlanarTaskFileChosenInTheFileDialogBecomesANewTask) {
    QTemporaryDir folder;
    const std::string file = folder.filePath(QStringLiteral("сеть.tpn")).toStdString();
    std::string error;
    // The first planar task is exported to a temporary file so that the import has a real file to
    // read; the error text is printed if the export fails.
    ASSERT_TRUE(ExportPlanTaskFile(Object(), Object().m_PlanTasks[0].GetId(), file, &error)) << error;
    ASSERT_TRUE(m_Frame.SelectNode(kNodePlanTasks));
    const size_t tasks = Object().m_PlanTasks.GetCount();
    bool asked = false;
    AnswerNextDialog<QFileDialog>([&asked, &file](QFileDialog& dialog) {
        asked = true;
        EXPECT_TRUE(dialog.nameFilters().join(QString()).contains(QStringLiteral("*.tpn")));
        EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("tpn"));
        // The name typed into the dialog's name field, without its extension.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // The dialog is pointed at the file's folder, and only the base name "сеть" is typed; the
        // default suffix "tpn" must supply the extension.
        dialog.setDirectory(QFileInfo(QString::fromStdString(file)).absolutePath());
        name->clear();
        // One key event per character carries the Cyrillic text, which QTest::keyClicks cannot
        // send.
        for (const QChar ch : QFileInfo(QString::fromStdString(file)).completeBaseName())
            QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::keyClick(name, Qt::Key_Return);
    });
    Run(kCmdPlanImport);
    ASSERT_TRUE(asked);
    ASSERT_EQ(Object().m_PlanTasks.GetCount(), tasks + 1);
    EXPECT_NE(m_Frame.Tree()->ItemOf(ElementNodeKey(kNodePlanTask, Object().m_PlanTasks[tasks].GetId())), nullptr);
    // With the task list node selected, the table shows one row per task, the imported one
    // included.
    EXPECT_EQ(Table().GetRowCount(), static_cast<int>(tasks + 1));
}

TEST_F(TableChoicesTest, TheFormatBoxChoosesTheFormatOfThePolarStationShown) {
    constexpr uint32_t kDemoPolarStation = 0x00010193;
    CPolarStation& station = Object().m_PolarSurvey[0];
    // With no format set, the box starts with no item current, index -1.
    station.m_nFormat = polar_format::kNone;  // as a station made in the table
    ASSERT_TRUE(m_Frame.SelectNode(kNodePointCatalog));
    QComboBox& box = *m_Frame.FormatBox();
    // The box stays disabled while the selected node is not a polar station.
    EXPECT_FALSE(box.isEnabled());
    ASSERT_TRUE(m_Frame.SelectNode(kDemoPolarStation));
    ASSERT_TRUE(box.isEnabled());
    ASSERT_EQ(box.count(), 13);
    EXPECT_EQ(box.currentIndex(), -1);  // none chosen yet
    box.setFocus();
    // A letter key in a focused combo box makes current the first item starting with that letter,
    // here "R S K", and the choice is written into the station at once.
    QTest::keyClick(&box, Qt::Key_R);  // "R S K"
    EXPECT_EQ(box.currentText(), QStringLiteral("R S K"));
    EXPECT_EQ(station.m_nFormat, polar_format::kRS);
    EXPECT_TRUE(m_Frame.isWindowModified());
    // Moving away and back makes the box reload from the station, so the choice must survive in
    // the data and not only in the widget.
    ASSERT_TRUE(m_Frame.SelectNode(kNodePointCatalog));
    ASSERT_TRUE(m_Frame.SelectNode(kDemoPolarStation));
    EXPECT_EQ(box.currentText(), QStringLiteral("R S K"));
}
