// Free text the project file carries as it is, and what it refuses.

#include <gtest/gtest.h>

#include "core/text/StorableText.h"

namespace {

// An empty message means the file can hold the text as it is. Double quotes, backticks and line
// breaks are refused, while an apostrophe is accepted. A character missing from Windows-1251 is
// refused with a message naming the text and the character.
TEST(StorableText, RefusesWhatTheFileWouldChange) {
    const struct {
        const char* m_szText;
        const char* m_szMessage;
    } cases[] = {
        {"", ""},
        {"Съемка 'Север' #2 <ok>", ""},  // an apostrophe comes back as itself
        {"Ё ё № €", ""},
        {"Съемка \"Север\"", "Текст не может содержать двойную кавычку, обратный апостроф или перевод строки."},
        {"a`b", "Текст не может содержать двойную кавычку, обратный апостроф или перевод строки."},
        {"две\nстроки", "Текст не может содержать двойную кавычку, обратный апостроф или перевод строки."},
        {"Готово ✓", "Текст «Готово ✓» нельзя сохранить: в кодировке Windows-1251 нет символа «✓»."},
    };
    for (const auto& c : cases) EXPECT_EQ(StorableTextRefusal(c.m_szText), c.m_szMessage) << c.m_szText;
}

// A text stored as a line of its own may hold quotes and backticks, but a line break or a
// character outside the code page is still refused.
TEST(StorableText, ALineOfItsOwnMayHoldQuotes) {
    EXPECT_EQ(StorableLineRefusal("Квартал \"Север\" `1`"), "");
    EXPECT_EQ(StorableLineRefusal("две\r\nстроки"), "Текст не может содержать перевод строки.");
    EXPECT_EQ(StorableLineRefusal("✓"), "Текст «✓» нельзя сохранить: в кодировке Windows-1251 нет символа «✓».");
}

}  // namespace
