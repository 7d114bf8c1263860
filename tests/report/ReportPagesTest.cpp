// How a printed report falls into pages.
#include <gtest/gtest.h>

#include "report/ReportPages.h"

TEST(ReportPages, WholeLinesPerPageTheRestOnTheLast) {
    const struct {
        int m_nLines, m_nPerPage, m_nPages, m_nLastFirst, m_nLastEnd;
    } cases[] = {
        {0, 60, 1, 0, 0},         // an empty report prints one page with its number
        {60, 60, 1, 0, 60},       // exactly one page
        {61, 60, 2, 60, 61},      // one line over: a second page
        {125, 60, 3, 120, 125},
        {3, 0, 3, 2, 3},          // a page too short for a line still takes one
    };
    for (const auto& c : cases) {
        const CReportPages pages(c.m_nLines, c.m_nPerPage);
        ASSERT_EQ(pages.PageCount(), c.m_nPages) << c.m_nLines << " lines, " << c.m_nPerPage << " a page";
        const int last = pages.PageCount() - 1;
        EXPECT_EQ(pages.FirstLine(last), c.m_nLastFirst) << c.m_nLines << " lines";
        EXPECT_EQ(pages.EndLine(last), c.m_nLastEnd) << c.m_nLines << " lines";
        for (int page = 1; page < pages.PageCount(); ++page)
            EXPECT_EQ(pages.FirstLine(page), pages.EndLine(page - 1)) << "no line lost between pages";
    }
}

TEST(ReportPages, FooterNumbersThePage) { EXPECT_EQ(ReportPageFooter(2, 5), "Страница 2 из 5"); }
