// The scrolling rules of the report view: when the bar shows, its range, the keys, the line
// under a mouse position.
#include <gtest/gtest.h>

#include "report/ReportLayout.h"

// Each case builds a layout from a line count, a line height and a client height in pixels and
// checks the bar, the range and the page together. With 15-pixel lines a 310-pixel client holds 20
// whole lines, so 100 lines leave first positions 0 … 80. A 10-pixel client still pages by one
// line. The last case's 100000 x 40000 pixels exceed a 32-bit int, yet the range is expected to
// follow the line count.
TEST(ReportLayout, ScrollBarAndRange) {
    const struct {
        const char* m_szWhat;
        int m_nLines, m_nLineHeight, m_nClient;
        bool m_bBar;
        int m_nMax, m_nPage;
    } cases[] = {
        {"no lines", 0, 15, 310, false, 0, 20},
        {"fewer lines than fit", 5, 15, 310, false, 0, 20},
        {"exactly as many lines as fill the view", 20, 15, 300, false, 0, 20},
        {"one line more than fits: two positions", 21, 15, 310, true, 1, 20},
        {"one line more than an exact fit: the +1 adds a third position", 21, 15, 300, true, 2, 20},
        {"many lines", 100, 15, 310, true, 80, 20},
        {"a view lower than one line still pages by one", 3, 15, 10, true, 3, 1},
        {"a big statement does not overflow", 100000, 40000, 500, true, 100000, 1},
    };
    for (const auto& c : cases) {
        const CReportLayout layout(c.m_nLines, c.m_nLineHeight, c.m_nClient);
        EXPECT_EQ(layout.HasScrollBar(), c.m_bBar) << c.m_szWhat;
        EXPECT_EQ(layout.MaxPosition(), c.m_nMax) << c.m_szWhat;
        EXPECT_EQ(layout.PageLines(), c.m_nPage) << c.m_szWhat;
    }
}

TEST(ReportLayout, KeysMoveTheFirstLineWithinTheRange) {
    const CReportLayout layout(100, 15, 310);  // range 0 … 80, 20 lines a page
    const CReportLayout fits(5, 15, 310);      // no scroll bar
    const struct {
        const CReportLayout* m_pLayout;
        int m_nFrom;
        EReportKey m_eKey;
        int m_nTo;
    } cases[] = {
        {&layout, 5, EReportKey::Up, 4},          {&layout, 0, EReportKey::Up, 0},
        {&layout, 79, EReportKey::Down, 80},      {&layout, 80, EReportKey::Down, 80},
        {&layout, 0, EReportKey::PageDown, 20},   {&layout, 70, EReportKey::PageDown, 80},
        {&layout, 45, EReportKey::PageUp, 25},    {&layout, 10, EReportKey::PageUp, 0},
        {&layout, 50, EReportKey::Home, 0},       {&layout, 3, EReportKey::End, 80},
        {&fits, 0, EReportKey::Down, 0},          {&fits, 0, EReportKey::End, 0},
        {&fits, 0, EReportKey::PageDown, 0},
    };
    // Each move stays within 0 … MaxPosition: PageDown from 70 would reach 90 and stops at 80,
    // PageUp from 10 would reach -10 and stops at 0, and without a scroll bar every key leaves 0.
    for (const auto& c : cases) {
        EXPECT_EQ(c.m_pLayout->Move(c.m_nFrom, c.m_eKey), c.m_nTo)
            << "from " << c.m_nFrom << " key " << static_cast<int>(c.m_eKey);
    }
}

TEST(ReportLayout, APositionBelowZeroBecomesZeroAndOnePastTheRangeTheEnd) {
    const CReportLayout layout(100, 15, 310);
    EXPECT_EQ(layout.Clamp(-7), 0);
    EXPECT_EQ(layout.Clamp(33), 33);
    EXPECT_EQ(layout.Clamp(81), 80);
}

// The line is the first line plus the pixel offset divided by 15 rounded down, so -1 and -15 give
// 9 and -16 gives 8. The result is kept between -1 and the line count: 10 + (-27) becomes -1 and
// 95 + 13 becomes 100.
TEST(ReportLayout, LineUnderAPixel) {
    const CReportLayout layout(100, 15, 310);
    const struct {
        int m_nFirst, m_nY, m_nLine;
    } cases[] = {
        {10, 0, 10}, {10, 14, 10}, {10, 15, 11}, {10, -1, 9}, {10, -15, 9},
        {10, -16, 8}, {0, -1, -1}, {10, -400, -1}, {95, 200, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout.LineAt(c.m_nFirst, c.m_nY), c.m_nLine) << "first " << c.m_nFirst << " y " << c.m_nY;
}
