/*
 * Checks SplitFields, which cuts one file row into the fields of a CSplitLine. Runs of spaces
 * separate fields but tabs do not. An apostrophe starts a comment even inside quotes, and a
 * backquote becomes an apostrophe. Double quotes group text and mark the field as quoted. A table
 * of rows with their expected fields and quote marks drives one parameterised test, and two plain
 * tests cover reusing the line object and the "#" placeholder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/FieldSplitter.h"

namespace {

// One row and what splitting it must give; m_Quoted may be shorter than m_Fields, and fields past
// its end are expected unquoted.
struct CSplitCase {
    const char* m_pszName;
    const char* m_pszLine;
    std::vector<std::string> m_Fields;
    std::vector<bool> m_Quoted;  // empty: none quoted
};

// gtest prints the case by this name, so a failure names the case rather than dumping the struct.
void PrintTo(const CSplitCase& c, std::ostream* os) { *os << c.m_pszName; }

class FieldSplitting : public ::testing::TestWithParam<CSplitCase> {};

TEST_P(FieldSplitting, GivesTheFields) {
    const CSplitCase& c = GetParam();
    CSplitLine line;
    SplitFields(c.m_pszLine, line);
    ASSERT_EQ(line.GetCount(), c.m_Fields.size()) << c.m_pszLine;
    for (size_t i = 0; i < c.m_Fields.size(); ++i) {
        EXPECT_EQ(line.Text(i), c.m_Fields[i]) << "field " << i;
        // For example, the FinalQuoteDropped case lists {false, true}, so field 1 must be quoted;
        // an empty m_Quoted expects no field to be quoted.
        const bool quoted = i < c.m_Quoted.size() && c.m_Quoted[i];
        EXPECT_EQ(line.IsQuoted(i), quoted) << "field " << i;
    }
}

// Traced cases: "ab\"c d\"e f" gives "abc de" because quotes join the text on both sides into one
// field. "A \"\" 2" loses the empty quoted field entirely. "A B\"" drops the lone final quote.
// "\"A 'B\" 2" keeps only "A ", because the apostrophe cuts the row before the closing quote.
INSTANTIATE_TEST_SUITE_P(
    Io, FieldSplitting,
    ::testing::Values(
        CSplitCase{"Plain", "A 1.5 2", {"A", "1.5", "2"}, {}},
        CSplitCase{"RunsOfSpacesSeparateLikeOne", "  A   1    2  ", {"A", "1", "2"}, {}},
        CSplitCase{"EmptyLine", "", {}, {}},
        CSplitCase{"OnlySpaces", "     ", {}, {}},
        CSplitCase{"CommentFromTheFirstApostrophe", "A 1 ' comment 'more", {"A", "1"}, {}},
        CSplitCase{"CommentInsideQuotesStillCuts", "\"A 'B\" 2", {"A "}, {true}},
        CSplitCase{"OnlyAComment", "' nothing here", {}, {}},
        CSplitCase{"BackquoteIsAnApostrophe", "it`s 2", {"it's", "2"}, {}},
        CSplitCase{"QuotesGroupSpaces", "\"Точка с пробелом\" 10", {"Точка с пробелом", "10"}, {true}},
        CSplitCase{"QuotesInsideAField", "ab\"c d\"e f", {"abc de", "f"}, {true}},
        CSplitCase{"QuotedEmptyValueDisappears", "A \"\" 2", {"A", "2"}, {}},
        CSplitCase{"FinalQuoteDropped", "A \"B C", {"A", "B C"}, {false, true}},
        CSplitCase{"LoneFinalQuote", "A B\"", {"A", "B"}, {}},
        CSplitCase{"QuotedHash", "\"#\" #", {"#", "#"}, {true, false}},
        CSplitCase{"QuotedSpaceIsAValue", "\" \" 1", {" ", "1"}, {true}},
        CSplitCase{"TabsAreNotSeparators", "A\tB 1", {"A\tB", "1"}, {}},
        CSplitCase{"BackquoteInsideQuotes", "\"d`Arc x\"", {"d'Arc x"}, {true}},
        CSplitCase{"TagFieldKept", "<GS Пп1 5", {"<GS", "Пп1", "5"}, {}}));

// The second split must clear the three earlier fields; an index past the count reads as "" and
// has no value.
TEST(FieldSplitting, ReusesTheLineObject) {
    CSplitLine line;
    SplitFields("first second third", line);
    SplitFields("x", line);
    ASSERT_EQ(line.GetCount(), 1u);
    EXPECT_EQ(line.Text(0), "x");
    EXPECT_EQ(line.Text(5), "");
    EXPECT_FALSE(line.HasValue(5));
}

// An unquoted "#" alone is the empty-value placeholder, while a quoted "#" and a field that only
// begins with "#" both hold values.
TEST(FieldSplitting, HashAloneMeansNoValue) {
    CSplitLine line;
    SplitFields("# \"#\" #1 a", line);
    EXPECT_FALSE(line.HasValue(0));
    EXPECT_TRUE(line.HasValue(1));
    EXPECT_TRUE(line.HasValue(2));
    EXPECT_TRUE(line.HasValue(3));
}

}  // namespace
