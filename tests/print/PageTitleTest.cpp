// The title line at the top of a printed page and the page number at its foot.
#include <gtest/gtest.h>

#include "print/PageTitle.h"

namespace {
constexpr CPageMetrics kPage{1000.0, 700.0, 16.0};
}  // namespace

TEST(PageTitleTest, TheLineIsSharedByTheLengthsOfTheTexts) {
    struct CCase {
        CPageTitle m_Title;
        double m_dSplit;  // where the left text's box ends and the right one's begins
    };
    // The width is split by character counts with each side kept at no less than a quarter: 7 of
    // 21 gives a third, 21 of 28 gives three quarters, and 1 of 30 is raised to 250.
    const CCase cases[] = {
        {{"Участок", "Масштаб 1:2000"}, 1000.0 / 3.0},
        {{"Участок работ у моста", "Каталог"}, 750.0},          // 21 of 28, but a quarter stays
        {{"Ю", "Плановые сети / Основная сеть"}, 250.0},
    };
    for (const CCase& c : cases) {
        CPageDrawing drawing;
        // The title takes one 16 line plus 8, and the returned 24 is where the content below
        // begins.
        EXPECT_EQ(AddPageTitle(drawing, c.m_Title, kPage), 24.0);
        ASSERT_EQ(drawing.m_Texts.size(), 2U);
        const CPageText& left = drawing.m_Texts[0];
        const CPageText& right = drawing.m_Texts[1];
        EXPECT_EQ(left.m_Box, (CPageRect{0.0, 0.0, c.m_dSplit, 16.0})) << c.m_Title.m_strLeft;
        EXPECT_EQ(left.m_eAlign, EPageAlign::Left);
        EXPECT_NEAR(right.m_Box.m_dX, c.m_dSplit, 1e-9) << c.m_Title.m_strLeft;
        EXPECT_NEAR(right.m_Box.Right(), 1000.0, 1e-9);
        EXPECT_EQ(right.m_eAlign, EPageAlign::Right);
    }
    CPageDrawing empty;
    AddPageTitle(empty, {}, kPage);
    EXPECT_TRUE(empty.m_Texts.empty());
}

TEST(PageTitleTest, ControlCharactersOfTheTextsAreBlanks) {
    CPageDrawing drawing;
    AddPageTitle(drawing, {"Объект\x01\t1\x1b", "Масштаб\x7f"}, kPage);
    ASSERT_EQ(drawing.m_Texts.size(), 2U);
    // Each control character, tab and 0x7f included, turns into one blank, so the text keeps its
    // length.
    EXPECT_EQ(drawing.m_Texts[0].m_strText, "Объект  1 ");
    EXPECT_EQ(drawing.m_Texts[1].m_strText, "Масштаб ");
}

TEST(PageTitleTest, ThePageNumberIsCentredOnTheLastLine) {
    CPageDrawing drawing;
    EXPECT_EQ(AddPageFooter(drawing, 1, 5, kPage), 24.0);
    ASSERT_EQ(drawing.m_Texts.size(), 1U);
    // The page index counts from 0, so index 1 of 5 prints as page 2.
    EXPECT_EQ(drawing.m_Texts[0].m_strText, "Страница 2 из 5");
    // 684 = 700 - 16: the last line, across the whole width.
    EXPECT_EQ(drawing.m_Texts[0].m_Box, (CPageRect{0.0, 684.0, 1000.0, 16.0}));
    EXPECT_EQ(drawing.m_Texts[0].m_eAlign, EPageAlign::Centre);
}
