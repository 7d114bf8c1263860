// The window's tool commands: "Настройки" opens the settings dialog and the window follows what
// was confirmed there; "Калькулятор" opens the one calculator of the window.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/FrameCommands.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "document/ProjectDocument.h"
#include "frame/HelpTopics.h"
#include "ui/tools/CalculatorDialog.h"
#include "ui/help/HelpWindow.h"
#include "ui/tools/SettingsDriver.h"
#include "ui/window/CombiView.h"
#include "ui/window/MainFrame.h"

using namespace settings_driver;

namespace {

const QString kDemo = QStringLiteral(TAV_EXAMPLES_DIR "/demo.tvb");
constexpr uint32_t kDemoStation = 0x0001018F;
constexpr int kAzimuthGroup = 4;  // the "Дирекционный угол" columns of a station's table
const int kAzimuthsRow = RowOf("Ввод дирекционных углов:");
const int kAngleFormatRow = RowOf("Формат угловых значений:");

class ToolCommandsTest : public ::testing::Test {
protected:
    ToolCommandsTest() {
        m_Frame.Prompt().SetAnswerHook([](const std::string&, EPromptButtons) { return EPromptAnswer::No; });
    }
    bool AzimuthsShown() { return m_Frame.Content()->GetTable()->GetColumn(kAzimuthGroup, -1)->Options().m_bVisible; }

    CMemoryProfile m_Profile;
    CMainFrame m_Frame{m_Profile};
};

}  // namespace

TEST_F(ToolCommandsTest, ConfirmedDirectionAnglesShowTheirColumns) {
    ASSERT_TRUE(m_Frame.OpenProject(kDemo));
    m_Frame.show();
    ASSERT_TRUE(m_Frame.SelectNode(kDemoStation));
    ASSERT_FALSE(AzimuthsShown());
    EXPECT_TRUE(m_Frame.Action(kCmdOptions)->isEnabled());

    // "Отмена" leaves the table as it was.
    WhenOpen([](CSettingsDialog& dialog) {
        Choose(dialog.List(), kAzimuthsRow, 1);
        PressButton(dialog, "Отмена");
    });
    m_Frame.RunCommand(kCmdOptions);
    EXPECT_FALSE(AzimuthsShown());
    EXPECT_FALSE(m_Frame.isWindowModified());

    WhenOpen([](CSettingsDialog& dialog) {
        Choose(dialog.List(), kAzimuthsRow, 1);
        PressButton(dialog, "Да");
    });
    m_Frame.RunCommand(kCmdOptions);
    EXPECT_EQ(m_Profile.GetInt("DU Enabled"), 1);
    EXPECT_TRUE(m_Frame.Document().GetObject().m_Errors.m_bAzimuthsEnabled);
    EXPECT_TRUE(AzimuthsShown());
    EXPECT_TRUE(m_Frame.Action(kCmdAzimuthInput)->isChecked());  // as its tool bar button shows it
    EXPECT_TRUE(m_Frame.isWindowModified());                     // the object's errors took the flag

    // The seconds flag chosen in the dialog ticks its tool bar button.
    const bool seconds = m_Frame.Document().GetObject().m_Settings.m_nAngleFormat != 0;
    WhenOpen([seconds](CSettingsDialog& dialog) {
        Choose(dialog.List(), kAngleFormatRow, seconds ? -1 : 1);
        PressButton(dialog, "Да");
    });
    m_Frame.RunCommand(kCmdOptions);
    EXPECT_EQ(m_Frame.Action(kCmdSecondsFormat)->isChecked(), !seconds);
}

TEST_F(ToolCommandsTest, TheCalculatorOpensOnceFromTheMenu) {
    ASSERT_TRUE(m_Frame.Start(QString()));
    m_Frame.show();
    ASSERT_TRUE(m_Frame.Action(kCmdCalculator)->isEnabled());
    m_Frame.Action(kCmdCalculator)->trigger();
    m_Frame.Action(kCmdCalculator)->trigger();
    const QList<CCalculatorDlg*> open = m_Frame.findChildren<CCalculatorDlg*>();
    ASSERT_EQ(open.size(), 1);
    EXPECT_TRUE(open.front()->isVisible());
    // "Справка..." opens the calculator's page of the manual.
    QPushButton* help = nullptr;
    for (QPushButton* button : open.front()->findChildren<QPushButton*>())
        if (button->text() == QString::fromUtf8("Справка...")) help = button;
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isEnabled());
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_TRUE(m_Frame.HelpWindow().isVisible());
    EXPECT_TRUE(m_Frame.HelpWindow().CurrentPage().startsWith(QString::fromStdString(HelpTopicOfDialog(EHelpDialog::Calculator))))
        << m_Frame.HelpWindow().CurrentPage().toStdString();
}
