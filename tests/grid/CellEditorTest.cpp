// The in-place editor as data: caret and selection in characters, the angle fields.

#include <gtest/gtest.h>

#include <cmath>

#include "core/angles/AngleConstants.h"
#include "grid/controller/CellEditor.h"

namespace {

// Caret, selection and length are counted in characters, so "Пункт" has length 5 although its
// UTF-8 takes ten bytes. Two Shift+Right presses select "Пу", and Insert replaces the selection
// and leaves the caret after the new text, at 1. DeleteForward then removes "н", and
// DeleteBackward removes "Ё".
TEST(TextEdit, KeysCountCharactersNotBytes) {
    CTextEdit edit;
    edit.SetText("Пункт");
    EXPECT_EQ(edit.GetLength(), 5u);
    EXPECT_EQ(edit.GetSelectionStart(), 0u);  // opened with all of it selected
    EXPECT_EQ(edit.GetSelectionEnd(), 5u);
    EXPECT_TRUE(edit.MoveLeft(false));  // a selection collapses to its start
    EXPECT_EQ(edit.GetCaret(), 0u);
    EXPECT_FALSE(edit.MoveLeft(false));  // would leave the text
    EXPECT_TRUE(edit.MoveRight(true));
    EXPECT_TRUE(edit.MoveRight(true));
    edit.Insert("Ё");  // replaces "Пу"
    EXPECT_EQ(edit.GetText(), "Ёнкт");
    EXPECT_EQ(edit.GetCaret(), 1u);
    edit.DeleteForward();
    EXPECT_EQ(edit.GetText(), "Ёкт");
    edit.DeleteBackward();
    EXPECT_EQ(edit.GetText(), "кт");
    edit.DeleteBackward();  // at the start: nothing
    EXPECT_EQ(edit.GetText(), "кт");
    // A caret past the end is clamped to the length, which is 2 here.
    edit.SetCaret(99, false);
    EXPECT_EQ(edit.GetCaret(), 2u);
    EXPECT_FALSE(edit.MoveRight(false));
    EXPECT_TRUE(edit.MoveRight(true));  // Shift at the end stays in the editor
    edit.Insert(" 12");
    EXPECT_EQ(edit.GetText(), "кт 12");
    // The selection from 1 to 4 of "кт 12" covers "т 1", so DeleteForward removes the selection
    // only, leaving "к2".
    edit.SetCaret(1, false);
    edit.SetCaret(4, true);
    edit.DeleteForward();
    EXPECT_EQ(edit.GetText(), "к2");
}

// Each byte that is not part of valid UTF-8 counts as one character. "a\xFF\xC3z" therefore has
// length 4 and comes back unchanged, and deleting before caret 2 removes only the \xFF byte.
TEST(TextEdit, BytesThatAreNotUtf8ComeBackUnchanged) {
    CTextEdit edit;
    edit.SetText("a\xFF\xC3z");
    EXPECT_EQ(edit.GetLength(), 4u);
    EXPECT_EQ(edit.GetText(), "a\xFF\xC3z");
    edit.SetCaret(2, false);
    edit.DeleteBackward();
    EXPECT_EQ(edit.GetText(), "a\xC3z");
}

// HandleKey and HandleText return true when the editor used the input; Tab and Up return false.
// End moves the caret after "P1", typing and Space give "P17 ", and Shift+Home selects those four
// characters. Escape restores the opening text and clears the changed flag.
TEST(CellEditor, TextModeKeys) {
    CCellEditor editor;
    editor.OpenText({1, 0, -1}, "P1");
    EXPECT_FALSE(editor.IsChanged());
    EXPECT_TRUE(editor.HandleKey(EGridKey::End, kGridNoModifier));
    EXPECT_TRUE(editor.HandleText("7"));
    EXPECT_TRUE(editor.HandleKey(EGridKey::Space, kGridNoModifier));
    EXPECT_EQ(editor.GetTextEdit().GetText(), "P17 ");
    EXPECT_TRUE(editor.IsChanged());
    EXPECT_TRUE(editor.HandleKey(EGridKey::Home, kGridShift));
    EXPECT_EQ(editor.GetTextEdit().GetSelectionEnd() - editor.GetTextEdit().GetSelectionStart(), 4u);
    EXPECT_FALSE(editor.HandleKey(EGridKey::Tab, kGridNoModifier));
    EXPECT_FALSE(editor.HandleKey(EGridKey::Up, kGridNoModifier));
    EXPECT_TRUE(editor.HandleKey(EGridKey::Escape, kGridNoModifier));
    EXPECT_EQ(editor.GetTextEdit().GetText(), "P1");
    EXPECT_FALSE(editor.IsChanged());
}

// A negative angle opens with the sign on the degrees only, and the seconds are shown with one
// decimal, so 15.24 shows as 15.2. Left and Right move between the three fields.
TEST(CellEditor, AngleFieldsFromAndToRadians) {
    const double value = -(5 + 30 / 60.0 + 15.24 / 3600.0) * angle::kRadPerDegree;
    CCellEditor editor;
    editor.OpenFields({0, 2, 0}, value, 1);
    EXPECT_EQ(editor.GetMode(), EEditorMode::Fields);
    EXPECT_EQ(editor.GetFieldEdit(0).GetText(), "-5");
    EXPECT_EQ(editor.GetFieldEdit(1).GetText(), "30");
    EXPECT_EQ(editor.GetFieldEdit(2).GetText(), "15.2");
    EXPECT_FALSE(editor.IsChanged());
    EXPECT_EQ(editor.GetField(), 0);
    EXPECT_FALSE(editor.HandleKey(EGridKey::Left, kGridNoModifier));  // leaves to the cell before
    EXPECT_TRUE(editor.HandleKey(EGridKey::Right, kGridNoModifier));
    EXPECT_TRUE(editor.HandleKey(EGridKey::Right, kGridNoModifier));
    EXPECT_EQ(editor.GetField(), 2);
    // Right in the last field is not taken, just as Left in the first one is not.
    EXPECT_FALSE(editor.HandleKey(EGridKey::Right, kGridNoModifier));
    EXPECT_TRUE(editor.HandleText("40,5"));  // replaces the whole field; a decimal comma is read
    EXPECT_TRUE(editor.IsChanged());
    CCellValue read;
    std::string message;
    // ReadFields applies the sign of the degrees to the minutes and seconds as well: -5 30 40.5
    // reads as -(5 + 30/60 + 40.5/3600) degrees, in radians.
    ASSERT_TRUE(editor.ReadFields(read, message));
    EXPECT_NEAR(std::get<double>(read), -(5 + 30 / 60.0 + 40.5 / 3600.0) * angle::kRadPerDegree, 1e-15);
    EXPECT_TRUE(editor.HandleKey(EGridKey::Home, kGridNoModifier));
    EXPECT_EQ(editor.GetField(), 0);
    // Home returns to field 0, and "inf" replaces the degrees there. ReadFields then returns false
    // and fills message instead of giving a value.
    EXPECT_TRUE(editor.HandleText("inf"));
    EXPECT_FALSE(editor.ReadFields(read, message));
    EXPECT_EQ(message, "Значение должно быть конечным числом");
}

TEST(CellEditor, WithoutSecondsTwoFieldsTakeDegreesAndDecimalMinutes) {
    const double value = (5 + 30 / 60.0 + 18 / 3600.0) * angle::kRadPerDegree;
    CCellEditor editor;
    // With false as the last argument, only two fields are opened: whole degrees and minutes with
    // one decimal. 18" is 0.3', so the minutes show 30.3, and the third field stays empty.
    editor.OpenFields({0, 2, 0}, value, 1, false);
    EXPECT_EQ(editor.GetFieldCount(), 2);
    EXPECT_EQ(editor.GetFieldEdit(0).GetText(), "5");
    EXPECT_EQ(editor.GetFieldEdit(1).GetText(), "30.3");  // 30.3'
    EXPECT_EQ(editor.GetFieldEdit(2).GetText(), "");
    EXPECT_TRUE(editor.HandleKey(EGridKey::End, kGridNoModifier));
    EXPECT_EQ(editor.GetField(), 1);
    EXPECT_FALSE(editor.HandleKey(EGridKey::Right, kGridNoModifier));  // no seconds field to go to
    EXPECT_TRUE(editor.HandleText("45,5"));
    CCellValue read;
    std::string message;
    ASSERT_TRUE(editor.ReadFields(read, message));
    EXPECT_NEAR(std::get<double>(read), (5 + 45.5 / 60.0) * angle::kRadPerDegree, 1e-15);
}

// A field left as shown keeps the unrounded value it was opened with, even though its text is
// rounded (15.3 in seconds mode, 30.3' without seconds). Changing only the degrees gives back
// 6°30'15.27", in both modes.
TEST(CellEditor, FieldsLeftAsShownKeepTheirUnroundedValue) {
    const double value = (5 + 30 / 60.0 + 15.27 / 3600.0) * angle::kRadPerDegree;
    for (const bool seconds : {true, false}) {
        CCellEditor editor;
        editor.OpenFields({0, 2, 0}, value, 1, seconds);
        EXPECT_TRUE(editor.HandleText("6"));  // only the degrees change
        CCellValue read;
        std::string message;
        ASSERT_TRUE(editor.ReadFields(read, message));
        EXPECT_NEAR(std::get<double>(read), (6 + 30 / 60.0 + 15.27 / 3600.0) * angle::kRadPerDegree, 1e-15)
            << "seconds " << seconds;
    }
}

// Each case types one bad text into a single field of 342°24'42.5". ReadFields must then fail with
// that field's message instead of reading the other fields alone. Degrees refuse values of 360 and
// beyond, even very large or very negative ones. Minutes also refuse negatives.
TEST(CellEditor, AngleFieldsRefuseWhatIsNoAngleWithItsReason) {
    const double value = (342 + 24 / 60.0 + 42.5 / 3600.0) * angle::kRadPerDegree;
    const struct {
        int m_nField;
        const char* m_szText;
        const char* m_szMessage;
    } cases[] = {
        {0, "abc", "Значение должно быть числом"},  // never 0°24'42.5"
        {0, "34O", "Значение должно быть числом"},
        {0, "400", "Градусы должны быть меньше 360"},
        {0, "2147483648", "Градусы должны быть меньше 360"},
        {0, "-1e300", "Градусы должны быть меньше 360"},
        {1, "75", "Минуты должны быть меньше 60"},
        {1, "-5", "Минуты не могут быть отрицательными"},
        {2, "80", "Секунды должны быть меньше 60"},
        {2, "4x", "Значение должно быть числом"},
    };
    for (const auto& c : cases) {
        CCellEditor editor;
        editor.OpenFields({0, 2, 0}, value, 1);
        // SelectField picks the field, and the HandleText after it replaces that field's whole
        // text, as in the earlier test.
        editor.SelectField(c.m_nField);
        editor.HandleText(c.m_szText);
        CCellValue read;
        std::string message;
        EXPECT_FALSE(editor.ReadFields(read, message)) << c.m_szText;
        EXPECT_EQ(message, c.m_szMessage) << c.m_szText;
    }
}

// 59.96" shows rounded, so the fields carry into 11 0 0.0. Typing "12" into the degrees still
// gives back the opening value plus exactly one degree, because the hidden 59'59.96" is kept.
// Without seconds, the 59.9993' carries the same way.
TEST(CellEditor, FieldsShowACarriedAngleAndGiveItBackExactly) {
    const double value = (10 + 59 / 60.0 + 59.96 / 3600.0) * angle::kRadPerDegree;
    CCellEditor editor;
    editor.OpenFields({0, 2, 0}, value, 1);
    EXPECT_EQ(editor.GetFieldEdit(0).GetText(), "11");
    EXPECT_EQ(editor.GetFieldEdit(1).GetText(), "0");
    EXPECT_EQ(editor.GetFieldEdit(2).GetText(), "0.0");  // never 10 59 60.0
    EXPECT_TRUE(editor.HandleText("12"));
    CCellValue read;
    std::string message;
    ASSERT_TRUE(editor.ReadFields(read, message));
    EXPECT_NEAR(std::get<double>(read), value + angle::kRadPerDegree, 1e-15);

    editor.OpenFields({0, 2, 0}, value, 1, false);
    EXPECT_EQ(editor.GetFieldEdit(0).GetText(), "11");
    EXPECT_EQ(editor.GetFieldEdit(1).GetText(), "0.0");  // 59.9993' never shown as 60.0'
}

TEST(CellEditor, EmptyAngleCellsAndLists) {
    CCellEditor editor;
    editor.OpenFields({0, 1, -1}, CCellValue(), 1);
    for (int field = 0; field < 3; ++field) EXPECT_EQ(editor.GetFieldEdit(field).GetText(), "");
    CCellValue read = 1.0;
    std::string message;
    ASSERT_TRUE(editor.ReadFields(read, message));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(read));
    editor.HandleKey(EGridKey::End, kGridNoModifier);
    editor.HandleText("30");
    ASSERT_TRUE(editor.ReadFields(read, message));
    EXPECT_NEAR(std::get<double>(read), 30 / 3600.0 * angle::kRadPerDegree, 1e-18);

    // List mode starts at the index of the current text among the items, and at -1 when the text
    // is not listed. Typed text and Left are not taken in this mode.
    editor.OpenList({2, 5, -1}, {"0101", "0102", "0201"}, "0102");
    EXPECT_EQ(editor.GetMode(), EEditorMode::List);
    EXPECT_EQ(editor.GetListIndex(), 1);
    EXPECT_FALSE(editor.HandleText("x"));
    EXPECT_FALSE(editor.HandleKey(EGridKey::Left, kGridNoModifier));
    editor.OpenList({2, 5, -1}, {"0101"}, "9999");
    EXPECT_EQ(editor.GetListIndex(), -1);
}

}  // namespace
