// What each kind of record draws, which records and parts the drawing rules leave out, the
// order of the collections, and the culling of lines and symbols at the window's edges.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <limits>

#include "SchemeFixtures.h"
#include "scheme/drawing/LabelSpace.h"
#include "scheme/drawing/SchemePens.h"

namespace {

// One case of the drawing suite: the builder fills an empty CSurveyObject, DrawScene renders it,
// and the recorded calls must equal m_Expected element by element, so both the order and the
// number of calls are checked.
struct CDrawCase {
    const char* m_szName;
    std::function<void(CSurveyObject&)> m_Build;
    // Passed to DrawScene as its second argument; it is true only in the cases that draw catalogue
    // and design points on their own, and the expected lists of the other cases hold no triangles
    // or crosses for the network points they build.
    bool m_bPointSymbols;
    // An empty list means the rule under test suppresses every call for that record.
    std::vector<std::string> m_Expected;
};

// Gives gtest the case name to print, so a failing parameter is reported by name rather than as
// raw bytes of the struct.
void PrintTo(const CDrawCase& c, std::ostream* os) { *os << c.m_szName; }

class SchemeDrawingTest : public ::testing::TestWithParam<CDrawCase> {};

TEST_P(SchemeDrawingTest, DrawsExactly) {
    CSurveyObject object;
    // Each case builds into its own fresh object, so no records carry over between cases.
    GetParam().m_Build(object);
    EXPECT_EQ(DrawScene(object, GetParam().m_bPointSymbols), GetParam().m_Expected);
}

// One observation from A to B with its distance, direction angle and direction, in that order: red
// width 3, green, then teal. World (10,10) lands on pixel (100,900), as the culling cases show: Y
// runs east at 10 px per metre and X runs up from pixel row 1000.
const std::vector<std::string> kMeasuredSide = {"line (100,900)-(500,900) [255,0,0 w3]",
                                                "line (100,900)-(500,900) [0,255,0 w1]",
                                                "line (100,900)-(500,900) [0,127,127 w1]"};

INSTANTIATE_TEST_SUITE_P(
    Symbols, SchemeDrawingTest,
    ::testing::Values(
        CDrawCase{"initial catalogue point",
                  [](CSurveyObject& o) { AddControl(o, "A", 50, 20); },
                  true,
                  {"text (207,493) \"A\" 0,0,0", "polygon (200,493) (195,503) (205,503) [200,0,0 w1]",
                   "pixel (200,500) 200,0,0"}},
        CDrawCase{"computed catalogue point",
                  [](CSurveyObject& o) { AddControl(o, "Пункт 7", 50, 20, point_flags::kComputed); },
                  true,
                  {"text (207,493) \"Пункт 7\" 0,0,0", "circle (200,500) r5 [0,180,0 w1]",
                   "line (193,500)-(195,500) [0,180,0 w1]", "line (205,500)-(207,500) [0,180,0 w1]",
                   "line (200,493)-(200,495) [0,180,0 w1]", "line (200,505)-(200,507) [0,180,0 w1]",
                   "pixel (200,500) 0,180,0"}},
        CDrawCase{"determined catalogue point placed by a computation (no mark in the catalogue)",
                  [](CSurveyObject& o) { AddControl(o, "Пункт 7", 50, 20, 0); },
                  true,
                  {"text (207,493) \"Пункт 7\" 0,0,0", "circle (200,500) r5 [0,180,0 w1]",
                   "line (193,500)-(195,500) [0,180,0 w1]", "line (205,500)-(207,500) [0,180,0 w1]",
                   "line (200,493)-(200,495) [0,180,0 w1]", "line (200,505)-(200,507) [0,180,0 w1]",
                   "pixel (200,500) 0,180,0"}},
        CDrawCase{"design point",
                  [](CSurveyObject& o) { AddDesign(o, "D", 50, 20); },
                  true,
                  {"text (203,500) \"D\" 0,0,0", "circle (200,500) r3 [127,127,127 w1]",
                   "pixel (200,500) 127,127,127"}},
        CDrawCase{"station: distance, direction angle, direction",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      AddMeasuredSide(o);
                  },
                  false, kMeasuredSide},
        CDrawCase{"traverse: distance, direction angle, angle",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      // The traverse hangs off a planar task, so it is drawn within the planar
                      // tasks.
                      CTraverse* traverse = AddPlanTask(o).m_Traverses.Add(std::make_unique<CTraverse>());
                      traverse->m_Points = {TraversePoint("A"), TraversePoint("B"), TraversePoint("C")};
                      // A distance on point 0 draws the red leg A to B; point 1's direction angle
                      // draws the green line from B towards C.
                      traverse->m_Points[0].m_bHasDistance = true;
                      traverse->m_Points[0].m_Distance.m_dSlope = 40.0;
                      traverse->m_Points[1].m_bHasAzimuth = true;
                      traverse->m_Points[2].m_bHasDistance = true;  // the last point has no leg
                      traverse->m_Points[2].m_Distance.m_dSlope = 40.0;
                  },
                  false,
                  // At B the back point A lies west (180 degrees on the screen) and the fore
                  // point C north: the arc turns clockwise by 90 degrees.
                  {"line (100,900)-(500,900) [255,0,0 w3]", "line (500,900)-(500,500) [0,255,0 w1]",
                   "line (500,900)-(100,900) [0,0,255 w1]", "line (500,900)-(500,500) [0,0,255 w1]",
                   "arc (500,900) r10 180 -90 [0,0,255 w1]"}},
        CDrawCase{"polar station",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      // Draws a yellow orientation line from A to the point at (100,500), and for
                      // reading R1 at pixel (300,700) a label, a red circle and a dotted red line
                      // from the station.
                      AddPolarStation(o);
                  },
                  false,
                  {"line (100,900)-(100,500) [255,255,0 w1]", "text (303,700) \"R1\" 0,0,0",
                   "circle (300,700) r3 [255,0,0 w1]", "line (100,900)-(300,700) [255,0,0 w1 dotted]"}},
        CDrawCase{"perpendicular-method base line",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      // The base line runs from A to the point at (900,900); P at (400,800) is
                      // drawn with a dotted offset down to its foot at (400,900).
                      AddPerpTask(o);
                  },
                  false,
                  {"line (100,900)-(900,900) [0,255,0 w1]", "text (403,800) \"P\" 0,0,0",
                   "line (400,900)-(400,800) [0,255,0 w1 dotted]", "circle (400,800) r3 [0,255,0 w1]"}},
        CDrawCase{"route, skipping a name not in the design catalogue",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      // X is not a design point, so the route joins D1 directly to D2 instead of
                      // breaking at the gap.
                      AddChain(o.m_Routes, {"D1", "X", "D2", "D3"});
                  },
                  false,
                  {"line (200,800)-(600,800) [127,127,127 w1]", "line (600,800)-(600,400) [127,127,127 w1]"}},
        CDrawCase{"stake-out task",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      // The cyan line goes to the orientation point O; a dotted magenta line goes
                      // from A to each of D1 and D2.
                      AddStakeOut(o, "O");
                  },
                  false,
                  {"line (100,900)-(100,500) [0,255,255 w1]", "line (100,900)-(200,800) [255,0,255 w1 dotted]",
                   "line (100,900)-(600,800) [255,0,255 w1 dotted]"}},
        CDrawCase{"parcel: from the last corner to the first, then in order",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      // Three corners give three sides, and the closing side from D3 back to D1
                      // comes first.
                      AddChain(o.m_Areas, {"D1", "D2", "D3"});
                  },
                  false,
                  {"line (600,400)-(200,800) [0,255,127 w1]", "line (200,800)-(600,800) [0,255,127 w1]",
                   "line (600,800)-(600,400) [0,255,127 w1]"}},
        CDrawCase{"perpendicular stake-out base line",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      AddDesign(o, "P", 20, 40);
                      // The same geometry as the perpendicular-method base line, told apart only
                      // by the light green pen.
                      CPerpStakeOutTask& task = AddRecord(o.m_PerpStakeOut);
                      task.m_strName = "A";
                      task.m_strSecond = "E";
                      task.m_Points = {StakeOutPoint("P", 30)};
                  },
                  false,
                  {"line (100,900)-(900,900) [127,255,63 w1]", "text (403,800) \"P\" 0,0,0",
                   "line (400,900)-(400,800) [127,255,63 w1 dotted]", "circle (400,800) r3 [127,255,63 w1]"}}));

INSTANTIATE_TEST_SUITE_P(
    DrawingRules, SchemeDrawingTest,
    ::testing::Values(
        CDrawCase{"planar task with its drawing flag off",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      AddMeasuredSide(o);
                      // With the flag off, none of the task's observations are drawn.
                      o.m_PlanTasks.At(0)->m_bTaskFlag = false;
                  },
                  false,
                  {}},
        CDrawCase{"switched-off distance, direction and direction angle",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      CObservation& toB = AddMeasuredSide(o);
                      // Only the direction of B is left on, so B keeps just its teal line.
                      toB.m_Distance.m_nState |= state_flags::kSwitchedOff;
                      toB.m_nAzimuthState |= state_flags::kSwitchedOff;
                      // C's direction is off but it has a direction angle, so C keeps just a green
                      // line. The green line to C comes before the teal line to B even though B
                      // was observed first: the expected output lists direction-angle lines ahead
                      // of direction lines.
                      CObservation& toC = Observe(*o.m_PlanTasks.At(0)->m_Stations.At(0), "C");
                      toC.m_nDirectionState |= state_flags::kSwitchedOff;
                      toC.m_bHasAzimuth = true;
                  },
                  false,
                  {"line (100,900)-(500,500) [0,255,0 w1]", "line (100,900)-(500,900) [0,127,127 w1]"}},
        CDrawCase{"distance of length 0",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      // A zero slope distance drops only the red line; the direction angle and
                      // direction are still drawn.
                      AddMeasuredSide(o).m_Distance.m_dSlope = 0.0;
                  },
                  false,
                  {"line (100,900)-(500,900) [0,255,0 w1]", "line (100,900)-(500,900) [0,127,127 w1]"}},
        CDrawCase{"switched-off station",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      AddMeasuredSide(o);
                      // Switching off the station suppresses every observation made from it.
                      o.m_PlanTasks.At(0)->m_Stations.At(0)->SwitchOff();
                  },
                  false,
                  {}},
        CDrawCase{"target point not drawn",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      AddMeasuredSide(o);
                      // A hidden target suppresses the whole observation, its distance included.
                      o.m_Points.Lookup("B")->m_nFlags |= point_flags::kHidden;
                  },
                  false,
                  {}},
        CDrawCase{"target point with neither given nor computed coordinates",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      AddMeasuredSide(o);
                      CControlPoint* b = o.m_Points.Lookup("B");
                      // Flags 0 with coordinates (0,0) count as no coordinates; with flags 0 and
                      // real coordinates the point is drawn as computed, as the third symbol case
                      // shows.
                      b->m_nFlags = 0;
                      b->m_dX = b->m_dY = 0.0;
                  },
                  false,
                  {}},
        CDrawCase{"target point missing from the catalogue",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      // A target name that is not in the catalogue draws nothing and fails no
                      // other step.
                      AddMeasuredSide(o).m_strTarget = "Z";
                  },
                  false,
                  {}},
        CDrawCase{"catalogue and design points hidden or without coordinates",
                  [](CSurveyObject& o) {
                      // Each of these four points is excluded by a different rule: hidden, no
                      // coordinates, a NaN coordinate, or a hidden design point.
                      AddControl(o, "H", 50, 20, point_flags::kInitial | point_flags::kHidden);
                      AddControl(o, "U", 0, 0, 0);  // named in measurements, never computed
                      AddControl(o, "N", std::numeric_limits<double>::quiet_NaN(), 20);
                      AddDesign(o, "DH", 50, 20).m_nFlags = point_flags::kHidden;
                  },
                  true,
                  {}},
        CDrawCase{"polar station with its drawing flag off",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      // With the draw flag at zero, the orientation line is not drawn either.
                      AddPolarStation(o).m_bDraw = 0;
                  },
                  false,
                  {}},
        CDrawCase{"polar station on a hidden point",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      AddPolarStation(o);
                      // Hiding the station point suppresses the orientation line and all the
                      // readings.
                      o.m_Points.Lookup("A")->m_nFlags |= point_flags::kHidden;
                  },
                  false,
                  {}},
        CDrawCase{"polar station: missing orientation, readings without coordinates",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      CPolarStation& station = AddPolarStation(o);
                      // An orientation to a missing point, a reading with an infinite coordinate
                      // and a reading at (0,0) are each skipped, so the output equals the plain
                      // polar station case.
                      station.m_Orientations.insert(station.m_Orientations.begin(), Orientation("Z"));
                      station.m_Readings.insert(station.m_Readings.begin(),
                                                Reading("R0", std::numeric_limits<double>::infinity(), 30));
                      station.m_Readings.push_back(Reading("R9", 0, 0));  // a height only: no plan position
                  },
                  false,
                  {"line (100,900)-(100,500) [255,255,0 w1]", "text (303,700) \"R1\" 0,0,0",
                   "circle (300,700) r3 [255,0,0 w1]", "line (100,900)-(300,700) [255,0,0 w1 dotted]"}},
        CDrawCase{"perpendicular-method base line with a missing end",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      // With one end of the base line missing, neither the line nor its points are
                      // drawn.
                      AddPerpTask(o).m_strEnd = "Z";
                  },
                  false,
                  {}},
        CDrawCase{"stake-out task whose named orientation point is missing",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      // A named orientation point that is not in the catalogue suppresses the
                      // whole task, not just the cyan line.
                      AddStakeOut(o, "Z");
                  },
                  false,
                  {}},
        CDrawCase{"stake-out task without orientation, one design point hidden",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      // The orientation name # yields no cyan line, yet the task is still drawn;
                      // only D2 is then dropped.
                      AddStakeOut(o, "#");
                      o.m_DesignPoints.Lookup("D2")->m_nFlags = point_flags::kHidden;
                  },
                  false,
                  {"line (100,900)-(200,800) [255,0,255 w1 dotted]"}},
        CDrawCase{"route with its drawing flag off",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      // With the draw flag at zero, nothing of the route is drawn.
                      AddChain(o.m_Routes, {"D1", "D2"}).m_bDraw = 0;
                  },
                  false,
                  {}},
        CDrawCase{"parcel with a hidden corner",
                  [](CSurveyObject& o) {
                      AddNetworkPoints(o);
                      AddChain(o.m_Areas, {"D1", "D2", "D3"});
                      // The hidden corner is skipped and the remaining corners are joined, so D3
                      // to D1 and D1 to D3 cover the same ground twice.
                      o.m_DesignPoints.Lookup("D2")->m_nFlags = point_flags::kHidden;
                  },
                  false,
                  {"line (600,400)-(200,800) [0,255,127 w1]", "line (200,800)-(600,400) [0,255,127 w1]"}}));

// The collections draw in a fixed order: planar tasks, polar stations, perpendicular-method
// base lines, catalogue points, routes, stake-out tasks, parcels, perpendicular stake-out base
// lines, design points. Each record here draws in its own pen, so the sequence of pens shows
// the order.
TEST(SchemeDrawingOrder, FollowsTheCollections) {
    CSurveyObject object;
    AddNetworkPoints(object);
    // With B and C removed, the remaining catalogue points all draw in the one red pen, so the
    // catalogue adds a single run.
    for (const char* name : {"C", "B"}) object.m_Points.Remove(name);  // only red triangles
    // D4 supplies the second corner of the parcel D3 to D4.
    AddDesign(object, "D4", 70, 70);
    // Added in the reverse order of drawing.
    CPerpStakeOutTask& perpStakeOut = AddRecord(object.m_PerpStakeOut);
    perpStakeOut.m_strName = "A";
    perpStakeOut.m_strSecond = "E";
    AddChain(object.m_Areas, {"D3", "D4"});
    // With its points cleared, the stake-out draws only the cyan orientation line and no magenta
    // lines.
    AddStakeOut(object, "O").m_Points.clear();
    AddChain(object.m_Routes, {"D1", "D2"});
    // Clearing the points leaves only the green base line.
    AddPerpTask(object).m_Points.clear();
    // Without readings, the polar station draws only its yellow orientation line, not its red
    // circles.
    AddPolarStation(object).m_Readings.clear();
    // This side draws its red width 3 distance and then the teal direction line, the first two
    // pens expected.
    CObservation& side = Observe(AddStation(AddPlanTask(object), "A"), "O");
    side.m_bHasDistance = true;
    side.m_Distance.m_dSlope = 40.0;

    CRecordingCanvas canvas;
    const CSchemeTransform transform = TestTransform();
    const CSchemeScene scene = BuildSchemeScene(object);
    CSymbolPainter painter(canvas, transform);
    // Each item is drawn through the painter directly, so that the raw canvas calls, pens
    // included, can be read.
    for (const CSchemeItem& item : scene.GetItems()) painter.Draw(scene, item);
    std::vector<std::string> pens;
    for (const CRecordingCanvas::CCall& call : canvas.m_Calls) {
        // Labels and centre pixels fall between the symbols; only outlined shapes are kept, so
        // each record yields an unbroken run of its pen.
        if (!call.IsDrawing() || call.m_eKind == CRecordingCanvas::EKind::Text ||
            call.m_eKind == CRecordingCanvas::EKind::Pixel)
            continue;
        const std::string pen = Describe(call.m_Pen);
        // Consecutive calls with the same pen collapse into one entry, so the list holds one entry
        // per pen run, not one per shape.
        if (pens.empty() || pens.back() != pen) pens.push_back(pen);
    }
    // Grey appears twice because routes and design points share that pen but are drawn far apart
    // in the order.
    EXPECT_EQ(pens, (std::vector<std::string>{"[255,0,0 w3]", "[0,127,127 w1]", "[255,255,0 w1]", "[0,255,0 w1]",
                                              "[200,0,0 w1]", "[127,127,127 w1]", "[0,255,255 w1]",
                                              "[0,255,127 w1]", "[127,255,63 w1]", "[127,127,127 w1]"}));
}

// Culling at the edges of the test window (X and Y from 0 to 100 m). Lines that meet it are
// cut a little outside it, 16 pixels (1.6 m here), so their ends stay near the screen.
struct CCullCase {
    // The test window runs 0 to 100 m at 10 px per metre. A line across at Y 50 from X -50 to 150
    // is cut at X -1.6 and 101.6, giving pixel rows 1016 and -16. The same cut holds for ends 1e9
    // m away. The segment from (90,-20) to (120,10) lies on X minus Y = 110, past the margin
    // corner (101.6,-1.6), where X minus Y is 103.2, so nothing is drawn.
    const char* m_szName;
    CWorldPoint m_From;
    CWorldPoint m_To;
    bool m_bPoint = false;  // a label standing on m_From rather than a line
    std::vector<std::string> m_Expected;
};

void PrintTo(const CCullCase& c, std::ostream* os) { *os << c.m_szName; }

class SchemeCullingTest : public ::testing::TestWithParam<CCullCase> {};

// A label gets no margin: it is drawn at the exact corner (100,100) as text at (1003,0), but not
// at X = 100.01 or when X is NaN.
TEST_P(SchemeCullingTest, DrawsOnlyWhatMeetsTheWindow) {
    const CCullCase& c = GetParam();
    CSchemeScene scene;
    const std::string name = "P";
    if (c.m_bPoint)
        scene.AddMark(ESchemeShape::Label, c.m_From, scheme_pens::kReading, &name);
    else
        scene.AddSegment(c.m_From, c.m_To, scheme_pens::kRoute);
    CRecordingCanvas canvas;
    const CSchemeTransform transform = TestTransform();
    CSymbolPainter painter(canvas, transform);
    // Draw reports whether anything reached the canvas, so its result must match whether any call
    // is expected.
    EXPECT_EQ(painter.Draw(scene, scene.GetItems()[0]), !c.m_Expected.empty());
    EXPECT_EQ(canvas.Drawing(), c.m_Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SchemeCullingTest,
    ::testing::Values(
        CCullCase{"line inside", {10, 10}, {20, 30}, false, {"line (100,900)-(300,800) [127,127,127 w1]"}},
        CCullCase{"line across, both ends outside", {-50, 50}, {150, 50}, false, {"line (500,1016)-(500,-16) [127,127,127 w1]"}},
        CCullCase{"line across from very far away", {-1e9, 50}, {1e9, 50}, false, {"line (500,1016)-(500,-16) [127,127,127 w1]"}},
        CCullCase{"line touching the north edge", {100, 50}, {120, 50}, false, {"line (500,0)-(500,-16) [127,127,127 w1]"}},
        CCullCase{"line outside", {110, 10}, {120, 90}, false, {}},
        CCullCase{"line passing outside a corner", {90, -20}, {120, 10}, false, {}},
        CCullCase{"point inside", {50, 50}, {50, 50}, true, {"text (503,500) \"P\" 0,0,0"}},
        CCullCase{"point on the corner", {100, 100}, {100, 100}, true, {"text (1003,0) \"P\" 0,0,0"}},
        CCullCase{"point just outside", {100.01, 50}, {100.01, 50}, true, {}},
        CCullCase{"point not finite", {std::nan(""), 50}, {std::nan(""), 50}, true, {}}));

}  // namespace

// Names that would start in the same 24 x 12 pixel cell are written once (the name of the point
// drawn first); a point farther off keeps its name, and every symbol is still drawn.
TEST(SchemeLabels, NamesOfCrowdedPointsAreWrittenOnce) {
    CSurveyObject object;
    // Point A sits on pixel (100,900) and A2 on about (100.5,899.5), so their labels start in the
    // same 24 by 12 cell.
    AddControl(object, "A", 10, 10);      // pixel (100, 900)
    AddControl(object, "A2", 10.05, 10.05);  // half a pixel off: its name would cover A's
    AddControl(object, "F", 10, 20);      // 100 pixels east
    std::vector<std::string> names;
    int symbols = 0;
    for (const std::string& call : DrawScene(object, true)) {
        // The name is the text between the first and the last quote of the text call.
        if (call.rfind("text", 0) == 0) names.push_back(call.substr(call.find('"') + 1, call.rfind('"') - call.find('"') - 1));
        if (call.rfind("pixel", 0) == 0) ++symbols;
    }
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 2u);
    // Either A or A2 may keep the name, depending on which one is drawn first.
    EXPECT_TRUE(names[0] == "A" || names[0] == "A2") << names[0];
    EXPECT_EQ(names[1], "F");
    // All three symbols are drawn even though one name is dropped.
    EXPECT_EQ(symbols, 3);
}

TEST(SchemeLabels, TheSpaceIsTakenCellByCell) {
    // A client 100 wide and 50 high, divided into cells 24 wide and 12 high.
    CLabelSpace space(100, 50);
    EXPECT_TRUE(space.Take({5, 5}));
    // (20,10) falls in cell column 0, row 0, since 20 is less than 24 and 10 is less than 12,
    // which (5,5) has already taken.
    EXPECT_FALSE(space.Take({20, 10}));  // the same cell
    // Column 24 starts cell column 1, which is still free.
    EXPECT_TRUE(space.Take({24, 10}));   // the next one
    EXPECT_TRUE(space.Take({-3, 5}));    // off the client: always room
    EXPECT_TRUE(space.Take({500, 5}));
    // Positions off the client are never recorded, so taking (500,5) a second time still succeeds.
    EXPECT_TRUE(space.Take({500, 5}));
}
