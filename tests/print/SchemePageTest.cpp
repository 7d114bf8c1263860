// The scheme on paper: where the ground lies on the page at its round scale, the title line,
// which ground is printed for a view, and which way a page is best turned.
#include <gtest/gtest.h>

#include "print/SchemePage.h"

namespace {

// A page of 1000 x 700 page pixels with lines of 16: the title takes 24, the drawing 1000 x 676.
constexpr CPageMetrics kPage{1000.0, 700.0, 16.0};
// Metres of paper per page pixel.
constexpr double kPaperMetre = 0.0254 / 96.0;

}  // namespace

TEST(SchemePageTest, TheGroundIsCentredAtTheRoundScaleUnderTheTitle) {
    // 500 m east-west needs 1:1890 across 1000 page pixels, 200 m north-south 1:1118 down 676.
    const CWorldRect shown = CWorldRect::Around({5000.0, 3000.0}, 200.0, 500.0);
    const CSchemePage page = LayOutSchemePage("Участок", shown, kPage);
    EXPECT_EQ(page.m_nScale, 2000);
    EXPECT_EQ(page.m_Drawing, (CPageRect{0.0, 24.0, 1000.0, 676.0}));
    const CSchemeTransform& transform = page.m_Transform;
    EXPECT_EQ(transform.GetClientWidth(), 1000);
    EXPECT_EQ(transform.GetClientHeight(), 676);
    EXPECT_NEAR(transform.GetScale(), 1.0 / (kPaperMetre * 2000.0), 1e-9);
    EXPECT_EQ(transform.ToPixel({5000.0, 3000.0}), (CPixel{500, 338}));
    // 100 m north is 189 page pixels up.
    EXPECT_EQ(transform.ToPixel({5100.0, 3000.0}), (CPixel{500, 338 - 189}));
    const CWorldRect window = transform.GetWindow();
    EXPECT_LE(window.m_dMinX, shown.m_dMinX);
    EXPECT_GE(window.m_dMaxX, shown.m_dMaxX);
    EXPECT_LE(window.m_dMinY, shown.m_dMinY);
    EXPECT_GE(window.m_dMaxY, shown.m_dMaxY);

    ASSERT_EQ(page.m_Title.m_Texts.size(), 2U);
    const CPageText& name = page.m_Title.m_Texts[0];
    EXPECT_EQ(name.m_strText, "Участок");
    EXPECT_EQ(name.m_eAlign, EPageAlign::Left);
    EXPECT_NEAR(name.m_Box.m_dWidth, 1000.0 * 7.0 / 21.0, 1e-9);  // 7 of 21 characters
    const CPageText& scale = page.m_Title.m_Texts[1];
    EXPECT_EQ(scale.m_strText, "Масштаб 1:2000");
    EXPECT_EQ(scale.m_eAlign, EPageAlign::Right);
    EXPECT_NEAR(scale.m_Box.m_dX, name.m_Box.m_dWidth, 1e-9);
    EXPECT_NEAR(scale.m_Box.Right(), 1000.0, 1e-9);
    EXPECT_EQ(scale.m_Box.m_dHeight, 16.0);
}

TEST(SchemePageTest, NothingToShowLeavesTheTitleWithTheNameAlone) {
    const CSchemePage page = LayOutSchemePage("Участок", CWorldRect{}, kPage);
    EXPECT_EQ(page.m_nScale, 0);
    EXPECT_FALSE(page.m_Transform.IsSet());
    ASSERT_EQ(page.m_Title.m_Texts.size(), 1U);
    EXPECT_EQ(page.m_Title.m_Texts[0].m_strText, "Участок");
    // An object without a name: no title text at all, the scale alone.
    const CSchemePage unnamed = LayOutSchemePage("", CWorldRect::Around({0.0, 0.0}, 10.0, 10.0), kPage);
    ASSERT_EQ(unnamed.m_Title.m_Texts.size(), 1U);
    EXPECT_EQ(unnamed.m_Title.m_Texts[0].m_strText, "Масштаб 1:100");
}

TEST(SchemePageTest, APageIsTurnedWhenTheGroundShowsLargerSideways) {
    const CWorldRect tall = CWorldRect::Around({0.0, 0.0}, 500.0, 100.0);
    const CWorldRect wide = CWorldRect::Around({0.0, 0.0}, 100.0, 500.0);
    EXPECT_TRUE(FitsBetterTurned(tall, kPage));
    EXPECT_FALSE(FitsBetterTurned(wide, kPage));
    EXPECT_FALSE(FitsBetterTurned(CWorldRect{}, kPage));
    // The same round scale either way: the page stays as it is.
    EXPECT_FALSE(FitsBetterTurned(CWorldRect::Around({0.0, 0.0}, 1.0, 1.0), kPage));
}

TEST(SchemePageTest, ThePrintedGroundIsThePartOfTheObjectTheViewShows) {
    const CWorldRect object{0.0, 100.0, 0.0, 50.0};
    struct CCase {
        const char* m_szName;
        CWorldRect m_View;
        CWorldRect m_Printed;
    };
    const CCase cases[] = {
        {"a view widened to its pane", {-50.0, 150.0, 0.0, 50.0}, object},
        {"a view zoomed out", {-1000.0, 1000.0, -1000.0, 1000.0}, object},
        {"a view zoomed in", {10.0, 20.0, 10.0, 20.0}, {10.0, 20.0, 10.0, 20.0}},
        {"a view across an edge", {90.0, 110.0, -10.0, 10.0}, {90.0, 100.0, 0.0, 10.0}},
        {"a view panned off the object", {200.0, 300.0, 0.0, 50.0}, {200.0, 300.0, 0.0, 50.0}},
    };
    for (const CCase& c : cases) EXPECT_EQ(PrintedGround(c.m_View, object), c.m_Printed) << c.m_szName;
    const CWorldRect view{0.0, 10.0, 0.0, 10.0};
    EXPECT_EQ(PrintedGround(view, CWorldRect{}), view) << "an object that draws nothing";
    EXPECT_EQ(PrintedGround(CWorldRect{}, object), object) << "a view not shown yet";
}
