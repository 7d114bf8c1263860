// The angle calculator without its dialog: sums and differences with their carries, the
// functions of the result, the radians, the seconds mode and what the fields refuse.
#include <gtest/gtest.h>

#include <ostream>

#include "frame/calculator/AngleCalculator.h"

// A failing comparison prints the angle (found by gtest next to the type).
inline void PrintTo(const CCalcAngle& angle, std::ostream* out) {
    *out << angle.m_nDegrees << "d " << angle.m_dMinutes << "m " << angle.m_dSeconds << "s";
}

namespace {

// The three fields of an angle typed as a user types them.
void Type(CAngleCalculator& calc, ECalcAngle which, const char* degrees, const char* minutes,
          const char* seconds = nullptr) {
    // An ASSERT inside a void helper returns from Type only, so a refused field stops the typing
    // while the calling test goes on with the failure recorded. The streamed text names the
    // refused input.
    ASSERT_TRUE(calc.Enter(which, ECalcField::Degrees, degrees)) << degrees;
    ASSERT_TRUE(calc.Enter(which, ECalcField::Minutes, minutes)) << minutes;
    if (seconds) {
        ASSERT_TRUE(calc.Enter(which, ECalcField::Seconds, seconds)) << seconds;
    }
}

// Joins the degrees, minutes and seconds texts of one angle with single spaces, which is the form
// every expected result below is written in.
std::string Shown(const CAngleCalculator& calc, ECalcAngle which) {
    return calc.FieldText(which, ECalcField::Degrees) + " " + calc.FieldText(which, ECalcField::Minutes) + " " +
           calc.FieldText(which, ECalcField::Seconds);
}

// One row of the arithmetic table: the seconds mode to set, the texts typed into A and B, and
// whether R is A minus B instead of A plus B. A null seconds text leaves that field untyped, as
// decimal-minute mode needs.
struct CArithmeticCase {
    const char* m_pszName;
    bool m_bSeconds;
    const char* m_A[3];
    const char* m_B[3];
    bool m_bSubtract;
    const char* m_pszResult;  // degrees, minutes, seconds as the fields show them
};

// Every result is reduced into 0..359 degrees. 9999 + 1 = 10000, which is 27 turns (9720) plus
// 280. -999 - 9999 = -10998, and adding 31 turns (11160) gives 162. A negative degrees field still
// adds its minutes: -10 with 30' is -9.5 degrees, shown as 350 30 0. Hundredths of seconds must
// sum exactly, so 0.1 + 0.2 shows as 0.3.
const CArithmeticCase kArithmetic[] = {
    {"FullTurnCarriesToZero", true, {"359", "59", "59"}, {"0", "0", "1"}, false, "0 0 0"},
    {"BelowZeroBorrowsFromTheTurn", true, {"0", "0", "0"}, {"0", "0", "1"}, true, "359 59 59"},
    {"DecimalMinutesCarryIntoADegree", false, {"10", "30.5", nullptr}, {"0", "29.5", nullptr}, false, "11 0 0"},
    {"SecondsAndMinutesBothCarry", true, {"10", "59", "30.5"}, {"20", "0", "29.5"}, false, "31 0 0"},
    {"HundredthsThatSumToAMinute", true, {"0", "0", "59.99"}, {"0", "0", "0.01"}, false, "0 1 0"},
    {"HundredthsAreKeptExactly", true, {"0", "0", "0.1"}, {"0", "0", "0.2"}, false, "0 0 0.3"},
    {"DifferenceBorrowsBothFields", true, {"10", "0", "0"}, {"0", "0", "0.01"}, true, "9 59 59.99"},
    {"DegreesBeyondATurnAreReduced", true, {"9999", "0", "0"}, {"1", "0", "0"}, false, "280 0 0"},
    {"NegativeDegreesCountFromTheTurn", true, {"-10", "30", "0"}, {"0", "0", "0"}, false, "350 30 0"},
    {"ALargeDifferenceStaysInTheTurn", true, {"-999", "0", "0"}, {"9999", "0", "0"}, true, "162 0 0"},
};

// An empty fixture is needed only so that TEST_P can take each CArithmeticCase as its parameter.
class CalculatorArithmetic : public ::testing::TestWithParam<CArithmeticCase> {};

}  // namespace

TEST_P(CalculatorArithmetic, GivesTheResultWithinOneTurn) {
    const CArithmeticCase& c = GetParam();
    CAngleCalculator calc;
    calc.SetSecondsMode(c.m_bSeconds);
    Type(calc, ECalcAngle::A, c.m_A[0], c.m_A[1], c.m_A[2]);
    Type(calc, ECalcAngle::B, c.m_B[0], c.m_B[1], c.m_B[2]);
    // The conditional expression only picks which operation fills R; its value is unused.
    c.m_bSubtract ? calc.Subtract() : calc.Add();
    EXPECT_EQ(Shown(calc, ECalcAngle::R), c.m_pszResult);
}

// The fourth argument names each instantiated test after its case's m_pszName, so a failure
// reports a name such as Cases/CalculatorArithmetic.FullTurnCarriesToZero.
INSTANTIATE_TEST_SUITE_P(Cases, CalculatorArithmetic, ::testing::ValuesIn(kArithmetic),
                         [](const auto& info) { return std::string(info.param.m_pszName); });

// A new calculator starts in seconds mode, with every field of A, B and R at zero and the value
// line at "0". The limits are character counts per field. With the seconds mode off, the minutes
// field widens to five characters so that decimal minutes such as "59.99" fit.
TEST(AngleCalculator, OpensWithZerosAndTheSecondsModeOn) {
    CAngleCalculator calc;
    EXPECT_TRUE(calc.SecondsMode());
    for (ECalcAngle which : {ECalcAngle::A, ECalcAngle::B, ECalcAngle::R}) EXPECT_EQ(Shown(calc, which), "0 0 0");
    EXPECT_EQ(calc.Value(), "0");
    EXPECT_EQ(CalcFieldLimit(ECalcField::Degrees, true), 4);
    EXPECT_EQ(CalcFieldLimit(ECalcField::Minutes, true), 2);
    EXPECT_EQ(CalcFieldLimit(ECalcField::Seconds, true), 5);
    EXPECT_EQ(CalcFieldLimit(ECalcField::Minutes, false), 5);
}

// Each angle is typed into A and added to a B that is still zero, so R equals A. Every function
// reads R rather than the previous value: Sin after Cos still gives the sine of R. Values have six
// decimals. At 90 and 270 degrees the tangent shows kTangentUndefined, while 89°59'59.99" still
// gives a finite tangent.
TEST(AngleCalculator, FunctionsOfTheResultWithSixDecimals) {
    const struct {
        const char* m_R[3];
        const char* m_pszCos;
        const char* m_pszSin;
        const char* m_pszTan;
        const char* m_pszRad;
    } cases[] = {
        {{"60", "0", "0"}, "0.500000", "0.866025", "1.732051", "1.047198"},
        {{"30", "0", "0"}, "0.866025", "0.500000", "0.577350", "0.523599"},
        {{"90", "0", "0"}, "0.000000", "1.000000", kTangentUndefined, "1.570796"},
        {{"180", "0", "0"}, "-1.000000", "0.000000", "0.000000", "3.141593"},
        {{"270", "0", "0"}, "0.000000", "-1.000000", kTangentUndefined, "4.712389"},
        {{"45", "30", "15.5"}, "0.700856", "0.713303", "1.017760", "0.794200"},
        {{"89", "59", "59.99"}, "0.000000", "1.000000", "20626480.632563", "1.570796"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_R[0]);
        CAngleCalculator calc;
        Type(calc, ECalcAngle::A, c.m_R[0], c.m_R[1], c.m_R[2]);
        calc.Add();
        calc.Cos();
        EXPECT_EQ(calc.Value(), c.m_pszCos);
        calc.Sin();
        EXPECT_EQ(calc.Value(), c.m_pszSin);
        calc.Tan();
        EXPECT_EQ(calc.Value(), c.m_pszTan);
        // ToRadians also reads R, so 60 degrees gives π/3, about 1.047198.
        calc.ToRadians();
        EXPECT_EQ(calc.Value(), c.m_pszRad);
    }
}

// FromRadians reads the value line and writes degrees into R; a negative value gives the same
// angle as its magnitude. 1.047198 rad is π/3 plus about 4.5e-7 rad, which is 0.0926", shown as
// 0.09. 7 rad is about 401.07°, so the whole degrees become 41.
TEST(AngleCalculator, DegFromRadians) {
    const struct {
        bool m_bSeconds;
        const char* m_pszValue;
        const char* m_pszResult;
    } cases[] = {
        {true, "1.047198", "60 0 0.09"},
        {true, "-1.047198", "60 0 0.09"},       // the magnitude is taken
        {true, "0.0174532925199", "1 0 0"},     // 59.99999 seconds round up to the next degree
        {false, "0.0174532925199", "1 0 0"},
        {false, "0.5", "28 38.87 0"},
        {true, "0.5", "28 38 52.4"},
        {true, "7", "41 4 13.64"},              // beyond a turn: the whole degrees modulo 360
        {true, "1,5", "85 56 37.21"},           // a decimal comma
        {true, "1e300", nullptr},               // a finite number far beyond: still within one turn
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszValue);
        CAngleCalculator calc;
        calc.SetSecondsMode(c.m_bSeconds);
        calc.SetValue(c.m_pszValue);
        ASSERT_TRUE(calc.FromRadians());
        // The 1e300 case has no expected text; only the range checks below apply to it.
        if (c.m_pszResult) {
            EXPECT_EQ(Shown(calc, ECalcAngle::R), c.m_pszResult);
        }
        EXPECT_GE(calc.Angle(ECalcAngle::R).m_nDegrees, 0);
        EXPECT_LT(calc.Angle(ECalcAngle::R).m_nDegrees, 360);
    }
}

// Text that is not a finite number makes FromRadians return false and leaves R as the addition set
// it. This includes the text shown for an undefined tangent and a number that overflows a double,
// such as 1e999.
TEST(AngleCalculator, DegRefusesWhatIsNotANumber) {
    for (const char* value : {"", "abc", "1.5x", "inf", "nan", "1e999", kTangentUndefined}) {
        SCOPED_TRACE(value);
        CAngleCalculator calc;
        // The addition puts 12 34 56 into R first, so that an unchanged R can be checked after the
        // refusal.
        Type(calc, ECalcAngle::A, "12", "34", "56");
        calc.Add();
        calc.SetValue(value);
        EXPECT_FALSE(calc.FromRadians());
        EXPECT_EQ(Shown(calc, ECalcAngle::R), "12 34 56");
    }
}

// Turning the seconds off folds each angle's seconds into decimal minutes (30" is 0.5'), and
// turning them on splits the minutes again, so A comes back as 10 20 30. B's 59'59.9" is 59.998',
// which shows as 360 0 0. B stays at 360 because A and B are not reduced into one turn; only R is.
// R is 370 20 29.9 reduced to 10 20 29.9, which folds to 20.498' and shows as 20.5.
TEST(AngleCalculator, TurningTheSecondsOffFoldsThemAndOnSplitsThem) {
    CAngleCalculator calc;
    Type(calc, ECalcAngle::A, "10", "20", "30");
    Type(calc, ECalcAngle::B, "359", "59", "59.9");  // 59.998 minutes: folds to the next degree
    calc.Add();                                     // R = 10 20 29.9
    calc.SetSecondsMode(false);
    EXPECT_EQ(Shown(calc, ECalcAngle::A), "10 20.5 0");
    EXPECT_EQ(Shown(calc, ECalcAngle::B), "360 0 0");
    EXPECT_EQ(Shown(calc, ECalcAngle::R), "10 20.5 0");
    calc.SetSecondsMode(true);
    EXPECT_EQ(Shown(calc, ECalcAngle::A), "10 20 30");
    EXPECT_EQ(Shown(calc, ECalcAngle::B), "360 0 0");

    // 59 minutes 59.9 seconds of R fold to a whole turn, which R shows as 0.
    calc.Clear();
    Type(calc, ECalcAngle::A, "359", "59", "59.9");
    calc.Add();
    calc.SetSecondsMode(false);
    EXPECT_EQ(Shown(calc, ECalcAngle::R), "0 0 0");

    // A hundredth of a minute is 0.6 seconds: decimal minutes split exactly and fold back.
    CAngleCalculator decimal;
    // The decimal minutes are typed with the seconds off. Splitting 30.33' gives 30' and 0.33 × 60
    // = 19.8". Splitting 59.99' gives 59' 59.4", and folding that back gives exactly 59.99' again.
    // The 9999 degrees are left unreduced.
    decimal.SetSecondsMode(false);
    Type(decimal, ECalcAngle::A, "5", "30.33");
    Type(decimal, ECalcAngle::B, "9999", "59.99");
    decimal.SetSecondsMode(true);
    EXPECT_EQ(Shown(decimal, ECalcAngle::A), "5 30 19.8");
    EXPECT_EQ(Shown(decimal, ECalcAngle::B), "9999 59 59.4");
    decimal.SetSecondsMode(false);
    EXPECT_EQ(Shown(decimal, ECalcAngle::B), "9999 59.99 0");
}

// A at 9999 and B at -999, both with 59'59.99", push each field to its longest text. The mode goes
// off, on and off again with a subtraction after each change. Every text of A, B and R must stay
// within CalcFieldLimit for the mode in force at that moment.
TEST(AngleCalculator, EveryTextFitsItsField) {
    CAngleCalculator calc;
    Type(calc, ECalcAngle::A, "9999", "59", "59.99");
    Type(calc, ECalcAngle::B, "-999", "59", "59.99");
    for (bool seconds : {false, true, false}) {
        calc.SetSecondsMode(seconds);
        calc.Subtract();
        for (ECalcAngle which : {ECalcAngle::A, ECalcAngle::B, ECalcAngle::R})
            for (ECalcField field : {ECalcField::Degrees, ECalcField::Minutes, ECalcField::Seconds})
                EXPECT_LE(calc.FieldText(which, field).size(), static_cast<size_t>(CalcFieldLimit(field, seconds)))
                    << calc.FieldText(which, field);
    }
}

// Each refused text must make Enter return false and leave A exactly as it was typed. With the
// seconds on, minutes take only whole values from 0 to 59 (".5" is refused too). Seconds refuse
// 60, negatives, exponent forms, "nan" and more than five characters. With the seconds off,
// decimal minutes of 60 or more are refused and the seconds field refuses even "5". Degrees refuse
// fractions, a lone minus, five digits and letters.
TEST(AngleCalculator, FieldsRefuseWhatTheyCannotHold) {
    const struct {
        bool m_bSeconds;
        ECalcField m_eField;
        const char* m_pszText;
    } refused[] = {
        {true, ECalcField::Minutes, "60"},      {true, ECalcField::Minutes, "-1"},
        {true, ECalcField::Seconds, "60"},      {true, ECalcField::Seconds, "6e1"},
        {true, ECalcField::Seconds, "-0.01"},   {true, ECalcField::Seconds, "abc"},
        {true, ECalcField::Seconds, "1e2"},     {true, ECalcField::Seconds, "nan"},
        {true, ECalcField::Seconds, "123456"},  {false, ECalcField::Minutes, "60.00"},
        {false, ECalcField::Minutes, "75"},     {false, ECalcField::Seconds, "5"},
        {true, ECalcField::Minutes, ".5"},      {true, ECalcField::Degrees, "12.5"},
        {true, ECalcField::Degrees, "-"},       {true, ECalcField::Degrees, "12345"},
        {true, ECalcField::Degrees, "x"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.m_pszText);
        CAngleCalculator calc;
        calc.SetSecondsMode(c.m_bSeconds);
        Type(calc, ECalcAngle::A, "7", "8", c.m_bSeconds ? "9" : nullptr);
        const CCalcAngle before = calc.Angle(ECalcAngle::A);
        EXPECT_FALSE(calc.Enter(ECalcAngle::A, c.m_eField, c.m_pszText));
        EXPECT_EQ(calc.Angle(ECalcAngle::A), before);
    }
    CAngleCalculator calc;
    EXPECT_FALSE(calc.Enter(ECalcAngle::R, ECalcField::Degrees, "5"));  // the result is read only
}

// An emptied field is accepted and stores zero. The degrees of A and B may be negative and are
// kept as typed, unreduced, next to positive minutes and seconds.
TEST(AngleCalculator, EmptiedFieldsReadAsZero) {
    CAngleCalculator calc;
    Type(calc, ECalcAngle::B, "12", "34", "56.7");
    for (ECalcField field : {ECalcField::Degrees, ECalcField::Minutes, ECalcField::Seconds}) {
        EXPECT_TRUE(calc.Enter(ECalcAngle::B, field, ""));
        EXPECT_EQ(calc.FieldText(ECalcAngle::B, field), "0");
    }
    EXPECT_TRUE(calc.Enter(ECalcAngle::B, ECalcField::Minutes, "59"));
    EXPECT_TRUE(calc.Enter(ECalcAngle::B, ECalcField::Seconds, "59.99"));
    EXPECT_TRUE(calc.Enter(ECalcAngle::B, ECalcField::Degrees, "-359"));
    EXPECT_EQ(Shown(calc, ECalcAngle::B), "-359 59 59.99");
}

// Clear zeroes A and B but keeps R. TakeResult copies R into A so that the next operation builds
// on it: 100 10 10 plus 200 20 20 is 300 30 30, and 300 30 30 plus 60 is 360 30 30, reduced to 0
// 30 30.
TEST(AngleCalculator, ClearArgumentAndTheResult) {
    CAngleCalculator calc;
    Type(calc, ECalcAngle::A, "100", "10", "10");
    Type(calc, ECalcAngle::B, "200", "20", "20");
    calc.Add();
    calc.Clear();
    EXPECT_EQ(Shown(calc, ECalcAngle::A), "0 0 0");
    EXPECT_EQ(Shown(calc, ECalcAngle::B), "0 0 0");
    EXPECT_EQ(Shown(calc, ECalcAngle::R), "300 30 30");
    calc.TakeResult();
    EXPECT_EQ(Shown(calc, ECalcAngle::A), "300 30 30");
    Type(calc, ECalcAngle::B, "60", "0", "0");
    calc.Add();
    EXPECT_EQ(Shown(calc, ECalcAngle::R), "0 30 30");
}
