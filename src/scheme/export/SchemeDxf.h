#pragma once
// The scheme as a DXF drawing for CAD programs, in the AutoCAD 2000 form, written with dxflib.
// Drawing units are metres of the ground, east as x and north as y. Every kind of record has a
// layer of its own (SchemeDxfLayer); every point the scheme marks is a POINT with its name as a
// TEXT to its right; every line of the scheme a LINE, dotted where the scheme dots it; every
// measured angle an ARC around its vertex. Lines and points keep the scheme's colours (the
// nearest standard colour number and the exact colour), names are black-or-white (colour 7).
// Texts are in the Windows-1251 code page the drawing declares ($DWGCODEPAGE ANSI_1251); a
// character that code page lacks is written as \U+XXXX, the DXF form for it.

#include <string>

#include "scheme/scene/SchemeScene.h"

// The layer of a kind of record: "CONTROL_POINTS", "PLANAR_NETWORKS", …
const char* SchemeDxfLayer(ESchemeKind kind);

// The colour number of CAD programs nearest to the colour: 1 to 9 the named colours, 10 to 249
// twenty-four hues in five shades each, 250 to 254 greys; black is 7, which CAD programs show
// black on a white background and white on a black one.
int DxfColourNumber(CRgb colour);

// The height of the names in metres: 2 mm of paper at the round scale at which the whole drawing
// fits a sheet of A4 (277 x 190 mm inside its margins) turned to suit it; 1 m for a drawing
// without extent (nothing, or a single point). Angle arcs take it as their radius; names stand
// half of it right of their points.
double SchemeDxfTextHeight(const CWorldRect& bounds);

// A name as a TEXT holds it: Windows-1251 bytes, \U+XXXX for a character beyond them ('?' beyond
// U+FFFF), a blank for a control character (IsUnprintableCharacter: no line break or code ends
// the text early); in a name with "%%" every '%' is written "%%%", so that CAD programs do not
// take it for one of their special codes.
std::string DxfText(const std::string& utf8);

// The whole drawing file.
std::string WriteSchemeDxf(const CSchemeScene& scene);
