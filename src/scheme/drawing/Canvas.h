#pragma once
// CCanvas: the drawing surface of the scheme. The scheme decides what to draw in pixels of the
// client area (column to the right, row downwards, (0, 0) at the top left corner); a canvas
// only puts it on a surface: QPainter on screen, in print and in PDF/SVG export, a recording
// canvas in tests. Every call maps onto one QPainter call.

#include <cstdint>
#include <string>
#include <vector>

// A colour as red, green, blue, each 0..255.
struct CRgb {
    uint8_t m_nRed = 0;
    uint8_t m_nGreen = 0;
    uint8_t m_nBlue = 0;

    bool operator==(const CRgb&) const = default;
};

// A pixel of the client area: column m_nX to the right, row m_nY downwards.
struct CPixel {
    int m_nX = 0;
    int m_nY = 0;

    bool operator==(const CPixel&) const = default;
};

// The pen that lines, arcs, circles and polygons are drawn with.
struct CSchemePen {
    CRgb m_Colour;
    uint8_t m_nWidth = 1;  // pixels
    bool m_bDotted = false;

    bool operator==(const CSchemePen&) const = default;
};

class CCanvas {
public:
    virtual ~CCanvas() = default;

    // Fills the whole surface (the scheme's background is white).
    virtual void Clear(CRgb colour) = 0;
    // The pen of the following lines, arcs, circles and polygons.
    virtual void SetPen(const CSchemePen& pen) = 0;
    // While on, lines, arcs and polygons invert the pixels they cover whatever the pen colour,
    // so that drawing the same figure twice restores the surface (the rubber bands of the zoom
    // and pan tools). QPainter: CompositionMode / RasterOp_NotDestination.
    virtual void SetInvert(bool on) = 0;
    // A straight line, both end pixels included.
    virtual void Line(CPixel from, CPixel to) = 0;
    // An arc of the circle of that radius (pixels) around centre. Angles in degrees as QPainter
    // counts them: 0 at three o'clock, positive counter-clockwise on the screen; a negative
    // span runs clockwise.
    virtual void Arc(CPixel centre, int radius, double startDegrees, double spanDegrees) = 0;
    // A full circle: the arc of one whole turn.
    virtual void Circle(CPixel centre, int radius) { Arc(centre, radius, 0.0, 360.0); }
    // One pixel in that colour (the pen is not used).
    virtual void SetPixel(CPixel at, CRgb colour) = 0;
    // The outline of the closed polygon through the corners, with the pen; not filled.
    virtual void Polygon(const std::vector<CPixel>& corners) = 0;
    // UTF-8 text with its top left corner at topLeft, in that colour, on a transparent
    // background.
    virtual void Text(CPixel topLeft, const std::string& utf8, CRgb colour) = 0;
};
