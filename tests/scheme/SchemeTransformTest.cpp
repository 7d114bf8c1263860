// The world-to-pixel transform, the window bounds that limit zooming, and the grid of crosses.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "SchemeFixtures.h"
#include "scheme/view/SchemeGrid.h"

namespace {

// Client 1000 x 500 asked to show X and Y from 0 to 100: the east-west side is widened to
// 200 m about its centre, 5 pixels to the metre, x offset 250, y offset 500.
TEST(SchemeTransform, MapsNorthUpAndEastRight) {
    CSchemeTransform transform;
    transform.SetClientSize(1000, 500);
    ASSERT_TRUE(transform.SetWindow(kTestWindow));
    EXPECT_DOUBLE_EQ(transform.GetScale(), 5.0);
    EXPECT_DOUBLE_EQ(transform.GetOffsetX(), 250.0);
    EXPECT_DOUBLE_EQ(transform.GetOffsetY(), 500.0);
    ExpectWindow(transform.GetWindow(), {0, 100, -50, 150});
    EXPECT_EQ(transform.ToPixel({50, 20}), (CPixel{350, 250}));
    EXPECT_EQ(transform.ToPixel({0, -50}), (CPixel{0, 500}));  // the lower left corner
    EXPECT_EQ(transform.ToWorld({350, 250}), (CWorldPoint{50, 20}));
    EXPECT_EQ(transform.ToWorld({1000, 0}), (CWorldPoint{100, 150}));  // the upper right corner
}

TEST(SchemeTransform, KeepsScaleWhenTheClientIsResized) {
    CSchemeTransform transform = TestTransform();
    transform.SetClientSize(2000, 500);
    EXPECT_DOUBLE_EQ(transform.GetScale(), 10.0);
    ExpectWindow(transform.GetWindow(), {50, 100, 0, 200});
}

struct CWindowCase {
    const char* m_szName;
    int m_nWidth, m_nHeight;
    CWorldRect m_Asked;
    bool m_bTaken;
    CWorldRect m_Shown;  // when taken
};

void PrintTo(const CWindowCase& c, std::ostream* os) { *os << c.m_szName; }

class SchemeWindowTest : public ::testing::TestWithParam<CWindowCase> {};

TEST_P(SchemeWindowTest, TakesOnlyWindowsWithinTheBounds) {
    const CWindowCase& c = GetParam();
    CSchemeTransform transform = TestTransform();
    transform.SetClientSize(c.m_nWidth, c.m_nHeight);
    const CWorldRect before = transform.GetWindow();
    EXPECT_EQ(transform.SetWindow(c.m_Asked), c.m_bTaken);
    ExpectWindow(transform.GetWindow(), c.m_bTaken ? c.m_Shown : before);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, SchemeWindowTest,
    ::testing::Values(
        CWindowCase{"1 m square", 1000, 1000, {5, 6, 7, 8}, true, {5, 6, 7, 8}},
        CWindowCase{"under 1 m", 1000, 1000, {5, 5.99, 7, 7.99}, false, {}},
        CWindowCase{"thin, widened to 1 m", 1000, 500, {5, 5.5, 7, 9}, true, {5.25 - 0.5, 5.25 + 0.5, 7, 9}},
        CWindowCase{"1,000,000 m square", 1000, 1000, {0, 1e6, 0, 1e6}, true, {0, 1e6, 0, 1e6}},
        CWindowCase{"over 1,000,000 m", 1000, 1000, {0, 1e6 + 1, 0, 1e6 + 1}, false, {}},
        CWindowCase{"widened past 1,000,000 m", 2000, 1000, {0, 1e6, 0, 1e6}, false, {}},
        CWindowCase{"a point", 1000, 1000, {5, 5, 7, 7}, false, {}},
        CWindowCase{"empty client", 0, 0, {0, 100, 0, 100}, false, {}}));

struct CGridStepCase {
    double m_dShortSide;
    int m_nStep;
};

class SchemeGridStepTest : public ::testing::TestWithParam<CGridStepCase> {};

TEST_P(SchemeGridStepTest, FollowsTheShortSide) { EXPECT_EQ(GridStep(GetParam().m_dShortSide), GetParam().m_nStep); }

INSTANTIATE_TEST_SUITE_P(Steps, SchemeGridStepTest,
                         ::testing::Values(CGridStepCase{0.999, 0}, CGridStepCase{1, 1}, CGridStepCase{9.999, 1},
                                           CGridStepCase{10, 10}, CGridStepCase{150, 10}, CGridStepCase{199.9, 10},
                                           CGridStepCase{200, 100}, CGridStepCase{1999.9, 100},
                                           CGridStepCase{2000, 1000}, CGridStepCase{199999, 1000},
                                           CGridStepCase{200000, 0}, CGridStepCase{1e6, 0}));

// The node pixels of the crosses drawn for a window; each cross must be exactly a vertical
// line from 3 above to 4 below the node and a horizontal one from 3 left to 4 right.
using CNodes = std::set<std::pair<int, int>>;

CNodes CrossNodes(const CSchemeTransform& transform) {
    CRecordingCanvas canvas;
    DrawGridCrosses(canvas, transform);
    CNodes nodes;
    for (size_t i = 0; i < canvas.m_Calls.size(); ++i) {
        const CRecordingCanvas::CCall& vertical = canvas.m_Calls[i];
        if (vertical.m_eKind != CRecordingCanvas::EKind::Line) continue;
        EXPECT_EQ(vertical.m_Pen, kGridPen);
        const CPixel node{vertical.m_Points[0].m_nX, vertical.m_Points[0].m_nY + 3};
        EXPECT_EQ(vertical.m_Points[1], (CPixel{node.m_nX, node.m_nY + 4}));
        const CRecordingCanvas::CCall& horizontal = canvas.m_Calls.at(++i);
        EXPECT_EQ(horizontal.m_Points[0], (CPixel{node.m_nX - 3, node.m_nY}));
        EXPECT_EQ(horizontal.m_Points[1], (CPixel{node.m_nX + 4, node.m_nY}));
        EXPECT_TRUE(nodes.insert({node.m_nX, node.m_nY}).second) << "two crosses on one node";
    }
    return nodes;
}

// The pixels of the nodes (X, Y) with X and Y running from first to last by step.
CNodes Multiples(const CSchemeTransform& transform, double first, double last, double step) {
    CNodes nodes;
    for (double x = first; x <= last; x += step)
        for (double y = first; y <= last; y += step) {
            const CPixel pixel = transform.ToPixel({x, y});
            nodes.insert({pixel.m_nX, pixel.m_nY});
        }
    return nodes;
}

TEST(SchemeGrid, CrossesAtMultiplesOfTheStepInsideTheWindow) {
    struct CCase {
        CWorldRect m_Window;
        double m_dFirst, m_dLast, m_dStep;
    };
    const CCase cases[] = {
        // Edges off the nodes, so that no node hangs on the rounding of an edge.
        {{-0.5, 149.5, -0.5, 149.5}, 0, 140, 10},      // 150 m: every 10 m
        {{-25, 124.9, -25, 124.9}, -20, 120, 10},      // the first node above the lower left corner
        {{-0.5, 199.4, -0.5, 199.4}, 0, 190, 10},      // 199.9 m: still every 10 m
        {{-0.5, 199.5, -0.5, 199.5}, 0, 100, 100},     // 200 m: every 100 m
        {{1e5 + 3, 1e5 + 203, 1e5 + 3, 1e5 + 203}, 1e5 + 100, 1e5 + 200, 100},
    };
    for (const CCase& c : cases) {
        const CSchemeTransform transform = TestTransform(c.m_Window);
        EXPECT_EQ(CrossNodes(transform), Multiples(transform, c.m_dFirst, c.m_dLast, c.m_dStep))
            << "window from " << c.m_Window.m_dMinX << " to " << c.m_Window.m_dMaxX;
    }
    EXPECT_TRUE(CrossNodes(TestTransform({0, 200000, 0, 200000})).empty());
}

// Segment clipping cuts to the rectangle and leaves what does not meet it alone.
TEST(SchemeGeometry, ClipsSegmentsToTheRectangle) {
    const CWorldRect rect{0, 10, 0, 10};
    CWorldPoint a{-5, 5};
    CWorldPoint b{15, 5};
    ASSERT_TRUE(ClipSegment(rect, a, b));
    EXPECT_EQ(a, (CWorldPoint{0, 5}));
    EXPECT_EQ(b, (CWorldPoint{10, 5}));
    CWorldPoint c{-5, -5};
    CWorldPoint d{-1, 20};
    EXPECT_FALSE(ClipSegment(rect, c, d));
    EXPECT_EQ(c, (CWorldPoint{-5, -5}));
    CWorldPoint e{2, 3};
    CWorldPoint f{2, 3};  // a segment of no length inside
    EXPECT_TRUE(ClipSegment(rect, e, f));
}

}  // namespace
