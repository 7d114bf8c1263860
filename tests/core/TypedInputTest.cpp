// What a user types for a number or an angle: read as a whole or refused with its reason.

#include <gtest/gtest.h>

#include <string>

#include "core/angles/AngleConstants.h"
#include "core/angles/TypedInput.h"

namespace {

// Each case begins with value at -1.0 and still expects 0.0 after every refusal, so
// ReadNumberInput writes the output whatever the outcome. Blanks around the number are trimmed,
// but the rest must parse as one whole number. "1e-999" underflows to 0.0 and is accepted, while
// "1e999" overflows and is refused as not finite, like nan and infinity in any case or sign.
TEST(TypedInput, ANumberIsTheWholeTextOrNothing) {
    const struct {
        const char* m_szText;
        ENumberInput m_eResult;
        double m_dValue;
    } cases[] = {
        {"", ENumberInput::Empty, 0.0},
        {"  \t", ENumberInput::Empty, 0.0},
        {"12.5", ENumberInput::Number, 12.5},
        {" -3.25e2 ", ENumberInput::Number, -325.0},
        {"+.5", ENumberInput::Number, 0.5},
        {"5.", ENumberInput::Number, 5.0},
        {"1e-999", ENumberInput::Number, 0.0},
        {"abc", ENumberInput::NotNumber, 0.0},
        {"50O0", ENumberInput::NotNumber, 0.0},  // a letter O among the digits
        {"3.5abc", ENumberInput::NotNumber, 0.0},
        {"1.2.3", ENumberInput::NotNumber, 0.0},
        {"1 000", ENumberInput::NotNumber, 0.0},
        {"-", ENumberInput::NotNumber, 0.0},
        {"1e", ENumberInput::NotNumber, 0.0},
        {"nan", ENumberInput::NotFinite, 0.0},
        {"-NaN", ENumberInput::NotFinite, 0.0},
        {"+Infinity", ENumberInput::NotFinite, 0.0},
        {"1e999", ENumberInput::NotFinite, 0.0},
        {"-1e999", ENumberInput::NotFinite, 0.0},
    };
    for (const auto& c : cases) {
        // -1.0 matches no expected value, so a reader that left the output untouched would fail
        // the next check.
        double value = -1.0;
        EXPECT_EQ(ReadNumberInput(c.m_szText, value), c.m_eResult) << c.m_szText;
        EXPECT_EQ(value, c.m_dValue) << c.m_szText;
    }
    // Only the two refusals have a message; a successful read maps to the empty string, which
    // ReadAngleField and ReadAngleText below also use to mean "taken".
    EXPECT_EQ(NumberInputMessage(ENumberInput::NotNumber), "Значение должно быть числом");
    EXPECT_EQ(NumberInputMessage(ENumberInput::NotFinite), "Значение должно быть конечным числом");
    EXPECT_EQ(NumberInputMessage(ENumberInput::Number), "");
}

// ReadAngleField returns an empty string when the text is taken, and otherwise the first rule that
// fails: a number as in ReadNumberInput, then the field's range. Degrees may be negative, but
// their magnitude must stay under 360, so -359.5 passes and -400 fails. Huge values such as
// 2147483648 or -1e300 get the range message, not a number message. Minutes and seconds must lie
// in [0, 60), and a blank field is taken with no message.
TEST(TypedInput, AngleFieldsHoldTheirMeaning) {
    const struct {
        EAngleField m_eField;
        const char* m_szText;
        const char* m_szMessage;
    } cases[] = {
        {EAngleField::Degrees, "342", ""},
        {EAngleField::Degrees, "-359.5", ""},
        {EAngleField::Degrees, "360", "Градусы должны быть меньше 360"},
        {EAngleField::Degrees, "-400", "Градусы должны быть меньше 360"},
        {EAngleField::Degrees, "2147483648", "Градусы должны быть меньше 360"},
        {EAngleField::Degrees, "-1e300", "Градусы должны быть меньше 360"},
        {EAngleField::Degrees, "abc", "Значение должно быть числом"},
        {EAngleField::Degrees, "1e999", "Значение должно быть конечным числом"},
        {EAngleField::Minutes, "59.99", ""},
        {EAngleField::Minutes, "60", "Минуты должны быть меньше 60"},
        {EAngleField::Minutes, "-5", "Минуты не могут быть отрицательными"},
        {EAngleField::Minutes, "5x", "Значение должно быть числом"},
        {EAngleField::Seconds, "59.96", ""},
        {EAngleField::Seconds, "80", "Секунды должны быть меньше 60"},
        {EAngleField::Seconds, "-0.1", "Секунды не могут быть отрицательными"},
        {EAngleField::Seconds, " ", ""},
    };
    for (const auto& c : cases) {
        double value = 0.0;
        bool empty = false;
        EXPECT_EQ(ReadAngleField(c.m_eField, c.m_szText, value, empty), c.m_szMessage) << c.m_szText;
    }
}

// All three parts are added before one multiplication, so 12°05'07.3" is 12 + 5/60 + 7.3/3600 ≈
// 12.08536 degrees. A negative angle is built by negating the result, as in -Radians(0, 30, 0).
double Radians(double degrees, double minutes, double seconds) {
    return (degrees + minutes / 60.0 + seconds / 3600.0) * angle::kRadPerDegree;
}

// ReadAngleText takes up to three numbers, split by the degree, minute and second marks, commas or
// blanks, or one decimal degree, and yields radians. A leading minus applies to the whole angle.
// Refusals reuse the field messages and are checked for each part and then for the total: in
// "359.9 10" both parts are in range, but 359.9 + 10/60 = 360.067 degrees, so the degrees message
// appears.
TEST(TypedInput, AngleTextReadsTheCellFormsAndRefusesWhatIsNoAngle) {
    const struct {
        const char* m_szText;
        double m_dRadians;
    } taken[] = {
        {"12°05'07.3\"", Radians(12, 5, 7.3)},
        {"12,5,7.3", Radians(12, 5, 7.3)},
        {" 12 5 7.3 ", Radians(12, 5, 7.3)},
        {"-0°30'00.0\"", -Radians(0, 30, 0)},
        {"-10", -Radians(10, 0, 0)},
        {"12.5", Radians(12.5, 0, 0)},
        {"359 59 59.9", Radians(359, 59, 59.9)},
    };
    for (const auto& c : taken) {
        double radians = 0.0;
        // empty starts true, so the check after the call shows that a parsed angle clears it.
        bool empty = true;
        EXPECT_EQ(ReadAngleText(c.m_szText, radians, empty), "") << c.m_szText;
        EXPECT_FALSE(empty) << c.m_szText;
        // A tolerance of 1e-15 rad admits only rounding differences between the reader's sum and
        // the one in Radians.
        EXPECT_NEAR(radians, c.m_dRadians, 1e-15) << c.m_szText;
    }
    const struct {
        const char* m_szText;
        const char* m_szMessage;
    } refused[] = {
        {"400", "Градусы должны быть меньше 360"},
        {"10 75 80", "Минуты должны быть меньше 60"},
        {"10 30 80", "Секунды должны быть меньше 60"},
        {"10 -5 0", "Минуты не могут быть отрицательными"},
        {"359.9 10", "Градусы должны быть меньше 360"},  // the whole is past a turn
        {"abc", "Значение должно быть числом"},
        {"34O 24 42.5", "Значение должно быть числом"},
        {"°'", "Значение должно быть числом"},
        {"12,inf,0", "Значение должно быть конечным числом"},
        {"1 2 3 4", "Угол задается не более чем тремя числами: градусы, минуты, секунды"},
    };
    // On refusal only the message is compared.
    for (const auto& c : refused) {
        double radians = 7.0;
        bool empty = false;
        EXPECT_EQ(ReadAngleText(c.m_szText, radians, empty), c.m_szMessage) << c.m_szText;
    }
    // Blank text is taken, with an empty message, but it is marked empty, so an empty message
    // alone does not mean an angle was read.
    double radians = 7.0;
    bool empty = false;
    EXPECT_EQ(ReadAngleText("  ", radians, empty), "");
    EXPECT_TRUE(empty);
}

}  // namespace
