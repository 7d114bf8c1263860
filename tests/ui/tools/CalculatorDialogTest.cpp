// The angle calculator's dialog driven by real keys and clicks: fields typed and left, the
// buttons pressed, R and V read back; refusals, the seconds mode and the single instance.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/tools/CalculatorDialog.h"

namespace {

// Each test gets a fresh dialog that is shown and waited on until active, because QTest key clicks
// only edit fields and trigger the default button in a window that holds focus.
class CalculatorDialogTest : public ::testing::Test {
protected:
    CalculatorDialogTest() {
        m_Dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_Dialog));
    }

    // Forwards to the dialog's own field lookup, so tests reach each angle's degree, minute and
    // seconds edits directly and never search for them by position.
    QLineEdit* Field(ECalcAngle which, ECalcField field) { return m_Dialog.Field(which, field); }

    // Clicks into the field, replaces its text by typing, and leaves it with Tab.
    void Type(ECalcAngle which, ECalcField field, const char* text) {
        // Ctrl+A then Delete empties the field before typing, so the new text replaces the old one
        // rather than being inserted into it. The closing Tab matters: the refusal test shows a
        // value is only checked and restored once the field is left.
        QLineEdit* edit = Field(which, field);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // Passing no seconds skips that field entirely, which the minutes-with-decimals test needs
    // because the seconds edit is disabled there.
    void TypeAngle(ECalcAngle which, const char* degrees, const char* minutes, const char* seconds = nullptr) {
        Type(which, ECalcField::Degrees, degrees);
        Type(which, ECalcField::Minutes, minutes);
        if (seconds) Type(which, ECalcField::Seconds, seconds);
    }

    // Captions are matched exactly, padding spaces included, so " + " and " ---  " must be written
    // as the dialog shows them. The first match is clicked; a missing caption records a non-fatal
    // failure, and the test goes on.
    void Press(const char* caption) {
        for (QPushButton* button : m_Dialog.findChildren<QPushButton*>()) {
            if (button->text() == QString::fromUtf8(caption)) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no button " << caption;
    }

    // Joins R's three fields with single spaces, so 359°59'59" reads back as "359 59 59".
    QString Result() {
        return Field(ECalcAngle::R, ECalcField::Degrees)->text() + ' ' + Field(ECalcAngle::R, ECalcField::Minutes)->text() +
               ' ' + Field(ECalcAngle::R, ECalcField::Seconds)->text();
    }

    CCalculatorDlg m_Dialog;
};

}  // namespace

// Checks the state a new dialog starts in: R all zeros and read-only, seconds mode on, degree and
// minute fields limited to 4 and 2 characters, and every expected button caption present.
TEST_F(CalculatorDialogTest, OpensWithZerosTheSecondsModeAndItsButtons) {
    EXPECT_EQ(m_Dialog.windowTitle(), QString::fromUtf8("Калькулятор угловых величин"));
    EXPECT_EQ(Result(), QStringLiteral("0 0 0"));
    EXPECT_TRUE(m_Dialog.SecondsBox()->isChecked());
    EXPECT_EQ(m_Dialog.SecondsBox()->text(), QString::fromUtf8("Секунды"));
    EXPECT_TRUE(Field(ECalcAngle::R, ECalcField::Degrees)->isReadOnly());
    EXPECT_EQ(Field(ECalcAngle::A, ECalcField::Degrees)->maxLength(), 4);
    EXPECT_EQ(Field(ECalcAngle::A, ECalcField::Minutes)->maxLength(), 2);
    QStringList captions;
    for (QPushButton* button : m_Dialog.findChildren<QPushButton*>()) captions << button->text();
    for (const char* caption : {" + ", " ---  ", " C ", "Аргумент", "Cos", "Sin", "Tg", "Deg", "Rad", "Закрыть",
                                "Справка..."})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
}

// 359°59'59" + 0°0'1" makes a full turn and wraps to 0 0 0. After C clears A, 0 − 1" wraps the
// other way to 359 59 59. "Аргумент" then copies R back into A, so A's minutes read 59.
TEST_F(CalculatorDialogTest, SumAndDifferenceAcrossTheTurn) {
    TypeAngle(ECalcAngle::A, "359", "59", "59");
    TypeAngle(ECalcAngle::B, "0", "0", "1");
    Press(" + ");
    EXPECT_EQ(Result(), QStringLiteral("0 0 0"));

    Press(" C ");
    EXPECT_EQ(Field(ECalcAngle::A, ECalcField::Degrees)->text(), QStringLiteral("0"));
    TypeAngle(ECalcAngle::B, "0", "0", "1");
    Press(" ---  ");
    EXPECT_EQ(Result(), QStringLiteral("359 59 59"));

    Press("Аргумент");
    EXPECT_EQ(Field(ECalcAngle::A, ECalcField::Minutes)->text(), QStringLiteral("59"));
}

// The first Return is caught by the seconds edit and passed to the default " + " button. That
// gives 10°20'30" + 0°0'45.5" = 10°21'15.5". Ctrl+A leaves the old text selected, so the typed
// characters replace it.
TEST_F(CalculatorDialogTest, EnterInAFieldAdds) {
    TypeAngle(ECalcAngle::A, "10", "20", "30");
    QLineEdit* seconds = Field(ECalcAngle::B, ECalcField::Seconds);
    QTest::mouseClick(seconds, Qt::LeftButton);
    QTest::keyClick(seconds, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(seconds, "45.5");
    QTest::keyClick(seconds, Qt::Key_Return);  // " + " is the default button
    EXPECT_EQ(Result(), QStringLiteral("10 21 15.5"));
}

// Minutes of 75 and seconds of 60 are out of range, so the earlier 34 and 56 come back, and an
// empty degree field becomes 0. The four-character limit cuts "123456" to 1234. The sum reduces it
// past whole turns: 1234 − 3·360 = 154.
TEST_F(CalculatorDialogTest, ARefusedFieldShowsItsPreviousValue) {
    TypeAngle(ECalcAngle::A, "12", "34", "56");
    Type(ECalcAngle::A, ECalcField::Minutes, "75");
    EXPECT_EQ(Field(ECalcAngle::A, ECalcField::Minutes)->text(), QStringLiteral("34"));
    Type(ECalcAngle::A, ECalcField::Seconds, "60");
    EXPECT_EQ(Field(ECalcAngle::A, ECalcField::Seconds)->text(), QStringLiteral("56"));
    Type(ECalcAngle::A, ECalcField::Degrees, "");
    EXPECT_EQ(Field(ECalcAngle::A, ECalcField::Degrees)->text(), QStringLiteral("0"));
    // The field takes no more characters than its limit.
    Type(ECalcAngle::A, ECalcField::Degrees, "123456");
    EXPECT_EQ(Field(ECalcAngle::A, ECalcField::Degrees)->text(), QStringLiteral("1234"));
    Press(" + ");
    EXPECT_EQ(Result(), QStringLiteral("154 34 56"));
}

// Unchecking the box disables the seconds field and lets minutes take five characters with a
// decimal part. 10°30.5' + 0°29.5' = 10°60', which carries to 11 0 0. Checking the box again
// splits 20.25' into 20' and 0.25·60 = 15".
TEST_F(CalculatorDialogTest, WithoutSecondsTheMinutesTakeDecimals) {
    QTest::mouseClick(m_Dialog.SecondsBox(), Qt::LeftButton);
    EXPECT_FALSE(m_Dialog.SecondsBox()->isChecked());
    EXPECT_FALSE(Field(ECalcAngle::A, ECalcField::Seconds)->isEnabled());
    EXPECT_EQ(Field(ECalcAngle::A, ECalcField::Minutes)->maxLength(), 5);
    TypeAngle(ECalcAngle::A, "10", "30.5");
    TypeAngle(ECalcAngle::B, "0", "29.5");
    Press(" + ");
    EXPECT_EQ(Result(), QStringLiteral("11 0 0"));

    TypeAngle(ECalcAngle::A, "10", "20.25");
    QTest::mouseClick(m_Dialog.SecondsBox(), Qt::LeftButton);  // split into seconds
    EXPECT_EQ(Field(ECalcAngle::A, ECalcField::Minutes)->text(), QStringLiteral("20"));
    EXPECT_EQ(Field(ECalcAngle::A, ECalcField::Seconds)->text(), QStringLiteral("15"));
    EXPECT_TRUE(Field(ECalcAngle::A, ECalcField::Seconds)->isEnabled());
}

// 60° is put into R by adding it to a zero B. Cos writes 0.500000 to V with six decimals, and Rad
// writes 60·π/180 = 1.047198. Going back, Deg turns V = 0.5 rad into R: 28.6479° = 28°38'52.4".
// Text that is not a number leaves R unchanged.
TEST_F(CalculatorDialogTest, FunctionsAndRadiansThroughV) {
    TypeAngle(ECalcAngle::A, "60", "0", "0");
    Press(" + ");
    Press("Cos");
    EXPECT_EQ(m_Dialog.ValueField()->text(), QStringLiteral("0.500000"));
    Press("Rad");
    EXPECT_EQ(m_Dialog.ValueField()->text(), QStringLiteral("1.047198"));

    QLineEdit* value = m_Dialog.ValueField();
    QTest::mouseClick(value, Qt::LeftButton);
    QTest::keyClick(value, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(value, "0.5");
    Press("Deg");
    EXPECT_EQ(Result(), QStringLiteral("28 38 52.4"));
    QTest::keyClick(value, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(value, "abc");
    Press("Deg");  // not a number: R stays
    EXPECT_EQ(Result(), QStringLiteral("28 38 52.4"));
}

TEST(CalculatorWindow, OneCalculatorPerWindowAndHelpOnlyWhenGiven) {
    QWidget owner;
    owner.show();
    // QPointer becomes null if the dialog is destroyed, so the later checks compare against a live
    // object or null.
    QPointer<CCalculatorDlg> first = ShowCalculator(&owner);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    // A second call for the same owner returns the dialog already open, so no second one is
    // created.
    EXPECT_EQ(ShowCalculator(&owner), first.data());  // raised, not a second one

    QPushButton* help = nullptr;
    for (QPushButton* button : first->findChildren<QPushButton*>())
        if (button->text() == QString::fromUtf8("Справка...")) help = button;
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->isEnabled());
    // Help stays disabled until a callback is given; after that, each click calls the callback
    // once.
    int asked = 0;
    first->SetHelp([&asked] { ++asked; });
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(asked, 1);

    // A non-zero value is set first, so that reading "0" after reopening shows the dialog did not
    // come back with its old state.
    first->Field(ECalcAngle::A, ECalcField::Degrees)->setText(QStringLiteral("15"));
    for (QPushButton* button : first->findChildren<QPushButton*>())
        if (button->text() == QString::fromUtf8("Закрыть")) QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(first->isVisible());
    CCalculatorDlg* again = ShowCalculator(&owner);  // a closed one opens anew
    EXPECT_EQ(again->Field(ECalcAngle::A, ECalcField::Degrees)->text(), QStringLiteral("0"));
    // Only one calculator is left under the owner, so the closed one is not kept beside the new
    // one.
    EXPECT_EQ(owner.findChildren<CCalculatorDlg*>().size(), 1);
}

// Every row says what it holds, and the degree fields carry the degree sign.
TEST_F(CalculatorDialogTest, RowsAreLabelledAndDegreesCarryTheirSign) {
    // Collects every label's text so that row titles and degree signs can be counted.
    QStringList texts;
    for (const QLabel* label : m_Dialog.findChildren<QLabel*>()) texts << label->text();
    for (const char* label : {"Угол A:", "Угол B:", "Результат R:", "Число V:"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(label))) << label;
    // One degree sign for each of the three angles A, B and R, drawn as the real sign and not the
    // letter o.
    EXPECT_EQ(texts.count(QString::fromUtf8("°")), 3);
    EXPECT_FALSE(texts.contains(QStringLiteral("o")));
}
