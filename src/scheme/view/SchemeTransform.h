#pragma once
// CSchemeTransform: where the ground lies on the client area. X (north) grows upwards and
// Y (east) to the right with one scale on both axes: the point (X, Y) is drawn at column
// Y * scale + x offset and row y offset - X * scale. Starts empty (nothing is shown) until a
// window is first set.

#include "scheme/drawing/Canvas.h"
#include "scheme/view/SchemeGeometry.h"

class CSchemeTransform {
public:
    // Bounds of a shown window's sides, metres: they bound zooming in and out.
    static constexpr double kMinSide = 1.0;
    static constexpr double kMaxSide = 1000000.0;

    // The client area in pixels; the scale and the offsets stay, so the shown window grows or
    // shrinks with the client.
    void SetClientSize(int width, int height);
    int GetClientWidth() const { return m_nWidth; }
    int GetClientHeight() const { return m_nHeight; }

    // Makes the rectangle fill the client area: its short side is first widened to the
    // client's aspect about its centre. Taken only when both sides of the result lie within
    // [kMinSide, kMaxSide] and the client is not empty; otherwise nothing changes and false
    // is returned.
    bool SetWindow(const CWorldRect& window);
    // Puts the point in the middle of the client area at the scale (pixels per metre), whatever
    // the zoom bounds: a printed page shows the ground at a round scale. False (nothing changes)
    // for a scale that is not positive and finite, or an empty client.
    bool CentreAt(CWorldPoint centre, double scale);
    // A window has been taken and the client area is not empty.
    bool IsSet() const { return m_dScale > 0.0 && m_nWidth > 0 && m_nHeight > 0; }

    double GetScale() const { return m_dScale; }      // pixels per metre
    double GetOffsetX() const { return m_dOffsetX; }  // pixels
    double GetOffsetY() const { return m_dOffsetY; }  // pixels
    // The ground shown in the client area (empty while !IsSet()).
    CWorldRect GetWindow() const;

    // The pixel of a world point, rounded to the nearest one.
    CPixel ToPixel(CWorldPoint point) const;
    // The world point at the pixel's corner (requires IsSet()).
    CWorldPoint ToWorld(CPixel pixel) const;

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    double m_dScale = 0.0;
    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
};
