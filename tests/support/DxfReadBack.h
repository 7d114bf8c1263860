#pragma once
// A DXF file read back entity by entity with dxflib's reader, for the tests of the scheme's DXF
// export: each entity as a short text such as
//   "POINT CONTROL_POINTS 3000,5000", "LINE PLANAR_NETWORKS 3000,5000 3105.722,5620.415",
//   "ARC PLANAR_NETWORKS 3000,5000 r10 0..90", "TEXT CONTROL_POINTS 3005,4995 h10 \"А1\"".
// Numbers are shown with up to three decimals; TEXT strings are turned from the drawing's
// Windows-1251 into UTF-8.

#include <map>
#include <optional>
#include <string>
#include <vector>

struct CDxfReadBack {
    std::vector<std::string> m_Entities;        // in file order
    std::vector<std::string> m_EntityLayers;    // the layer of each entity
    std::vector<std::string> m_Layers;          // the layer table
    std::map<std::string, std::string> m_Texts; // header variables with a text value
    std::map<std::string, int> m_Integers;      // header variables with an integer value
    std::vector<int> m_Colours;                 // the colour number of each entity
};

// Nullopt when dxflib cannot read the bytes.
std::optional<CDxfReadBack> ReadDxfBack(const std::string& bytes);

// A number as the entities show it: at most three decimals, no trailing zeros ("5620.415", "3000").
std::string DxfNumber(double value);

// How many entities of a type ("LINE") lie on the layer.
int CountEntities(const CDxfReadBack& drawing, const std::string& type, const std::string& layer);
