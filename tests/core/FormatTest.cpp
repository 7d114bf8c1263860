// Format: printf semantics where %s and %c count characters, not bytes.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/text/Format.h"

namespace {

// Each case pairs the text Format produced with the expected text. Widths and precisions count
// characters, so "Пункт" (five letters, ten UTF-8 bytes) padded to 10 gets five blanks, where
// counting bytes would give none.
TEST(Format, TextWidthsCountCharacters) {
    // The results are computed while the array is initialized, so a throw from any one case fails
    // the whole test before any comparison runs.
    const struct {
        std::string m_strResult;
        const char* m_szExpected;
    } cases[] = {
        {Format("%-10s|", "Пункт"), "Пункт     |"},
        {Format("%-10s|", "Point"), "Point     |"},
        {Format("%10s|", "Пункт"), "     Пункт|"},
        {Format("%.3s|", "Пункт"), "Пун|"},
        {Format("%.3s|", "Pu"), "Pu|"},
        {Format("%5.2s|", "Ёлка"), "   Ёл|"},
        {Format("%-6.4s|", "ёжикович"), "ёжик  |"},
        {Format("%2s|", "Длинное"), "Длинное|"},
        {Format("%05s|", "Я"), "    Я|"},  // zero padding of text pads blanks
        {Format("%-*s|", 6, "Юг"), "Юг    |"},
        {Format("%*s|", -6, "Юг"), "Юг    |"},  // a negative star width aligns left
        {Format("%.*s|", 2, "Север"), "Се|"},
        {Format("%.*s|", -1, "Север"), "Север|"},  // a negative star precision is none
        {Format("%s", std::string("строка")), "строка"},
        {Format("%s|%s", std::string_view("a"), ""), "a|"},
        {Format("%c%c|", 'A', "Ж"), "AЖ|"},
        {Format("%3c|", U'Щ'), "  Щ|"},
        {Format("%-3c|", 'x'), "x  |"},
    };
    // No per-case message is streamed, so a failure shows only the two strings.
    for (const auto& c : cases) EXPECT_EQ(c.m_strResult, c.m_szExpected);
}

// Bytes that begin no valid sequence are counted one character each. "\xC0\xFF" is two characters,
// so width 4 adds two blanks. In "\xD0Ж" the lead byte is not followed by a continuation byte, so
// it stands alone and precision 1 keeps it and drops the Ж.
TEST(Format, MalformedBytesCountAsOneCharacterEach) {
    EXPECT_EQ(Format("%4s|", "\xC0\xFF"), "  \xC0\xFF|");
    EXPECT_EQ(Format("%.1s|", "\xD0Ж"), "\xD0|");
}

// Numeric conversions keep printf rules, including length modifiers, flags and rounding. 1.25 and
// 7.25 are exact in binary, so one decimal rounds the tie to even and prints 1.2 and 7.2.
TEST(Format, Numbers) {
    const struct {
        std::string m_strResult;
        const char* m_szExpected;
    } cases[] = {
        {Format("%5.1lf|", 3.14159), "  3.1|"},
        {Format("%05.2lf|", 4.25), "04.25|"},
        {Format("%*d|", 5, 42), "   42|"},
        {Format("%-*d|", 5, 42), "42   |"},
        {Format("%*d|", -5, 42), "42   |"},
        {Format("%.*lf", 3, 2.0), "2.000"},
        {Format("100%%"), "100%"},
        {Format("%d %i %u", -7, 8, 9u), "-7 8 9"},
        {Format("%ld %lld %hd %zu", 1L, 2LL, short(3), size_t(4)), "1 2 3 4"},
        {Format("%x %X %o %#x", 255, 255u, 8, 255), "ff FF 10 0xff"},
        {Format("%+d % d %+.1f", 5, 5, 1.25), "+5  5 +1.2"},
        {Format("%e", 12345.678), "1.234568e+04"},
        {Format("%g %G", 0.0001, 1e20), "0.0001 1E+20"},
        {Format("%3dd %2d' %4.1lf\"", 12, 5, 7.25), " 12d  5'  7.2\""},
        {Format("%lld", INT64_MIN), "-9223372036854775808"},
        {Format("%llu", UINT64_MAX), "18446744073709551615"},
        {Format("%d", uint8_t(200)), "200"},
        {Format("%d", int8_t(-5)), "-5"},
        {Format("%d", true), "1"},
        {Format("no conversions"), "no conversions"},
        {Format(""), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.m_strResult, c.m_szExpected);
    // Longer than any fixed buffer: 301 digits, the point and 2 decimals.
    EXPECT_EQ(Format("%.2f", 1e300).size(), 304u);
    // Width 400 pads the single digit with 399 blanks, and the bar makes 401 bytes, more than a
    // small fixed buffer would hold.
    EXPECT_EQ(Format("%400d|", 1).size(), 401u);
}

// An argument of another numeric kind is converted to the conversion's kind. A real under %d or %u
// is truncated toward zero, so 3.99 gives 3 and -3.99 gives -3, and an integer under %f is
// widened.
TEST(Format, NumericKindsConvertAmongThemselves) {
    EXPECT_EQ(Format("%d", 3.99), "3");
    EXPECT_EQ(Format("%d", -3.99), "-3");
    EXPECT_EQ(Format("%5.1f", 7), "  7.0");
    EXPECT_EQ(Format("%.0f", 12u), "12");
    EXPECT_EQ(Format("%u", 2.5), "2");
    // A real beyond the 64-bit range is clamped to its nearest end rather than wrapping.
    EXPECT_EQ(Format("%d", 1e30), "9223372036854775807");
    EXPECT_EQ(Format("%d", -1e30), "-9223372036854775808");
    EXPECT_EQ(Format("%d|", std::numeric_limits<double>::quiet_NaN()), "|");  // no number: blank
    // The star width may come as a real: 3.0 is taken as width 3.
    EXPECT_EQ(Format("%*d|", 3.0, 1), "  1|");
}

// A value that does not exist leaves its cell blank at the conversion's width, whatever the
// conversion; the rules between the cells stay.
TEST(Format, BlankValuesFillTheirWidthWithBlanks) {
    // The blank value fills its 7 columns, and the literal blank before the bar follows, so eight
    // blanks stand between the bars.
    EXPECT_EQ(Format("|%7.2lf |", kBlankValue), "|        |");
    EXPECT_EQ(Format("|%4d | %2d | %2d |", kBlankValue, kBlankValue, kBlankValue), "|     |    |    |");
    // With no width, %x of a blank value prints nothing; %3c and %-5s still fill their widths.
    EXPECT_EQ(Format("[%-5s][%3c][%x]", kBlankValue, kBlankValue, kBlankValue), "[     ][   ][]");
    // The blank takes its 5 columns between the two literal blanks, so 1 and 2 are seven blanks
    // apart.
    EXPECT_EQ(Format("%d %5.1lf %d", 1, kBlankValue, 2), "1       2");
    // An empty optional is a blank value. A filled one prints its number, and the 2.25 tie rounds
    // to 2.2.
    EXPECT_EQ(Format("%5.1lf|%5.1lf", std::optional<double>(2.25), std::optional<double>()), "  2.2|     ");
    // %% still prints a percent sign, and the blank %d with no width adds nothing after the
    // literal blank.
    EXPECT_EQ(Format("100%% %d", kBlankValue), "100% ");
    // A star width has to be a number; a blank value there throws.
    EXPECT_THROW(Format("%*d", kBlankValue, 1), std::invalid_argument);
    // A real that is no finite number is no value either: never "inf" or "nan" in a statement.
    const double inf = std::numeric_limits<double>::infinity();
    // Infinities and NaN print as blanks of their width: seven for %7.2lf, none for %e, four for
    // %-4g.
    EXPECT_EQ(Format("|%7.2lf|%e|%-4g|", inf, -inf, std::numeric_limits<double>::quiet_NaN()), "|       ||    |");
}

// FormatFitted(value, 9, 3) always gives 9 characters. Decimals are dropped as the integer part
// grows: 123456.789 keeps two (123456.79) and 123456789 keeps none. 1234567890 needs ten digits,
// so the box fills with asterisks. -0.5 keeps all three decimals, right-aligned, and infinity
// gives nine blanks.
TEST(Format, FittedNumbersStayInsideTheirBox) {
    const struct {
        double m_dValue;
        const char* m_szText;
    } cases[] = {
        {12345.6789, "12345.679"}, {123456.789, "123456.79"}, {1234567.89, "1234567.9"},
        {123456789.0, "123456789"}, {1234567890.0, "*********"}, {-0.5, "   -0.500"},
        {std::numeric_limits<double>::infinity(), "         "},
    };
    // The value is streamed on failure to tell the cases apart.
    for (const auto& c : cases) EXPECT_EQ(FormatFitted(c.m_dValue, 9, 3), c.m_szText) << c.m_dValue;
}

// Arguments beyond the conversions are not checked, even one of a kind no conversion here would
// accept.
TEST(Format, ExtraArgumentsAreIgnored) {
    EXPECT_EQ(Format("%d", 1, 2, "three"), "1");
}

// Every misfit throws std::invalid_argument rather than printing something. The misfits here are
// text for a numeric conversion, a number for %s or %c, too few arguments, a non-numeric star
// argument, and an unfinished or unknown conversion.
TEST(Format, MisfitsThrow) {
    EXPECT_THROW(Format("%d", "text"), std::invalid_argument);
    EXPECT_THROW(Format("%f", std::string("1.5")), std::invalid_argument);
    EXPECT_THROW(Format("%x", "ff"), std::invalid_argument);
    EXPECT_THROW(Format("%s", 5), std::invalid_argument);
    EXPECT_THROW(Format("%s", 2.5), std::invalid_argument);
    EXPECT_THROW(Format("%c", 2.5), std::invalid_argument);
    EXPECT_THROW(Format("%d %d", 1), std::invalid_argument);
    // A conversion with no argument at all throws the same way as one with too few.
    EXPECT_THROW(Format("%s"), std::invalid_argument);
    EXPECT_THROW(Format("%*d", 5), std::invalid_argument);
    EXPECT_THROW(Format("%*d", "5", 1), std::invalid_argument);
    EXPECT_THROW(Format("%.*s", "2", "abc"), std::invalid_argument);
    // A lone percent sign at the end is an unfinished conversion.
    EXPECT_THROW(Format("50%"), std::invalid_argument);
    // A length modifier with no conversion letter after it is unfinished as well.
    EXPECT_THROW(Format("%5.2l"), std::invalid_argument);
    EXPECT_THROW(Format("%k", 1), std::invalid_argument);
    // %n is refused like an unknown letter, even with an argument given.
    EXPECT_THROW(Format("%n", 1), std::invalid_argument);
}

// A valid sequence counts as one character, so "😀x" is 2. Each byte of a truncated sequence, an
// overlong form or a surrogate counts as one character.
TEST(Format, Utf8Length) {
    const struct {
        const char* m_szText;
        size_t m_nLength;
    } cases[] = {
        {"", 0},         {"abc", 3},        {"Пункт", 5},    {"Ёё", 2},
        {"€", 1},        {"😀x", 2},        {"\xD0", 1},      {"\xFF\xFE", 2},
        {"\xE2\x82", 2},  // truncated sequence: each byte one character
        {"\xC0\xAF", 2},  // overlong form
        {"\xED\xA0\x80", 3},  // surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8Length(c.m_szText), c.m_nLength) << c.m_szText;
}

// The listed locales are tried in turn; setlocale returns null for a name that is not installed.
// The first one accepted is kept.
TEST(Format, NumbersIgnoreTheLocale) {
    const char* names[] = {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.utf8", "de_DE.utf8"};
    const char* chosen = nullptr;
    for (const char* name : names) {
        if (std::setlocale(LC_NUMERIC, name)) {
            chosen = name;
            break;
        }
    }
    // GTEST_SKIP returns from the test, so nothing below runs without such a locale.
    if (!chosen) GTEST_SKIP() << "no locale with a decimal comma is installed";
    // The result is taken while the comma locale is set. The C numeric locale is then restored
    // before comparing, so later tests start from the default.
    const std::string result = Format("%.2f|%5.1lf", 1.5, 2.25);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(result, "1.50|  2.2") << chosen;
}

}  // namespace
