// The scheme as a DXF drawing, read back with dxflib's own reader entity by entity: the layers,
// the code page, the points with their names, the lines with their colours and line types, the
// angle arcs; and how names are written so that every CAD program reads them as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/text/Encoding.h"
#include "scheme/export/SchemeDxf.h"
#include "scheme/scene/SchemeBuilder.h"
#include "support/DxfReadBack.h"
#include "SchemeFixtures.h"

namespace {

// A1 (given) and П1 (computed) 100 m apart east-west, T2 50 m north of П1; a traverse A1 - П1 -
// T2 with its first leg's distance and the angle at П1; two design points with a route through
// them. The drawing spans 100 x 50 m: at 1:500 on A4 the names are 1 m high.
void FillSmallObject(CSurveyObject& object) {
    AddControl(object, "A1", 0.0, 0.0);
    AddControl(object, "П1", 0.0, 100.0, point_flags::kComputed);
    AddControl(object, "T2", 50.0, 100.0, point_flags::kComputed);
    CTraverse* traverse = AddPlanTask(object).m_Traverses.Add(std::make_unique<CTraverse>());
    traverse->m_Points = {TraversePoint("A1"), TraversePoint("П1"), TraversePoint("T2")};
    traverse->m_Points[0].m_bHasDistance = true;
    traverse->m_Points[0].m_Distance.m_dSlope = 100.0;
    AddDesign(object, "Д1", 40.0, 10.0);
    AddDesign(object, "Д2", 40.0, 60.0);
    CRoute& route = AddRecord(object.m_Routes);
    route.m_Points = {Corner("Д1"), Corner("Д2")};
}

CDxfReadBack ReadBack(const std::string& bytes) {
    const std::optional<CDxfReadBack> drawing = ReadDxfBack(bytes);
    EXPECT_TRUE(drawing.has_value());
    return drawing.value_or(CDxfReadBack{});
}

}  // namespace

TEST(SchemeDxfTest, EveryItemOfTheSchemeIsReadBackAsItsEntity) {
    CSurveyObject object;
    FillSmallObject(object);
    const CDxfReadBack drawing = ReadBack(WriteSchemeDxf(BuildSchemeScene(object)));
    // East is x, north is y: the point (X, Y) stands at (Y, X). The traverse's distance, the two
    // lines and the arc of the angle at П1 (clockwise from A1 in the west to T2 in the north,
    // which an ARC counts counter-clockwise from 90 to 180 degrees), the catalogue points in the
    // catalogue's own order with their names half a name's height to the right and below, the
    // route, the design points.
    const std::vector<std::string> expected = {
        "LINE PLANAR_NETWORKS 0,0 100,0",
        "LINE PLANAR_NETWORKS 100,0 0,0",
        "LINE PLANAR_NETWORKS 100,0 100,50",
        "ARC PLANAR_NETWORKS 100,0 r1 90..180",
        "POINT CONTROL_POINTS 100,50",
        "TEXT CONTROL_POINTS 100.5,49.5 h1 \"T2\"",
        "POINT CONTROL_POINTS 0,0",
        "TEXT CONTROL_POINTS 0.5,-0.5 h1 \"A1\"",
        "POINT CONTROL_POINTS 100,0",
        "TEXT CONTROL_POINTS 100.5,-0.5 h1 \"П1\"",
        "LINE ROUTES 10,40 60,40",
        "POINT DESIGN_POINTS 10,40",
        "TEXT DESIGN_POINTS 10.5,39.5 h1 \"Д1\"",
        "POINT DESIGN_POINTS 60,40",
        "TEXT DESIGN_POINTS 60.5,39.5 h1 \"Д2\"",
    };
    EXPECT_EQ(drawing.m_Entities, expected);
    // Colours: the distance red (1), the angle blue (5), the computed points green (92), the
    // given point dark red (12), names 7, the route and the design points grey (8).
    const std::vector<int> colours = {1, 5, 5, 5, 92, 7, 12, 7, 92, 7, 8, 8, 7, 8, 7};
    EXPECT_EQ(drawing.m_Colours, colours);
}

TEST(SchemeDxfTest, EveryKindOfRecordIsDrawnOnItsOwnLayer) {
    CSurveyObject object;
    AddNetworkPoints(object);
    AddMeasuredSide(object);
    AddPolarStation(object);
    AddPerpTask(object);
    AddChain(object.m_Routes, {"D1", "D2"});
    AddStakeOut(object, "O");
    AddChain(object.m_Areas, {"D1", "D2", "D3"});
    CPerpStakeOutTask& perpStakeOut = AddRecord(object.m_PerpStakeOut);
    perpStakeOut.m_strName = "A";
    perpStakeOut.m_strSecond = "E";
    perpStakeOut.m_Points = {StakeOutPoint("D3", 30)};
    const CSchemeScene scene = BuildSchemeScene(object);
    // Each item gives one entity, a named point two (the point and its name), on its kind's layer.
    std::vector<std::string> layers;
    for (const CSchemeItem& item : scene.GetItems()) {
        layers.push_back(SchemeDxfLayer(item.m_eKind));
        const bool namedPoint = item.m_eShape == ESchemeShape::ControlInitial ||
                                item.m_eShape == ESchemeShape::ControlOther || item.m_eShape == ESchemeShape::DesignPoint;
        if (namedPoint) layers.push_back(SchemeDxfLayer(item.m_eKind));
    }
    const CDxfReadBack drawing = ReadBack(WriteSchemeDxf(scene));
    EXPECT_EQ(drawing.m_EntityLayers, layers);
    for (int kind = 0; kind < kSchemeKindCount; ++kind) {
        const std::string layer = SchemeDxfLayer(static_cast<ESchemeKind>(kind));
        EXPECT_NE(std::find(layers.begin(), layers.end(), layer), layers.end()) << layer;
    }
    EXPECT_EQ(CountEntities(drawing, "TEXT", "POLAR_SURVEY"), 1);  // the reading R1
    EXPECT_EQ(CountEntities(drawing, "POINT", "POLAR_SURVEY"), 1);
    EXPECT_EQ(CountEntities(drawing, "LINE", "POLAR_SURVEY"), 2);  // the orientation and the ray
}

TEST(SchemeDxfTest, TheDrawingDeclaresItsCodePageUnitsExtentAndALayerPerKindOfRecord) {
    CSurveyObject object;
    FillSmallObject(object);
    const CDxfReadBack drawing = ReadBack(WriteSchemeDxf(BuildSchemeScene(object)));
    EXPECT_EQ(drawing.m_Texts.at("$ACADVER"), "AC1015");
    EXPECT_EQ(drawing.m_Texts.at("$DWGCODEPAGE"), "ANSI_1251");
    EXPECT_EQ(drawing.m_Integers.at("$INSUNITS"), 6);
    const std::vector<std::string> layers = {"0",          "PLANAR_NETWORKS", "POLAR_SURVEY",    "OFFSET_SURVEY",
                                             "CONTROL_POINTS", "ROUTES",      "STAKE_OUT",       "PARCELS",
                                             "OFFSET_STAKE_OUT", "DESIGN_POINTS"};
    EXPECT_EQ(drawing.m_Layers, layers);
    for (int kind = 0; kind < kSchemeKindCount; ++kind)
        EXPECT_EQ(SchemeDxfLayer(static_cast<ESchemeKind>(kind)), layers[static_cast<size_t>(kind) + 1]);
}

TEST(SchemeDxfTest, DottedLinesOfTheSchemeAreDottedInTheDrawing) {
    CSurveyObject object;
    AddControl(object, "S", 0.0, 0.0);
    AddDesign(object, "D", 0.0, 30.0);
    CStakeOutTask& task = AddRecord(object.m_StakeOut);
    task.m_strName = "S";
    task.m_Points = {StakeOutPoint("D")};
    const std::string bytes = WriteSchemeDxf(BuildSchemeScene(object));
    const CDxfReadBack drawing = ReadBack(bytes);
    EXPECT_EQ(CountEntities(drawing, "LINE", "STAKE_OUT"), 1);
    // The line's type follows its layer in the entity's own group 6.
    const size_t line = bytes.find("\nLINE\n");
    ASSERT_NE(line, std::string::npos);
    EXPECT_NE(bytes.find("\n  6\nDOT\n", line), std::string::npos);
    EXPECT_NE(bytes.find("\n  2\nDOT\n"), std::string::npos);  // the line type table has it
}

TEST(SchemeDxfTest, NamesAreWrittenInTheDeclaredCodePage) {
    struct CCase {
        std::string m_strName;
        std::string m_strWritten;  // UTF-8 of what the file holds after the Windows-1251 bytes
    };
    const CCase cases[] = {
        {"П1", "П1"},
        {"Угол дома", "Угол дома"},
        {"Ωmega", "\\U+03A9mega"},    // not in Windows-1251
        {"a\nb\tc", "a b c"},          // control characters
        {"d\x7f\xC2\x85" "e", "d  e"},  // DEL and a C1 control
        {"100%", "100%"},              // a lone percent sign is a percent sign
        {"a%%b", "a%%%%%%b"},          // %%% is one percent sign
        {"\xF0\x9F\x98\x80x", "?x"},   // beyond U+FFFF
    };
    for (const CCase& c : cases) EXPECT_EQ(Cp1251ToUtf8(DxfText(c.m_strName)), c.m_strWritten) << c.m_strName;
}

TEST(SchemeDxfTest, ColoursTakeTheNearestColourNumber) {
    struct CCase {
        CRgb m_Colour;
        int m_nNumber;
    };
    const CCase cases[] = {
        {{0, 0, 0}, 7},        {{255, 0, 0}, 1},   {{0, 0, 255}, 5},       {{255, 0, 255}, 6},
        {{255, 255, 0}, 2},    {{200, 0, 0}, 12},  {{0, 180, 0}, 92},      {{0, 127, 127}, 136},
        {{0, 255, 127}, 110},  {{76, 0, 0}, 18},   {{255, 127, 127}, 11},  {{127, 127, 127}, 8},
        {{51, 51, 51}, 250},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(DxfColourNumber(c.m_Colour), c.m_nNumber) << Describe(c.m_Colour);
}

TEST(SchemeDxfTest, TheNamesHeightFollowsTheScaleOfTheWholeDrawing) {
    struct CCase {
        CWorldRect m_Bounds;
        double m_dHeight;
    };
    const CCase cases[] = {
        {{0.0, 50.0, 0.0, 100.0}, 1.0},     // 1:500
        {{0.0, 300.0, 0.0, 700.0}, 10.0},   // 1:5000
        {{0.0, 700.0, 0.0, 300.0}, 10.0},   // the same turned
        {{0.0, 0.0, 0.0, 0.0}, 1.0},        // a single point has no extent
        {CWorldRect{}, 1.0},                // nothing drawn
    };
    for (const CCase& c : cases) EXPECT_DOUBLE_EQ(SchemeDxfTextHeight(c.m_Bounds), c.m_dHeight);
}

TEST(SchemeDxfTest, AnEmptySchemeIsAValidDrawingWithoutEntities) {
    const CDxfReadBack drawing = ReadBack(WriteSchemeDxf(CSchemeScene()));
    EXPECT_TRUE(drawing.m_Entities.empty());
    EXPECT_EQ(drawing.m_Layers.size(), 10U);
}

// A name with control characters is drawn with blanks for them on the screen and on paper, and
// written so in the drawing: no line break or control code ends the TEXT early.
TEST(SchemeDxfTest, ControlCharactersOfANameAreBlanksInTheSceneAndTheDrawing) {
    CSurveyObject object;
    AddControl(object, "A\x01" "B\tC\r\nD\x1b\x7f", 0.0, 0.0);
    const CSchemeScene scene = BuildSchemeScene(object);
    const auto mark = std::find_if(scene.GetItems().begin(), scene.GetItems().end(),
                                   [](const CSchemeItem& item) { return item.m_nLabel != CSchemeItem::kNoLabel; });
    ASSERT_NE(mark, scene.GetItems().end());
    EXPECT_EQ(scene.GetLabel(*mark), "A B C  D  ");
    const CDxfReadBack drawing = ReadBack(WriteSchemeDxf(scene));
    const std::vector<std::string> expected = {"POINT CONTROL_POINTS 0,0", "TEXT CONTROL_POINTS 0.5,-0.5 h1 \"A B C  D  \""};
    EXPECT_EQ(drawing.m_Entities, expected);
}
