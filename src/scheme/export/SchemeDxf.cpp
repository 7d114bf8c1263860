/*
 * Writes the scheme's drawing list as DXF 2000 text through dxflib into a CDxfTextWriter. The text
 * holds a header, tables of line types, layers (one per kind), a style and fixed entries, three
 * empty blocks, one entity per item, and the objects. Scheme X (north) becomes DXF y and scheme Y
 * (east) DXF x. Pen colours go to the nearest numbered CAD colour and to true colour. The names'
 * height follows the A4 scale fitting the whole scheme, and names are converted to code page 1251.
 */
#include "scheme/export/SchemeDxf.h"

#include <dl_dxf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/text/Encoding.h"
#include "core/text/Format.h"
#include "core/text/PrintableText.h"
#include "core/text/Utf8.h"
#include "scheme/drawing/SchemePens.h"
#include "scheme/export/DxfTextWriter.h"
#include "scheme/view/MapScale.h"

namespace {

constexpr double kTextMillimetres = 2.0;
constexpr double kSheetLong = 0.277;  // metres of an A4 sheet inside its margins
constexpr double kSheetShort = 0.190;
constexpr int kTextColour = 7;        // black on a white background, white on a black one
constexpr int kByLayer = -1;          // line weight of the layer
constexpr int kDefaultWeight = -3;
constexpr int kWideWeight = 80;       // hundredths of a millimetre: the scheme's 3-pixel lines
constexpr const char* kDotted = "DOT";
constexpr const char* kSolid = "CONTINUOUS";
constexpr const char* kStyle = "Standard";

struct CKindLayer {
    ESchemeKind m_eKind;
    const char* m_szName;
    CRgb m_Colour;  // the layer's colour: that of the kind's most telling lines
};
constexpr std::array<CKindLayer, kSchemeKindCount> kLayers = {{
    {ESchemeKind::PlanTask, "PLANAR_NETWORKS", scheme_pens::kDistance.m_Colour},
    {ESchemeKind::PolarSurvey, "POLAR_SURVEY", scheme_pens::kReading.m_Colour},
    {ESchemeKind::PerpSurvey, "OFFSET_SURVEY", scheme_pens::kPerpBase.m_Colour},
    {ESchemeKind::ControlPoint, "CONTROL_POINTS", scheme_pens::kInitialPoint.m_Colour},
    {ESchemeKind::Route, "ROUTES", scheme_pens::kRoute.m_Colour},
    {ESchemeKind::StakeOut, "STAKE_OUT", scheme_pens::kStakeOutRay.m_Colour},
    {ESchemeKind::Parcel, "PARCELS", scheme_pens::kParcel.m_Colour},
    {ESchemeKind::PerpStakeOut, "OFFSET_STAKE_OUT", scheme_pens::kPerpStakeOutBase.m_Colour},
    {ESchemeKind::DesignPoint, "DESIGN_POINTS", scheme_pens::kDesignPoint.m_Colour},
}};

// The colour numbers of CAD programs: 1 to 9 named colours, 10 to 249 twenty-four hues 15
// degrees apart, each in five shades of value, full and half saturation alternating, 250 to 254
// greys. 7 (black on a white background, white on a black one) and 255 are left out.
struct CNumberedColour {
    int m_nNumber;
    CRgb m_Colour;
};

uint8_t Channel(double value) { return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0)); }

// Hue, saturation and value (0..1) to RGB: chroma goes to the sector's main channel, the second
// share to its neighbour, and value − chroma is added to all three. E.g. hue 0, saturation 0.5,
// value 1 gives chroma 0.5 and grey 0.5, so (255, 127, 127).
CRgb FromHsv(double hueDegrees, double saturation, double value) {
    const double chroma = value * saturation;
    const double sector = hueDegrees / 60.0;
    const double second = chroma * (1.0 - std::fabs(std::fmod(sector, 2.0) - 1.0));
    double r = 0.0, g = 0.0, b = 0.0;
    switch (static_cast<int>(sector) % 6) {
    case 0: r = chroma, g = second; break;
    case 1: r = second, g = chroma; break;
    case 2: g = chroma, b = second; break;
    case 3: g = second, b = chroma; break;
    case 4: r = second, b = chroma; break;
    default: r = chroma, b = second; break;
    }
    const double grey = value - chroma;
    return {Channel((r + grey) * 255.0), Channel((g + grey) * 255.0), Channel((b + grey) * 255.0)};
}

const std::vector<CNumberedColour>& NumberedColours() {
    // Built once, on the first call, and shared by every later call.
    static const std::vector<CNumberedColour> colours = [] {
        std::vector<CNumberedColour> list = {{1, {255, 0, 0}},   {2, {255, 255, 0}}, {3, {0, 255, 0}},
                                             {4, {0, 255, 255}}, {5, {0, 0, 255}},   {6, {255, 0, 255}},
                                             {8, {128, 128, 128}}, {9, {192, 192, 192}}};
        constexpr double kValues[] = {1.0, 0.8, 0.6, 0.5, 0.3};
        for (int number = 10; number < 250; ++number) {
            // E.g. 23: hue (23 − 10) / 10 = 1, times 15 = 15 degrees; shade 3 gives half
            // saturation and value kValues[1] = 0.8. 10 and 11 are full and half saturated red at
            // full value.
            const int shade = number % 10;
            list.push_back({number, FromHsv((number - 10) / 10 * 15.0, shade % 2 == 0 ? 1.0 : 0.5, kValues[shade / 2])});
        }
        const uint8_t greys[] = {51, 80, 105, 130, 190};
        for (int i = 0; i < 5; ++i) list.push_back({250 + i, {greys[i], greys[i], greys[i]}});
        return list;
    }();
    return colours;
}

int Square(int value) { return value * value; }

}  // namespace

int DxfColourNumber(CRgb colour) {
    // Black is returned by hand because 7 is not in the list, so the search could not give it.
    if (colour == CRgb{0, 0, 0}) return kTextColour;
    int best = 1;
    int bestDistance = INT32_MAX;
    for (const CNumberedColour& c : NumberedColours()) {
        const int distance = Square(c.m_Colour.m_nRed - colour.m_nRed) + Square(c.m_Colour.m_nGreen - colour.m_nGreen) +
                             Square(c.m_Colour.m_nBlue - colour.m_nBlue);
        // Strict less-than keeps the lowest number on a tie: pure red (255, 0, 0) is both 1 and 10
        // and gives 1.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = c.m_nNumber;
        }
    }
    return best;
}

namespace {

int TrueColour(CRgb colour) { return (colour.m_nRed << 16) | (colour.m_nGreen << 8) | colour.m_nBlue; }

double NormalDegrees(double degrees) {
    // fmod keeps the sign: −30 gives −30 and then 330; 370 gives 10.
    const double normal = std::fmod(degrees, 360.0);
    return normal < 0.0 ? normal + 360.0 : normal;
}

class CDxfSceneWriter {
public:
    explicit CDxfSceneWriter(const CSchemeScene& scene)
        : m_Scene(scene), m_Writer(DL_VERSION_2000), m_dTextHeight(SchemeDxfTextHeight(scene.GetBounds())) {}

    std::string Write() {
        WriteHeader();
        WriteTables();
        WriteBlocks();
        // Entities follow header, tables and blocks; then come the objects and the end of file.
        m_Writer.sectionEntities();
        for (const CSchemeItem& item : m_Scene.GetItems()) WriteItem(item);
        m_Writer.sectionEnd();
        m_Dxf.writeObjects(m_Writer);
        m_Dxf.writeObjectsEnd(m_Writer);
        m_Writer.dxfEOF();
        return m_Writer.Text();
    }

private:
    void WriteHeader() {
        m_Dxf.writeHeader(m_Writer);
        // These go into the header section that writeHeader started, before sectionEnd closes it;
        // 1251 is the code page DxfText converts names to.
        m_Writer.dxfString(9, "$DWGCODEPAGE");
        m_Writer.dxfString(3, "ANSI_1251");
        m_Writer.dxfString(9, "$INSUNITS");
        m_Writer.dxfInt(70, 6);  // metres
        const CWorldRect& bounds = m_Scene.GetBounds();
        if (!bounds.IsEmpty()) {
            m_Writer.dxfString(9, "$EXTMIN");
            // An empty scene writes no extents.
            m_Writer.coord(10, bounds.m_dMinY, bounds.m_dMinX);
            m_Writer.dxfString(9, "$EXTMAX");
            m_Writer.coord(10, bounds.m_dMaxY, bounds.m_dMaxX);
        }
        m_Writer.sectionEnd();
    }

    void WriteTables() {
        m_Writer.sectionTables();
        m_Dxf.writeVPort(m_Writer);
        m_Writer.tableLinetypes(4);
        m_Dxf.writeLinetype(m_Writer, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
        m_Dxf.writeLinetype(m_Writer, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
        m_Dxf.writeLinetype(m_Writer, DL_LinetypeData(kSolid, "Solid line", 0, 0, 0.0));
        // A dot, then a gap of half the names' height.
        double dots[2] = {0.0, -m_dTextHeight / 2};
        // The pattern's length equals the gap, since the dot has zero length.
        m_Dxf.writeLinetype(m_Writer, DL_LinetypeData(kDotted, "Dot . . . .", 0, 2, m_dTextHeight / 2, dots));
        m_Writer.tableEnd();

        // One more than the kinds, for layer 0, which has the text colour.
        m_Writer.tableLayers(static_cast<int>(kLayers.size()) + 1);
        m_Dxf.writeLayer(m_Writer, DL_LayerData("0", 0), DL_Attributes("", kTextColour, kDefaultWeight, kSolid, 1.0));
        for (const CKindLayer& layer : kLayers)
            m_Dxf.writeLayer(m_Writer, DL_LayerData(layer.m_szName, 0),
                             DL_Attributes("", DxfColourNumber(layer.m_Colour), kDefaultWeight, kSolid, 1.0));
        m_Writer.tableEnd();

        m_Writer.tableStyle(1);
        m_Dxf.writeStyle(m_Writer, DL_StyleData(kStyle, 0, 0.0, 1.0, 0.0, 0, m_dTextHeight, "arial.ttf", ""));
        m_Writer.tableEnd();
        m_Dxf.writeView(m_Writer);
        m_Dxf.writeUcs(m_Writer);
        m_Writer.tableAppid(1);
        m_Dxf.writeAppid(m_Writer, "ACAD");
        m_Writer.tableEnd();
        const double h = m_dTextHeight;
        m_Dxf.writeDimStyle(m_Writer, h, h / 2, h / 2, h / 2, h);
        m_Dxf.writeBlockRecord(m_Writer);
        m_Writer.tableEnd();
        m_Writer.sectionEnd();
    }

    void WriteBlocks() {
        m_Writer.sectionBlocks();
        for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
            m_Dxf.writeBlock(m_Writer, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
            m_Dxf.writeEndBlock(m_Writer, name);
        }
        m_Writer.sectionEnd();
    }

    static DL_Attributes Attributes(const CSchemeItem& item, const CSchemePen& pen) {
        // The numbered colour is the nearest match and the true colour is the pen's exact RGB.
        // Pens wider than one pixel get 0.80 mm and others the layer's weight. Dotted pens get DOT
        // and others the layer's CONTINUOUS.
        return DL_Attributes(SchemeDxfLayer(item.m_eKind), DxfColourNumber(pen.m_Colour), TrueColour(pen.m_Colour),
                             pen.m_nWidth > 1 ? kWideWeight : kByLayer, pen.m_bDotted ? kDotted : "BYLAYER");
    }

    void WriteItem(const CSchemeItem& item) {
        const CWorldPoint& at = item.m_At;
        const DL_Attributes attributes = Attributes(item, item.m_Pen);
        switch (item.m_eShape) {
        case ESchemeShape::Segment:
            m_Dxf.writeLine(m_Writer, DL_LineData(at.m_dY, at.m_dX, 0.0, item.m_To.m_dY, item.m_To.m_dX, 0.0),
                            attributes);
            return;
        case ESchemeShape::Label:
            WriteName(item);
            return;
        case ESchemeShape::SmallCircle:
            m_Dxf.writePoint(m_Writer, DL_PointData(at.m_dY, at.m_dX, 0.0), attributes);
            return;
        case ESchemeShape::AngleArc: {
            // The scheme's arc turns from its start by its span, clockwise when negative; an ARC
            // always turns counter-clockwise from its first angle to its second.
            const double start = item.m_fArcSpan < 0.0F ? item.m_fArcStart + item.m_fArcSpan : item.m_fArcStart;
            const double end = start + std::fabs(item.m_fArcSpan);
            m_Dxf.writeArc(m_Writer,
                           DL_ArcData(at.m_dY, at.m_dX, 0.0, m_dTextHeight, NormalDegrees(start), NormalDegrees(end)),
                           attributes);
            return;
        }
        case ESchemeShape::ControlInitial:
        case ESchemeShape::ControlOther:
        case ESchemeShape::DesignPoint:
            m_Dxf.writePoint(m_Writer, DL_PointData(at.m_dY, at.m_dX, 0.0), attributes);
            WriteName(item);
            return;
        }
    }

    // The name to the right of its point, its middle level with the point.
    void WriteName(const CSchemeItem& item) {
        if (item.m_nLabel == CSchemeItem::kNoLabel) return;
        const double x = item.m_At.m_dY + m_dTextHeight / 2;
        // E.g. a point at X 100, Y 50 with height 1 puts the text's corner at (50.5, 99.5): half a
        // height right of the point and half a height below it.
        const double y = item.m_At.m_dX - m_dTextHeight / 2;
        const DL_TextData text(x, y, 0.0, x, y, 0.0, m_dTextHeight, 1.0, 0, 0, 0, DxfText(m_Scene.GetLabel(item)),
                               kStyle, 0.0);
        m_Dxf.writeText(m_Writer, text,
                        DL_Attributes(SchemeDxfLayer(item.m_eKind), kTextColour, -1, kByLayer, "BYLAYER"));
    }

    const CSchemeScene& m_Scene;
    DL_Dxf m_Dxf;
    CDxfTextWriter m_Writer;
    double m_dTextHeight;
};

}  // namespace

const char* SchemeDxfLayer(ESchemeKind kind) {
    for (const CKindLayer& layer : kLayers)
        if (layer.m_eKind == kind) return layer.m_szName;
    // Kinds not in the table go to layer 0.
    return "0";
}

double SchemeDxfTextHeight(const CWorldRect& bounds) {
    if (bounds.IsEmpty()) return 1.0;
    const double longSide = std::max(bounds.SideX(), bounds.SideY());
    const double shortSide = std::min(bounds.SideX(), bounds.SideY());
    // The larger of two denominators: the long side fitted to the sheet's long side, and the short
    // side to its short side. E.g. 2770 m by 1000 m gives 10000 and about 5263. If 10000 rounds to
    // 10000, the names are 0.002 × 10000 = 20 m high.
    const int64_t scale = RoundScaleDenominator(std::max(longSide / kSheetLong, shortSide / kSheetShort));
    return scale == 0 ? 1.0 : kTextMillimetres / 1000.0 * static_cast<double>(scale);
}

std::string DxfText(const std::string& utf8) {
    std::string text;
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t codePoint = 0;
        // A length of 0 marks a byte that does not begin a valid character; that byte is skipped
        // alone and written as '?'.
        const size_t length = utf8::Decode(utf8, pos, codePoint);
        const std::string_view character(utf8.data() + pos, length == 0 ? 1 : length);
        pos += character.size();
        // Characters above U+FFFF cannot take the four-digit form and become '?'. Those with no
        // place in code page 1251 are written as \U+ with four hex digits, e.g. α as \U+03B1.
        if (length == 0 || codePoint > 0xFFFF) text += '?';
        else if (IsUnprintableCharacter(codePoint)) text += ' ';
        else if (IsCp1251Representable(character)) text += Utf8ToCp1251(character);
        else text += Format("\\U+%04X", static_cast<unsigned>(codePoint));
    }
    // Single percent signs are left alone. Only when %% occurs, which DXF text reads as the start
    // of a control code, is every % written as %%%, DXF's code for one percent sign: 5%% becomes
    // 5%%%%%%.
    if (text.find("%%") == std::string::npos) return text;
    std::string escaped;
    for (const char c : text) escaped += c == '%' ? std::string("%%%") : std::string(1, c);
    return escaped;
}

std::string WriteSchemeDxf(const CSchemeScene& scene) { return CDxfSceneWriter(scene).Write(); }
