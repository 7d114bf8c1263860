#pragma once
// The scheme's canvas on a QPainter: the screen, a printed page, a PDF or SVG file alike.

#include <QPainter>

#include "scheme/drawing/Canvas.h"

class CPainterCanvas : public CCanvas {
public:
    // On the screen: the painter must be active on a device of the client's size; one-pixel
    // lines are cosmetic, one device pixel wide.
    explicit CPainterCanvas(QPainter& painter);
    // On paper: the client is `client` page pixels from the painter's origin, which the caller
    // has moved there and scaled to page pixels; one-pixel lines are one page pixel wide, so
    // that they keep their screen weight on a printer of any resolution.
    CPainterCanvas(QPainter& painter, QSize client);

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
    QRect m_Client;
    bool m_bPaper;
    int m_nAscent;
};
