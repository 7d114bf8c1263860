// Texts put on a page or in a drawing file: control characters become blanks, nothing else
// changes.
#include <gtest/gtest.h>

#include "core/text/PrintableText.h"

TEST(PrintableText, ControlCharactersBecomeBlanks) {
    const struct {
        std::string m_strText;
        std::string m_strPrinted;
    } cases[] = {
        {"Пункт 7", "Пункт 7"},
        {"", ""},
        {"A\x01" "B", "A B"},
        {"a\tb\r\nc", "a b  c"},
        {"\x1b[1mX", " [1mX"},
        {std::string("n\0m", 3), "n m"},
        {"del\x7f", "del "},
        {"c1\xC2\x85\xC2\x9F", "c1  "},         // NEL and the last C1 control
        {"\xC2\xA0\xE2\x84\x96", "\xC2\xA0\xE2\x84\x96"},  // no-break space and № stay
        {"\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBF\xBD", "  \xEF\xBF\xBD"},  // U+FFFE, U+FFFF; U+FFFD stays
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // beyond U+FFFF
        {"bad\xFF", "bad\xFF"},                     // a malformed byte is kept
    };
    for (const auto& c : cases) EXPECT_EQ(PrintableText(c.m_strText), c.m_strPrinted) << c.m_strText;
}
