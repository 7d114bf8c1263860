// A field book typed into a new project with the keyboard alone, after a click on each tree
// node: the keys land in the node's table, and a station's observations go in as name, Tab,
// direction, Tab, distance, Enter, next name, with nothing else pressed.
#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <cmath>

#include "core/angles/AngleValue.h"
#include "document/ProjectDocument.h"
#include "frame/FrameCommands.h"
#include "model/SurveyObject.h"
#include "outline/NodeKinds.h"
#include "outline/TreeOutline.h"
#include "ui/table/TableBox.h"
#include "ui/window/CombiView.h"
#include "ui/window/LeftView.h"
#include "FrameFixture.h"

namespace {

class FieldBookTypingTest : public FrameFixture {
protected:
    void SetUp() override {
        m_Frame.resize(1280, 800);
        m_Frame.show();
        QApplication::setActiveWindow(&m_Frame);
        m_Frame.RunCommand(kCmdNew);
    }
    CSurveyObject& Object() { return m_Frame.Document().GetObject(); }
    CTableBox& Box() { return *m_Frame.Content()->TableBox(); }
    // A click on the node's item in the tree.
    void ChooseNode(uint32_t key) {
        QTreeWidgetItem* item = m_Frame.Tree()->ItemOf(key);
        ASSERT_NE(item, nullptr) << key;
        m_Frame.Tree()->scrollToItem(item);
        const QRect rect = m_Frame.Tree()->visualItemRect(item);
        QTest::mouseClick(m_Frame.Tree()->viewport(), Qt::LeftButton, {}, rect.center());
        ASSERT_EQ(m_Frame.Content()->GetNodeKey(), ShownNodeKey(key));
    }
    // Keys and characters go wherever the keyboard is.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    static void Type(const char* utf8) {
        for (const QChar ch : QString::fromUtf8(utf8))
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // An angle in its three fields: degrees, Right, minutes, Right, seconds.
    static void TypeAngle(const char* degrees, const char* minutes, const char* seconds) {
        Type(degrees);
        Press(Qt::Key_Right);
        Type(minutes);
        Press(Qt::Key_Right);
        Type(seconds);
    }
    // One line of a station's field book: the point, Tab, the direction, Tab and the distance
    // when there is one, then Enter.
    static void TypeObservation(const char* target, const char* degrees, const char* minutes, const char* seconds,
                                const char* distance = nullptr) {
        Type(target);
        Press(Qt::Key_Tab);
        TypeAngle(degrees, minutes, seconds);
        if (distance) {
            Press(Qt::Key_Tab);
            Type(distance);
        }
        Press(Qt::Key_Return);
    }
};

double Degrees(const CAngleValue& angle) { return angle.ToRadians() * 180.0 / M_PI; }

}  // namespace

TEST_F(FieldBookTypingTest, AStationsObservationsAreTypedRowByRowWithTabAndEnterAlone) {
    // A task, renamed at once; Enter on the empty row below makes no second task.
    ChooseNode(kNodePlanTasks);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&Box()));
    Type("Ход 1");
    Press(Qt::Key_Return);
    Press(Qt::Key_Up);
    Type("Полигон");
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    ASSERT_EQ(Object().m_PlanTasks.GetCount(), 1u);
    EXPECT_EQ(Object().m_PlanTasks[0].m_strName, "Полигон");
    EXPECT_EQ(Box().GetSheet()->GetRowCount(), 2);
    const int32_t task = Object().m_PlanTasks[0].GetId();

    // Its stations, one name and Enter each.
    ChooseNode(ElementNodeKey(kNodePlanTask, task));
    Type("Ал");
    Press(Qt::Key_Return);
    Type("B");
    Press(Qt::Key_Return);
    const CPlanTask& network = Object().m_PlanTasks[0];
    ASSERT_EQ(network.m_Stations.GetCount(), 2u);

    // The field book of the first station: no click, no Shift+Tab between the rows.
    ChooseNode(ElementNodeKey(kNodePlanStation, network.m_Stations[0].GetId(), task));
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&Box()));
    EXPECT_EQ(Box().Controller().GetEditor().GetMode(), EEditorMode::Text);  // on the name
    TypeObservation("B", "0", "0", "0", "100.25");
    TypeObservation("Цель", "270", "15", "30.5", "141,5");
    TypeObservation("C", "90", "0", "10");  // a direction without a distance
    EXPECT_TRUE(m_Messages.empty()) << m_Messages.front();

    const std::vector<CObservation>& book = network.m_Stations[0].m_Observations;
    ASSERT_EQ(book.size(), 3u);
    EXPECT_EQ(book[0].m_strTarget, "B");
    EXPECT_EQ(book[1].m_strTarget, "Цель");
    EXPECT_EQ(book[2].m_strTarget, "C");
    EXPECT_NEAR(Degrees(book[0].m_Direction), 0.0, 1e-9);
    EXPECT_NEAR(Degrees(book[1].m_Direction), 270.0 + 15 / 60.0 + 30.5 / 3600.0, 1e-9);
    EXPECT_NEAR(Degrees(book[2].m_Direction), 90.0 + 10 / 3600.0, 1e-9);
    ASSERT_TRUE(book[0].m_bHasDistance);
    ASSERT_TRUE(book[1].m_bHasDistance);
    EXPECT_FALSE(book[2].m_bHasDistance);
    EXPECT_DOUBLE_EQ(book[0].m_Distance.m_dSlope, 100.25);
    EXPECT_DOUBLE_EQ(book[1].m_Distance.m_dSlope, 141.5);
    // The next name waits in a fresh row, which Enter does not multiply.
    Press(Qt::Key_Return);
    EXPECT_EQ(Box().GetSheet()->GetRowCount(), 4);
    EXPECT_EQ(Box().GetSheet()->GetCurrent(), (CGridCell{3, 0, -1}));

    // Ctrl+Home to the first row, Ctrl+A over the name whatever the caret did, Ctrl+End back.
    Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Box().GetSheet()->GetCurrent().m_nRow, 0);
    Press(Qt::Key_End);
    Press(Qt::Key_A, Qt::ControlModifier);
    Type("D");
    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(book[0].m_strTarget, "D");
    EXPECT_EQ(Box().GetSheet()->GetCurrent(), (CGridCell{3, 0, -1}));
    EXPECT_EQ(Object().m_PlanTasks.GetCount(), 1u);
}

TEST_F(FieldBookTypingTest, AClickOrEnterInTheTreeHandsTheKeysToTheTableTheArrowsDoNot) {
    m_Frame.Tree()->setFocus();
    ChooseNode(kNodePointCatalog);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&Box()));

    m_Frame.Tree()->setFocus();
    Press(Qt::Key_Down);  // moving through the tree shows the nodes and keeps the keys
    EXPECT_NE(m_Frame.Content()->GetNodeKey(), uint32_t{kNodePointCatalog});
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(m_Frame.Tree()));
    Press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&Box()));

    // The scheme has no table to take them.
    ChooseNode(kNodeScheme);
    EXPECT_NE(QApplication::focusWidget(), static_cast<QWidget*>(&Box()));
}

TEST_F(FieldBookTypingTest, ANewProjectTakesSecondsAndTheFormatButtonSaysSo) {
    QAction* format = m_Frame.Action(kCmdSecondsFormat);
    EXPECT_EQ(Object().m_Settings.m_nAngleFormat, 1);
    EXPECT_TRUE(format->isChecked());
    EXPECT_EQ(format->toolTip().toStdString(), "Ввод секунд включен: углы в градусах, минутах и секундах");
    m_Frame.RunCommand(kCmdSecondsFormat);
    EXPECT_EQ(Object().m_Settings.m_nAngleFormat, 0);
    EXPECT_FALSE(format->isChecked());
    EXPECT_EQ(format->toolTip().toStdString(), "Ввод секунд выключен: углы в градусах и минутах с долями");
}
