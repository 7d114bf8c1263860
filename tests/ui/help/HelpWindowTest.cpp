// The manual in the window as a user reaches it: F1 on a node opens that node's page, the
// contents come from the Help menu, links, "Назад" and "Вперед" navigate, and the context help
// (Shift+F1) opens the page of the thing clicked next.
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "frame/FrameCommands.h"
#include "model/settings/Profile.h"
#include "outline/NodeKinds.h"
#include "ui/help/HelpWindow.h"
#include "ui/window/LeftView.h"
#include "ui/window/MainFrame.h"

namespace {

const QString kDemo = QStringLiteral(TAV_EXAMPLES_DIR "/demo.tvb");
constexpr uint32_t kDemoStation = 0x0001018F;

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Frame.OpenProject(kDemo));
        m_Frame.show();
        QApplication::setActiveWindow(&m_Frame);
    }
    CHelpWindow& Help() { return m_Frame.HelpWindow(); }
    QString Page() { return Help().CurrentPage(); }
    // Presses F1 in the main window, as a user does with the node shown.
    void PressF1() {
        QApplication::setActiveWindow(&m_Frame);
        QTest::keyClick(&m_Frame, Qt::Key_F1);
    }
    void Click(QAction* action) {
        auto* button = qobject_cast<QToolButton*>(Help().findChild<QToolBar*>()->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Clicks the link whose text is given, where the page shows it.
    void ClickLink(const QString& text) {
        QTextBrowser* browser = Help().Browser();
        const QTextCursor found = browser->document()->find(text);
        ASSERT_FALSE(found.isNull()) << text.toStdString();
        browser->setTextCursor(found);
        browser->ensureCursorVisible();
        QTextCursor middle = found;
        middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(middle).center());
    }

    CMemoryProfile m_Profile;
    CMainFrame m_Frame{m_Profile};
};

}  // namespace

TEST_F(HelpWindowTest, F1OpensThePageOfTheNodeShown) {
    const struct {
        uint32_t m_nKey;
        const char* m_szPage;
        const char* m_szTitle;
    } cases[] = {
        {kNodeScheme, "scheme.html", "Схема - Помощь TAV"},
        {kNodePointCatalog, "catalog.html", "Каталог пунктов - Помощь TAV"},
        {kDemoStation, "plan-station.html", "Измерения на станции - Помощь TAV"},
        {0x0001018E, "plan-stations.html", "Станции задачи плановой сети - Помощь TAV"},  // a task shows its stations
        {0x00010199, "height-line.html", "Секции нивелирного хода - Помощь TAV"},
        {kNodeSurveys, "polar-survey.html", "Полярная съемка - Помощь TAV"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_szPage);
        ASSERT_TRUE(m_Frame.SelectNode(c.m_nKey));
        PressF1();
        EXPECT_TRUE(Help().isVisible());
        EXPECT_EQ(Page(), QString::fromUtf8(c.m_szPage));
        EXPECT_EQ(Help().windowTitle(), QString::fromUtf8(c.m_szTitle));
    }
}

TEST_F(HelpWindowTest, TheContentsLinksAndTheHistoryButtonsNavigate) {
    ASSERT_TRUE(m_Frame.Action(kCmdHelpContents)->isEnabled());
    m_Frame.Action(kCmdHelpContents)->trigger();
    EXPECT_EQ(Page(), QStringLiteral("index.html"));
    EXPECT_FALSE(Help().BackAction()->isEnabled());

    ClickLink(QString::fromUtf8("Каталог пунктов"));
    EXPECT_EQ(Page(), QStringLiteral("catalog.html"));
    ClickLink(QString::fromUtf8("уравнивании нивелирной сети"));  // a place inside another page
    EXPECT_EQ(Page(), QStringLiteral("height-tasks.html"));
    EXPECT_EQ(Help().Browser()->source().fragment(), QStringLiteral("adjust"));

    Click(Help().BackAction());
    EXPECT_EQ(Page(), QStringLiteral("catalog.html"));
    Click(Help().BackAction());
    EXPECT_EQ(Page(), QStringLiteral("index.html"));
    Click(Help().ForwardAction());
    EXPECT_EQ(Page(), QStringLiteral("catalog.html"));
    Click(Help().ContentsAction());
    EXPECT_EQ(Page(), QStringLiteral("index.html"));
    EXPECT_EQ(Help().windowTitle(), QString::fromUtf8("Содержание - Помощь TAV"));
}

TEST_F(HelpWindowTest, ContextHelpOpensThePageOfWhatIsClickedNext) {
    ASSERT_TRUE(m_Frame.SelectNode(kDemoStation));
    // A tree item: its page, and the click neither selects it nor changes the node shown.
    QTest::keyClick(&m_Frame, Qt::Key_F1, Qt::ShiftModifier);
    QTreeWidgetItem* catalog = m_Frame.Tree()->ItemOf(kNodePointCatalog);
    QTest::mouseClick(m_Frame.Tree()->viewport(), Qt::LeftButton, {},
                      m_Frame.Tree()->visualItemRect(catalog).center());
    EXPECT_EQ(Page(), QStringLiteral("catalog.html"));
    EXPECT_EQ(m_Frame.Tree()->SelectedKey(), kDemoStation);

    // A tool bar button: its paragraph on the window's page, without running the command.
    m_Frame.RunCommand(kCmdContextHelp);
    QToolBar* planar = m_Frame.ToolBar(443);
    QWidget* adjust = planar->widgetForAction(m_Frame.Action(kCmdPlanAdjust));
    QTest::mouseClick(adjust, Qt::LeftButton);
    EXPECT_EQ(Page(), QStringLiteral("window.html"));
    EXPECT_EQ(Help().Browser()->source().fragment(), QStringLiteral("cmd-32809"));
    EXPECT_FALSE(m_Frame.isWindowModified());  // nothing was adjusted

    // Escape leaves the mode: the next click acts as usual.
    m_Frame.RunCommand(kCmdContextHelp);
    QTest::keyClick(m_Frame.Tree(), Qt::Key_Escape);
    QTest::mouseClick(m_Frame.Tree()->viewport(), Qt::LeftButton, {}, m_Frame.Tree()->visualItemRect(catalog).center());
    EXPECT_EQ(m_Frame.Tree()->SelectedKey(), uint32_t{kNodePointCatalog});
}

TEST_F(HelpWindowTest, DialogsOpenTheirPageByName) {
    EXPECT_TRUE(OpenHelpTopic("calculator.html"));
    EXPECT_EQ(Page(), QStringLiteral("calculator.html"));
    EXPECT_EQ(Help().windowTitle(), QString::fromUtf8("Калькулятор угловых величин - Помощь TAV"));
    EXPECT_TRUE(OpenHelpTopic("design-points.html#stake-out"));
    EXPECT_EQ(Page(), QStringLiteral("design-points.html"));
}

TEST(HelpWindowAlone, SaysWhereThePagesWereLookedForWhenThereAreNone) {
    CHelpWindow help(QString{});
    help.ShowTopic("index.html");
    EXPECT_TRUE(help.Browser()->toPlainText().startsWith(QString::fromUtf8("Страницы помощи не найдены.")));
    EXPECT_EQ(help.windowTitle(), QString::fromUtf8("Помощь TAV"));
    EXPECT_TRUE(help.CurrentPage().isEmpty());
}

// The offscreen screen is 800 x 600: the manual's 760 x 640 would run off its bottom.
TEST(HelpWindowAlone, OpensWithinTheScreen) {
    CHelpWindow help(QString{});
    help.ShowTopic("index.html");
    const QRect available = help.screen()->availableGeometry();
    EXPECT_LE(help.width(), available.width());
    EXPECT_LE(help.height() + 40, available.height());  // room for the title bar
    EXPECT_TRUE(available.contains(help.geometry())) << help.geometry().y() << " " << help.geometry().height();
}
