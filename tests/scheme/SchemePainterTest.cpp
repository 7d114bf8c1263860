// The painter as the views use it: fitting the object, the tools and the mouse, the status
// texts, what one paint consists of, and that the spatial index changes nothing drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "SchemeFixtures.h"
#include "scheme/view/SchemeGrid.h"
#include "scheme/SchemePainter.h"

namespace {

// One fit case: the catalogue points put into an object and the window Fit is expected to choose
// for them.
struct CFitCase {
    const char* m_szName;
    std::vector<CControlPoint> m_Points;
    CWorldRect m_Expected;  // in a client of 1600 x 1000
};

// Lets googletest print a case by its name in failure messages instead of its raw bytes.
void PrintTo(const CFitCase& c, std::ostream* os) { *os << c.m_szName; }

// Builds a catalogue point by value, its flags defaulting to an initial point, for copying into an
// object.
CControlPoint Point(const char* name, double x, double y, uint32_t flags = point_flags::kInitial) {
    CControlPoint point(name);
    point.m_dX = x;
    point.m_dY = y;
    point.m_nFlags = flags;
    return point;
}

class SchemeFitTest : public ::testing::TestWithParam<CFitCase> {};

// Copies the case's points into a fresh object, fits it into a 1600 x 1000 client and compares the
// window with the expected one to 1e-9.
TEST_P(SchemeFitTest, ShowsTheWholeObject) {
    CSurveyObject object;
    for (const CControlPoint& point : GetParam().m_Points) object.m_Points.Add(std::make_unique<CControlPoint>(point));
    CSchemePainter painter;
    painter.SetObject(&object);
    painter.SetClientSize(1600, 1000);
    ASSERT_TRUE(painter.Fit());
    ExpectWindow(painter.GetTransform().GetWindow(), GetParam().m_Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, SchemeFitTest,
    ::testing::Values(
        // 1.1 times the box: 110 x 176 m, which is the client's aspect already.
        CFitCase{"box", {Point("A", 0, 0), Point("B", 100, 160)}, {-5, 105, -8, 168}},
        // North-south: the east-west side of no length is widened to 110 * 1.6 m.
        CFitCase{"north-south line", {Point("A", 0, 0), Point("B", 100, 0)}, {-5, 105, -88, 88}},
        CFitCase{"east-west line", {Point("A", 0, 0), Point("B", 0, 100)}, {-34.375, 34.375, -5, 105}},
        // A hidden point, and a determined point still at 0, 0 (never computed).
        CFitCase{"points not drawn are not fitted",
                 {Point("A", 1000, 0), Point("B", 1100, 0),
                  Point("H", 9000, 9000, point_flags::kInitial | point_flags::kHidden), Point("U", 0, 0, 0)},
                 {995, 1105, -88, 88}},
        // A single point gets the smallest window, 1 m on its short side.
        CFitCase{"single point", {Point("A", 10, 20)}, {9.5, 10.5, 19.2, 20.8}}));

// The polar reading's own coordinates (100, 160) count in the fit though no catalogue point stands
// there, so with the station at (0, 0) the window equals the box case's.
TEST(SchemeFit, FitsLinesToPointsOutsideTheCatalogue) {
    CSurveyObject object;
    AddControl(object, "S", 0, 0);
    CPolarStation& station = AddRecord(object.m_PolarSurvey);
    station.m_strName = "S";
    CPolarReading reading;
    reading.m_dX = 100;
    reading.m_dY = 160;
    station.m_Readings.push_back(reading);
    CSchemePainter painter;
    painter.SetObject(&object);
    painter.SetClientSize(1600, 1000);
    ASSERT_TRUE(painter.Fit());
    ExpectWindow(painter.GetTransform().GetWindow(), {-5, 105, -8, 168});
}

// Fit returns false in two ways: with nothing drawn, leaving no transform, and with an extent too
// large, leaving the window set before it in place.
TEST(SchemeFit, KeepsTheWindowWhenNothingFits) {
    CSurveyObject object;
    CSchemePainter painter;
    painter.SetObject(&object);
    painter.SetClientSize(1000, 1000);
    EXPECT_FALSE(painter.Fit());  // nothing drawn
    EXPECT_FALSE(painter.GetTransform().IsSet());
    ASSERT_TRUE(painter.SetWindow(kTestWindow));
    AddControl(object, "A", 0, 0);
    AddControl(object, "B", 2e6, 0);
    painter.Invalidate();
    EXPECT_FALSE(painter.Fit());  // 2,200 km cannot be shown
    ExpectWindow(painter.GetTransform().GetWindow(), kTestWindow);
}

// A script of tool events in the test view (X and Y from 0 to 100 m, the point (X, Y) at the
// pixel (10 Y, 1000 - 10 X)) and the window and cursor it leaves.
struct CToolStep {
    // Choosing a tool carries an empty pixel; clicks and moves carry the mouse position in client
    // pixels.
    ESchemeEvent m_eEvent;
    CPixel m_At;
};

// The view starts at m_Start, the steps are replayed in order, and the window and cursor they
// leave are compared with these.
struct CToolCase {
    const char* m_szName;
    CWorldRect m_Start;
    std::vector<CToolStep> m_Steps;
    CWorldRect m_Expected;
    ESchemeCursor m_eCursor;
};

void PrintTo(const CToolCase& c, std::ostream* os) { *os << c.m_szName; }

// Short names for the events used in the scripts below.
constexpr ESchemeEvent kLeft = ESchemeEvent::LeftClick;
constexpr ESchemeEvent kRight = ESchemeEvent::RightClick;
constexpr ESchemeEvent kMove = ESchemeEvent::Move;
constexpr ESchemeEvent kZoom = ESchemeEvent::ChooseZoom;
constexpr ESchemeEvent kPan = ESchemeEvent::ChoosePan;

// Sets the 1000-pixel test client before the window, so the window maps onto the pixels the
// fixtures use, and returns the painter for chaining.
CSchemePainter& TestPainter(CSchemePainter& painter, const CWorldRect& window = kTestWindow) {
    painter.SetClientSize(kTestClient, kTestClient);
    painter.SetWindow(window);
    return painter;
}

class SchemeToolTest : public ::testing::TestWithParam<CToolCase> {};

TEST_P(SchemeToolTest, ChangesTheWindow) {
    CSchemePainter painter;
    TestPainter(painter, GetParam().m_Start);
    for (const CToolStep& step : GetParam().m_Steps) painter.OnToolEvent(step.m_eEvent, step.m_At);
    ExpectWindow(painter.GetTransform().GetWindow(), GetParam().m_Expected);
    EXPECT_EQ(painter.GetCursor(), GetParam().m_eCursor);
}

// A pixel (px, py) is the point ((1000 - py) / 10, px / 10). The click (100, 100) is (90, 10),
// (300, 400) is (60, 30), and (105, 106) is (89.4, 10.5), a rectangle of only 0.6 x 0.5 m. Zooming
// out doubles the window around the click, so 600 km would become 1,200 km, past the limit.
INSTANTIATE_TEST_SUITE_P(
    Scripts, SchemeToolTest,
    ::testing::Values(
        CToolCase{"idle tool ignores clicks",
                  kTestWindow,
                  {{kLeft, {100, 100}}, {kLeft, {300, 400}}, {kRight, {200, 300}}},
                  kTestWindow,
                  ESchemeCursor::Arrow},
        // The corners (90, 10) and (60, 30): 30 x 20 m, widened to 30 x 30 m.
        CToolCase{"zoom to a rectangle",
                  kTestWindow,
                  {{kZoom, {}}, {kLeft, {100, 100}}, {kMove, {200, 200}}, {kLeft, {300, 400}}},
                  {60, 90, 5, 35},
                  ESchemeCursor::Zoom},
        CToolCase{"zoom to a rectangle under 1 m changes nothing",
                  kTestWindow,
                  {{kZoom, {}}, {kLeft, {100, 100}}, {kLeft, {105, 106}}},
                  kTestWindow,
                  ESchemeCursor::Zoom},
        // Around the clicked point (70, 20): 200 m each way instead of 100.
        CToolCase{"right click zooms out around the clicked point",
                  kTestWindow,
                  {{kZoom, {}}, {kRight, {200, 300}}},
                  {-30, 170, -80, 120},
                  ESchemeCursor::Zoom},
        CToolCase{"right click cancels an open rectangle",
                  kTestWindow,
                  {{kZoom, {}}, {kLeft, {100, 100}}, {kRight, {500, 500}}, {kLeft, {300, 400}}},
                  kTestWindow,
                  ESchemeCursor::Zoom},
        CToolCase{"zooming out past 1,000,000 m changes nothing",
                  {0, 600000, 0, 600000},
                  {{kZoom, {}}, {kRight, {500, 500}}},
                  {0, 600000, 0, 600000},
                  ESchemeCursor::Zoom},
        // From (90, 10) to (60, 30): the window moves 30 m south and 20 m east.
        CToolCase{"pan shifts the window by the vector between the clicks",
                  kTestWindow,
                  {{kPan, {}}, {kLeft, {100, 100}}, {kMove, {200, 200}}, {kLeft, {300, 400}}},
                  {-30, 70, 20, 120},
                  ESchemeCursor::Pan},
        CToolCase{"right click cancels a pan",
                  kTestWindow,
                  {{kPan, {}}, {kLeft, {100, 100}}, {kRight, {0, 0}}, {kLeft, {300, 400}}},
                  kTestWindow,
                  ESchemeCursor::Pan},
        CToolCase{"choosing another tool drops an open rectangle",
                  kTestWindow,
                  {{kZoom, {}}, {kLeft, {100, 100}}, {kPan, {}}, {kLeft, {300, 400}}},
                  kTestWindow,
                  ESchemeCursor::Pan}));

// Describes every canvas call of the tool band, so that the invert mode switches show as well as
// the shapes.
std::vector<std::string> Band(const CSchemePainter& painter) {
    CRecordingCanvas canvas;
    painter.PaintToolBand(canvas);
    std::vector<std::string> calls;
    for (const CRecordingCanvas::CCall& call : canvas.m_Calls) calls.push_back(call.Describe());
    return calls;
}

// An open rectangle or pan is drawn between an invert on and an invert off call. With no open
// band, after a right-click cancel or after the closing click, nothing is drawn.
TEST(SchemeTools, DrawTheirRubberBandsInvertingWhileOpen) {
    CSchemePainter painter;
    TestPainter(painter);
    painter.OnToolEvent(kZoom);
    EXPECT_TRUE(Band(painter).empty());
    EXPECT_TRUE(painter.OnToolEvent(kLeft, {100, 100}));
    EXPECT_TRUE(painter.OnToolEvent(kMove, {300, 400}));
    EXPECT_EQ(Band(painter), (std::vector<std::string>{"invert on", "pen [0,0,0 w1]",
                                                       "polygon (100,100) (300,100) (300,400) (100,400) [0,0,0 w1] invert",
                                                       "invert off"}));
    painter.OnToolEvent(kRight, {0, 0});
    EXPECT_TRUE(Band(painter).empty());

    painter.OnToolEvent(kPan);
    painter.OnToolEvent(kLeft, {100, 100});
    painter.OnToolEvent(kMove, {200, 250});
    EXPECT_EQ(Band(painter), (std::vector<std::string>{"invert on", "pen [0,0,0 w1]",
                                                       "line (100,100)-(200,250) [0,0,0 w1] invert", "invert off"}));
    painter.OnToolEvent(kLeft, {200, 250});
    EXPECT_TRUE(Band(painter).empty());
}

// Choosing a tool succeeds without a window, but clicks return false, draw no band and set no
// transform.
TEST(SchemeTools, DoNothingBeforeAWindowIsShown) {
    CSchemePainter painter;
    painter.SetClientSize(kTestClient, kTestClient);
    EXPECT_TRUE(painter.OnToolEvent(kZoom));
    EXPECT_FALSE(painter.OnToolEvent(kLeft, {100, 100}));
    EXPECT_FALSE(painter.OnToolEvent(kRight, {100, 100}));
    EXPECT_TRUE(Band(painter).empty());
    EXPECT_FALSE(painter.GetTransform().IsSet());
}

// A press sends the click and starts a drag; moves reach the tool only while dragging.
TEST(SchemeMouse, SendsMovesOnlyWhileDragging) {
    // A move returns false both before the press and after the release, so the band keeps the last
    // corner reached while dragging, (300, 400), not the later (350, 450). The second press at
    // (300, 400) closes the rectangle into 60 … 90, 5 … 35, in which pixel 500 is the middle of
    // each side.
    CSchemePainter painter;
    TestPainter(painter);
    painter.OnToolEvent(kZoom);
    EXPECT_FALSE(painter.MouseMove({50, 50}));
    EXPECT_TRUE(painter.MousePress(EMouseButton::Left, {100, 100}));
    EXPECT_TRUE(painter.MouseMove({300, 400}));
    painter.MouseRelease();
    EXPECT_FALSE(painter.MouseMove({350, 450}));
    EXPECT_EQ(Band(painter).at(2), "polygon (100,100) (300,100) (300,400) (100,400) [0,0,0 w1] invert");
    EXPECT_TRUE(painter.MousePress(EMouseButton::Left, {300, 400}));
    ExpectWindow(painter.GetTransform().GetWindow(), {60, 90, 5, 35});
    painter.MouseRelease();
    EXPECT_TRUE(painter.MousePress(EMouseButton::Right, {500, 500}));
    ExpectWindow(painter.GetTransform().GetWindow(), {45, 105, -10, 50});  // twice around (75, 20)
}

// Both texts are empty until a window is set. In the 100 m test window pixel (250, 500) is X =
// (1000 - 500) / 10 = 50 and Y = 250 / 10 = 25. The grid step grows with the window, 10 m at 100 m
// and 1000 m at 2500 m, while a 250 km window has step 0 and no step text.
TEST(SchemeStatus, ShowsTheMousePositionAndTheGridStep) {
    CSchemePainter painter;
    painter.SetClientSize(kTestClient, kTestClient);
    EXPECT_EQ(painter.PositionText({250, 500}), "");
    EXPECT_EQ(painter.GridStepText(), "");
    painter.SetWindow(kTestWindow);
    EXPECT_EQ(painter.PositionText({250, 500}), "50.000, 25.000");
    EXPECT_EQ(painter.GridStepText(), " Шаг сетки  10 м. ");
    // Pixel (1, 999) lies 0.1 m above each minimum, -6123456.5 + 0.1 and -0.25 + 0.1, printed with
    // three decimals even at this size.
    painter.SetWindow({-6123456.5, -6123356.5, -0.25, 99.75});
    EXPECT_EQ(painter.PositionText({1, 999}), "-6123456.400, -0.150");
    painter.SetWindow({0, 2500, 0, 2500});
    EXPECT_EQ(painter.GetGridStep(), 1000);
    EXPECT_EQ(painter.GridStepText(), " Шаг сетки  1000 м. ");
    painter.SetWindow({0, 250000, 0, 250000});
    EXPECT_EQ(painter.GetGridStep(), 0);
    EXPECT_EQ(painter.GridStepText(), "");
}

// One paint: the white background, the grid, the object, the rubber band on top.
TEST(SchemePaint, DrawsBackgroundGridObjectAndBand) {
    CSurveyObject object;
    AddControl(object, "A", 50, 20);
    CSchemePainter painter;
    painter.SetObject(&object);
    painter.SetClientSize(kTestClient, kTestClient);

    // Without a window the paint only clears the background: Drawing() leaves the clear call out,
    // while m_Calls holds it.
    CRecordingCanvas blank;
    painter.Draw(blank);
    EXPECT_EQ(blank.Drawing(), std::vector<std::string>{});
    ASSERT_EQ(blank.m_Calls.size(), 1U);
    EXPECT_EQ(blank.m_Calls[0].Describe(), "clear 255,255,255");

    // The half-metre margin puts grid nodes 0, 10, … 90 at pixels 5, 105, … 905, so the first
    // cross has its vertical line at x 5. The point (50, 20) maps to (205, 495), and its name is
    // drawn at (212, 488). The pan's first click opens a band of zero length at (10, 10).
    painter.SetWindow({-0.5, 99.5, -0.5, 99.5});
    painter.OnToolEvent(kPan);
    painter.OnToolEvent(kLeft, {10, 10});
    CRecordingCanvas canvas;
    painter.Draw(canvas);
    const std::vector<std::string> drawing = canvas.Drawing();
    EXPECT_EQ(canvas.m_Calls.front().Describe(), "clear 255,255,255");
    ASSERT_EQ(drawing.size(), 2 * 100 + 3 + 1U);  // 10 x 10 crosses, the point, the band
    EXPECT_EQ(drawing[0], "line (5,992)-(5,999) [0,0,0 w1]");
    EXPECT_EQ(drawing[200], "text (212,488) \"A\" 0,0,0");
    EXPECT_EQ(drawing.back(), "line (10,10)-(10,10) [0,0,0 w1] invert");
}

// The point added to the object is drawn after Invalidate, and dropping the object draws nothing.
// In the 250 km window there is no grid, so the three calls are the point alone.
TEST(SchemePaint, RebuildsTheDrawingAfterInvalidate) {
    CSurveyObject object;
    CSchemePainter painter;
    painter.SetObject(&object);
    TestPainter(painter, {0, 250000, 0, 250000});  // no grid
    CRecordingCanvas empty;
    painter.Draw(empty);
    EXPECT_TRUE(empty.Drawing().empty());

    AddControl(object, "A", 50000, 20000);
    painter.Invalidate();
    CRecordingCanvas one;
    painter.Draw(one);
    EXPECT_EQ(one.Drawing().size(), 3U);

    painter.SetObject(nullptr);
    CRecordingCanvas none;
    painter.Draw(none);
    EXPECT_TRUE(none.Drawing().empty());
}

// The painter looks only at the cells of the index near the window; whatever the window, it
// must draw exactly what drawing every item with culling draws.
TEST(SchemePaint, IndexedDrawingEqualsDrawingEverything) {
    // The fixed seed makes the same object, and the same windows, on every run.
    CSurveyObject object;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
    std::uniform_real_distribution<double> offset(-30.0, 30.0);
    CPlanTask& task = AddPlanTask(object);
    CStation* station = nullptr;
    // Every 40th point starts a new station, the first at i = 0, so station is set before the
    // first Observe. Each point observes P(i / 2) from the current station, with a distance on
    // even i.
    for (int i = 0; i < 2000; ++i) {
        const std::string name = "P" + std::to_string(i);
        AddControl(object, name, coordinate(random), coordinate(random),
                   i % 3 ? point_flags::kComputed : point_flags::kInitial);
        if (i % 40 == 0) station = &AddStation(task, name);
        CObservation& side = Observe(*station, "P" + std::to_string(i / 2));
        side.m_bHasDistance = i % 2 == 0;
        side.m_Distance.m_dSlope = 1.0;
    }
    // A few long lines across the whole object, kept aside by the index.
    for (const char* name : {"P1", "P2", "P3"}) AddControl(object, name, -500, -500 + 700 * (name[1] - '0'));
    CRoute& route = AddRecord(object.m_Routes);
    // The design points spread around (500, 500) by up to ±3 i m, so the route's later legs grow
    // long.
    for (int i = 0; i < 300; ++i) {
        const std::string name = "D" + std::to_string(i);
        AddDesign(object, name, 500 + offset(random) * i / 10, 500 + offset(random) * i / 10);
        route.m_Points.push_back(Corner(name));
    }

    CSchemePainter painter;
    painter.SetObject(&object);
    painter.SetClientSize(800, 600);
    const CSchemeScene scene = BuildSchemeScene(object);
    // Window sides are spread evenly in logarithm between 1 m and 3 km, with centres from -100 to
    // 1100 m. This mixes windows that see a few items with windows that see them all.
    std::uniform_real_distribution<double> logSide(0.0, std::log(3000.0));  // 1 m to 3 km
    for (int trial = 0; trial < 60; ++trial) {
        const double width = std::exp(logSide(random));
        const CWorldPoint centre{coordinate(random) * 1.2 - 100, coordinate(random) * 1.2 - 100};
        ASSERT_TRUE(painter.SetWindow(CWorldRect::Around(centre, width, width)));
        CRecordingCanvas indexed;
        painter.Draw(indexed);

        // The reference paint is the clear, the grid crosses, then every item of a separately
        // built scene in scene order, each culled by the symbol painter alone.
        CRecordingCanvas everything;
        everything.Clear({255, 255, 255});
        DrawGridCrosses(everything, painter.GetTransform());
        CSymbolPainter symbols(everything, painter.GetTransform());
        for (const CSchemeItem& item : scene.GetItems()) symbols.Draw(scene, item);
        ASSERT_EQ(indexed.Drawing(), everything.Drawing()) << "window " << trial;
    }
}

}  // namespace
