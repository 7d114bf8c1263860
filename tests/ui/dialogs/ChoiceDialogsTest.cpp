// The dialogs of the table commands driven by keys and clicks: the tick list (Space, the
// all/none buttons, Enter for "Да", Escape for "Отмена") and the number dialog, whose field takes
// no number outside its range.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "ui/dialogs/ChecklistDialog.h"
#include "ui/dialogs/NumberDialog.h"

namespace {

CChecklistQuestion PointsQuestion() {
    return {"Выбор добавляемых точек",
            {"Точка", "X (м)", "Y (м)", "H (м)", "Код"},
            {"П1\t100.000\t200.000\t10.000\t", "П2\t110.000\t210.000\t11.000\tКод", "П3\t120.000\t220.000\t12.000\t"},
            {false, true}};
}

// Compares the whole text after decoding it from UTF-8, so a mnemonic ampersand would have to be
// part of the text passed in; returns nullptr when no button matches.
QPushButton* ButtonOf(QWidget& dialog, const char* text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QString::fromUtf8(text)) return button;
    return nullptr;
}

// Reads the text of the first QLabel child that findChild reaches, so the count label must be that
// label.
QString CountOf(QWidget& dialog) { return dialog.findChild<QLabel*>()->text(); }

}  // namespace

TEST(ChecklistDialog, SpaceAndTheButtonsTickAndEnterAnswers) {
    CChecklistDialog dialog(PointsQuestion(), nullptr);
    dialog.show();
    QTreeWidget& view = *dialog.View();
    ASSERT_EQ(view.topLevelItemCount(), 3);
    EXPECT_EQ(view.headerItem()->text(4), QString::fromUtf8("Код"));
    EXPECT_EQ(view.topLevelItem(1)->text(1), QStringLiteral("110.000"));
    EXPECT_EQ(CountOf(dialog), QString::fromUtf8("Отмечено: 1 из 3"));

    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Space);  // the first line is current
    EXPECT_TRUE(dialog.List().IsChecked(0));
    EXPECT_EQ(CountOf(dialog), QString::fromUtf8("Отмечено: 2 из 3"));

    QTest::mouseClick(ButtonOf(dialog, "Снять отметки"), Qt::LeftButton);
    EXPECT_EQ(dialog.List().GetCheckedCount(), 0u);
    EXPECT_EQ(view.topLevelItem(1)->checkState(0), Qt::Unchecked);
    QTest::mouseClick(ButtonOf(dialog, "Отметить все"), Qt::LeftButton);
    EXPECT_EQ(dialog.List().GetCheckedCount(), 3u);

    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Space);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Chosen gives back the ticked lines as whole original strings, in list order.
    EXPECT_EQ(dialog.List().Chosen(), (std::vector<std::string>{PointsQuestion().m_Lines[0], PointsQuestion().m_Lines[2]}));
}

TEST(ChecklistDialog, EscapeCancels) {
    CChecklistDialog dialog(PointsQuestion(), nullptr);
    dialog.show();
    QTest::keyClick(dialog.View(), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(NumberDialog, TheFieldKeepsToItsRange) {
    // The title is checked against windowTitle and the initial value 2 against the field. The
    // bounds 1 and 100 are what make the third digit of "500" rejected.
    const CNumberQuestion question{"Расчет выносных элементов", "Точку проекта рассчитывать с ", "исходных пунктов", 1, 100, 2};
    CNumberDialog dialog(question, nullptr);
    dialog.show();
    QSpinBox& field = *dialog.Field();
    EXPECT_EQ(field.value(), 2);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Расчет выносных элементов"));
    field.setFocus();
    // Selecting everything makes the typed digits replace the initial 2 instead of joining it.
    field.selectAll();
    // Typing gives 5, then 50; 500 is above 100, so the spin box refuses that key and the text
    // stays "50".
    QTest::keyClicks(&field, QStringLiteral("500"));  // the last digit would leave the range
    EXPECT_EQ(field.text(), QStringLiteral("50"));
    // Return in the field accepts the dialog with the value it holds.
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(field.value(), 50);
}
