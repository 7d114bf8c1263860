/*
 * Checks how report text is cut into display lines and kept: a free function splits one text,
 * expanding tabs, dropping carriage returns and trailing line feeds, and treating double-quoted
 * pieces as single lines even across line feeds. A report object appends each added text's lines,
 * joins them back with a line feed after each line, and records whether it was shown until it is
 * cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/ReportText.h"

namespace {
struct CCase {
    const char* m_szWhat;
    std::string m_strText;
    std::vector<std::string> m_Lines;
};

// Each case pairs a text with the exact lines expected from it, named by the rule it checks.
const CCase kCases[] = {
    {"a tab becomes four blanks", "a\tb", {"a    b"}},
    {"carriage returns vanish", "a\r\nb\r", {"a", "b"}},
    {"three line feeds add nothing", "\n\n\n", {}},
    {"an empty text adds nothing", "", {}},
    {"trailing line feeds are dropped", "Ведомость оценки точности\n\n", {"Ведомость оценки точности"}},
    {"a leading line feed gives an empty line", "\nЗадача 1: Сеть", {"", "Задача 1: Сеть"}},
    {"an empty piece between line feeds is kept", "один\n\nдва", {"один", "", "два"}},
    {"a quoted line feed does not cut", "\"ab\ncd\"", {"ab\ncd"}},
    {"a quote ends the piece before it", "x\"y\nz\"w", {"x", "y\nz", "w"}},
    {"a final quote is dropped", "%3dd %2d' %4.1lf\"", {"%3dd %2d' %4.1lf"}},
    {"a line feed right after a closing quote only separates", "\"q\"\nr", {"q", "r"}},
};
}  // namespace

TEST(ReportText, CutsTextIntoLines) {
    for (const CCase& c : kCases) EXPECT_EQ(SplitReportText(c.m_strText), c.m_Lines) << c.m_szWhat;
}

TEST(ReportText, KeepsLinesUntilCleared) {
    CReportText report;
    report.AddText("Объект: Полигон");
    report.AddText("");
    // An empty text adds no line, while a text starting with a line feed adds the empty line
    // before its words, so three lines result in all.
    report.AddText("\nЗадача 1: Сеть");
    EXPECT_EQ(report.GetLines(), (std::vector<std::string>{"Объект: Полигон", "", "Задача 1: Сеть"}));
    EXPECT_EQ(report.JoinedLines(), "Объект: Полигон\n\nЗадача 1: Сеть\n");
    EXPECT_FALSE(report.WasShown());
    report.Show();
    EXPECT_TRUE(report.WasShown());
    report.Clear();
    EXPECT_TRUE(report.GetLines().empty());
}
