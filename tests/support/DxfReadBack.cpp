/*
 * Reads DXF bytes through dxflib into a CDxfReadBack. A DL_CreationAdapter subclass is called for
 * each layer, header variable and entity as the library parses. For each entity it appends a
 * one-line text, its layer and its colour to three vectors kept in step. DxfNumber formats every
 * number in those texts so that tests can compare strings. CountEntities counts the texts by type
 * and layer.
 */
#include "support/DxfReadBack.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "core/text/Encoding.h"

// "%.3f" rounds to three decimals, then trailing zeros and a bare point are cut: 3000.0 gives
// "3000.000", then "3000.", then "3000". A small negative such as -0.0001 ends as "-0" and is
// returned as "0".
std::string DxfNumber(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string text = buffer;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

namespace {

std::string Point(double x, double y) { return DxfNumber(x) + "," + DxfNumber(y); }

class CReader : public DL_CreationAdapter {
public:
    explicit CReader(CDxfReadBack& drawing) : m_Drawing(drawing) {}

    void addLayer(const DL_LayerData& data) override { m_Drawing.m_Layers.push_back(data.name); }
    void addPoint(const DL_PointData& data) override { Add("POINT", Point(data.x, data.y)); }
    void addLine(const DL_LineData& data) override {
        Add("LINE", Point(data.x1, data.y1) + " " + Point(data.x2, data.y2));
    }
    void addArc(const DL_ArcData& data) override {
        Add("ARC", Point(data.cx, data.cy) + " r" + DxfNumber(data.radius) + " " + DxfNumber(data.angle1) + ".." +
                       DxfNumber(data.angle2));
    }
    void addCircle(const DL_CircleData& data) override { Add("CIRCLE", Point(data.cx, data.cy)); }
    void addText(const DL_TextData& data) override {
        Add("TEXT", Point(data.ipx, data.ipy) + " h" + DxfNumber(data.height) + " \"" + Cp1251ToUtf8(data.text) + "\"");
    }
    // A polyline is recorded with its type and layer only, with no geometry.
    void addPolyline(const DL_PolylineData&) override { Add("POLYLINE", ""); }
    void setVariableString(const std::string& key, const std::string& value, int) override {
        m_Drawing.m_Texts[key] = value;
    }
    void setVariableInt(const std::string& key, int value, int) override { m_Drawing.m_Integers[key] = value; }

private:
    // The three vectors grow together, so index i in each refers to the same entity; CountEntities
    // depends on this. getAttributes gives the layer and colour of the entity being read.
    void Add(const std::string& type, const std::string& geometry) {
        const DL_Attributes attributes = getAttributes();
        m_Drawing.m_Entities.push_back(type + " " + attributes.getLayer() + " " + geometry);
        m_Drawing.m_EntityLayers.push_back(attributes.getLayer());
        m_Drawing.m_Colours.push_back(attributes.getColor());
    }

    CDxfReadBack& m_Drawing;
};

}  // namespace

std::optional<CDxfReadBack> ReadDxfBack(const std::string& bytes) {
    CDxfReadBack drawing;
    CReader reader(drawing);
    std::istringstream stream(bytes);
    DL_Dxf dxf;
    // When dxflib reports that it could not read the stream, the partly filled drawing is
    // discarded.
    if (!dxf.in(stream, &reader)) return std::nullopt;
    return drawing;
}

int CountEntities(const CDxfReadBack& drawing, const std::string& type, const std::string& layer) {
    int count = 0;
    // rfind(..., 0) == 0 is a prefix test. The added space stops a type from matching a longer
    // type that begins with it.
    for (size_t i = 0; i < drawing.m_Entities.size(); ++i)
        if (drawing.m_EntityLayers[i] == layer && drawing.m_Entities[i].rfind(type + " ", 0) == 0) ++count;
    return count;
}
