#pragma once
// The scheme's canvas on a QPainter: the screen, a printed page, a PDF or SVG file alike.

#include <QPainter>

#include "scheme/drawing/Canvas.h"

class CPainterCanvas : public CCanvas {
public:
    // The painter must be active on a device of the client's size.
    explicit CPainterCanvas(QPainter& painter);

    void Clear(CRgb colour) override;
    void SetPen(const CSchemePen& pen) override;
    void SetInvert(bool on) override;
    void Line(CPixel from, CPixel to) override;
    void Arc(CPixel centre, int radius, double startDegrees, double spanDegrees) override;
    void SetPixel(CPixel at, CRgb colour) override;
    void Polygon(const std::vector<CPixel>& corners) override;
    void Text(CPixel topLeft, const std::string& utf8, CRgb colour) override;

private:
    QPainter& m_Painter;
    int m_nAscent;
};
