// The settings dialog driven by real clicks and keys: a number typed in place, a choice picked
// from its list, a refused number, the list's keys and size; "Да" writes, "Отмена" does not.
#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "ui/tools/SettingsDialog.h"
#include "ui/tools/SettingsDriver.h"
#include "ui/tools/SettingsList.h"
#include "ui/ports/QtPrompt.h"

using namespace settings_driver;

namespace {

// Rows are found by their label text when the tests start, so the tests do not rely on the order
// of rows in the list.
const int kLaplaceRow = RowOf("Т-аргумент функции Лапласа:");
const int kAngleFormatRow = RowOf("Формат угловых значений:");
const int kAzimuthsRow = RowOf("Ввод дирекционных углов:");
const int kCodeLengthRow = RowOf("Длина кода:");
const int kIterateRow = RowOf("Итерационное уравнивание:");

// A profile held in memory, a default survey object, and a prompt whose hook records each message
// and answers Ok. That way a refusal never blocks the test on a modal box.
class SettingsDialogTest : public ::testing::Test {
protected:
    SettingsDialogTest() {
        m_Prompt.SetAnswerHook([this](const std::string& text, EPromptButtons) {
            m_Messages.push_back(text);
            return EPromptAnswer::Ok;
        });
    }
    CMemoryProfile m_Profile;
    CSurveyObject m_Object;
    CQtPrompt m_Prompt;
    std::vector<std::string> m_Messages;
};

}  // namespace

// The dialog edits a copy built from the profile and object. Laplace's T is shown with three
// decimals. "abc" for code length is refused with one message and the earlier 4 is kept. The last
// checks show the copy changed while the profile stayed empty.
TEST_F(SettingsDialogTest, ANumberTypedAChoicePickedAndARefusal) {
    CSettingValues values = LoadSettingValues(m_Profile, m_Object);
    CSettingsDialog dialog(values, m_Prompt, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Параметры"));
    CSettingsList* list = dialog.List();

    TypeNumber(list, kLaplaceRow, "3.25");
    EXPECT_EQ(ValueText(list, kLaplaceRow), QStringLiteral("3.250"));
    EXPECT_TRUE(dialog.isVisible());  // Enter took the number, not the dialog

    Choose(list, kAngleFormatRow, 1);
    EXPECT_EQ(ValueText(list, kAngleFormatRow), QString::fromUtf8("град, мин, сек"));

    TypeNumber(list, kCodeLengthRow, "abc");
    EXPECT_EQ(ValueText(list, kCodeLengthRow), QStringLiteral("4"));
    ASSERT_EQ(m_Messages.size(), 1u);
    EXPECT_EQ(m_Messages[0], "Значение должно быть числом");

    EXPECT_EQ(values.m_Settings.m_dLaplaceT, 3.25);
    EXPECT_EQ(values.m_Settings.m_nAngleFormat, 1);
    EXPECT_TRUE(m_Profile.Values().empty());  // only the copy has changed
}

// The dialog is forced to 1×1 before showing, to test its own minimum size. Pressing Down past the
// end stops on the last row and scrolls it into view. The window fits the screen, each label fits
// column 0, and at least ten rows are visible.
TEST_F(SettingsDialogTest, UpAndDownMoveThroughTheRowsAndTheListFitsTheScreen) {
    CSettingValues values = LoadSettingValues(m_Profile, m_Object);
    CSettingsDialog dialog(values, m_Prompt, nullptr);
    dialog.resize(1, 1);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    CSettingsList* list = dialog.List();
    list->setFocus();
    const int rows = list->model()->rowCount();
    for (int i = 0; i < rows + 2; ++i) QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex().row(), rows - 1);
    EXPECT_TRUE(list->visualRect(list->currentIndex()).intersects(list->viewport()->rect()));  // scrolled to it
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->currentIndex().row(), rows - 2);

    EXPECT_LE(dialog.frameGeometry().height(), dialog.screen()->availableGeometry().height());
    // Every label is whole.
    for (int row = 0; row < rows; ++row) {
        const QString label = list->model()->index(row, 0).data().toString();
        EXPECT_LE(list->fontMetrics().horizontalAdvance(label), list->columnWidth(0)) << label.toStdString();
    }
    EXPECT_GE(list->viewport()->height(), 10 * list->rowHeight(0));
}

// The lambda works on the dialog that EditSettings opens. Laplace's T lands in the object's
// settings, which is why m_bObjectChanged is set, while iteration and code length go to the
// profile keys.
TEST_F(SettingsDialogTest, YesWritesTheSettingsBack) {
    WhenOpen([](CSettingsDialog& dialog) {
        TypeNumber(dialog.List(), kLaplaceRow, "2.75");
        Choose(dialog.List(), kIterateRow, 1);
        // A number still being edited when "Да" is pressed is taken too.
        ClickValue(dialog.List(), kCodeLengthRow);
        // The editor stays open with "6" typed and not committed, so "Да" itself must take the
        // pending value.
        QWidget* editor = dialog.List()->OpenEditor();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, "6");
        PressButton(dialog, "Да");
    });
    const CSettingsOutcome outcome = EditSettings(nullptr, m_Profile, m_Object, m_Prompt);
    EXPECT_TRUE(outcome.m_bApplied);
    EXPECT_TRUE(outcome.m_bObjectChanged);
    EXPECT_EQ(m_Object.m_Settings.m_dLaplaceT, 2.75);
    EXPECT_EQ(m_Profile.GetInt("Iterate Adjustment"), 1);
    EXPECT_EQ(m_Profile.GetInt("Code Length"), 6);
    EXPECT_TRUE(m_Messages.empty());
}

// Edits made before "Отмена" leave the profile empty and the object's settings equal to the
// defaults, and both outcome flags stay false.
TEST_F(SettingsDialogTest, CancelWritesNothing) {
    WhenOpen([](CSettingsDialog& dialog) {
        TypeNumber(dialog.List(), kLaplaceRow, "7");
        Choose(dialog.List(), kAzimuthsRow, 1);
        PressButton(dialog, "Отмена");
    });
    const CSettingsOutcome outcome = EditSettings(nullptr, m_Profile, m_Object, m_Prompt);
    EXPECT_FALSE(outcome.m_bApplied);
    EXPECT_FALSE(outcome.m_bObjectChanged);
    EXPECT_TRUE(m_Profile.Values().empty());
    EXPECT_EQ(m_Object.m_Settings, CObjectSettings());
}
