#pragma once
// A CCanvas for tests: records every call with the pen and inverting mode in force, and
// describes the drawing calls as short texts such as
//   "line (10,20)-(30,40) [255,0,0 w3]", "circle (5,5) r3 [0,255,0 w1 dotted]",
//   "text (17,13) \"A1\" 0,0,0", "pixel (10,20) 200,0,0", "polygon (1,2) (3,4) (5,6) [..] invert".

#include <string>
#include <vector>

#include "scheme/drawing/Canvas.h"

class CRecordingCanvas : public CCanvas {
public:
    enum class EKind { Clear, Pen, Invert, Line, Arc, Circle, Pixel, Polygon, Text };
    struct CCall {
        EKind m_eKind = EKind::Clear;
        CSchemePen m_Pen;   // the pen in force (the pen set, for Pen)
        bool m_bInvert = false;
        std::vector<CPixel> m_Points;
        int m_nRadius = 0;
        double m_dStart = 0.0;
        double m_dSpan = 0.0;
        CRgb m_Colour;  // Clear, Pixel, Text
        std::string m_strText;

        bool IsDrawing() const { return m_eKind != EKind::Pen && m_eKind != EKind::Invert && m_eKind != EKind::Clear; }
        std::string Describe() const;
    };

    void Clear(CRgb colour) override;
    void SetPen(const CSchemePen& pen) override;
    void SetInvert(bool on) override;
    void Line(CPixel from, CPixel to) override;
    void Arc(CPixel centre, int radius, double startDegrees, double spanDegrees) override;
    void Circle(CPixel centre, int radius) override;
    void SetPixel(CPixel at, CRgb colour) override;
    void Polygon(const std::vector<CPixel>& corners) override;
    void Text(CPixel topLeft, const std::string& utf8, CRgb colour) override;

    // The descriptions of the drawing calls (not pens, modes or clearing), in order.
    std::vector<std::string> Drawing() const;

    std::vector<CCall> m_Calls;

private:
    CCall& Record(EKind kind);
    CSchemePen m_Pen;
    bool m_bInvert = false;
};

std::string Describe(CPixel pixel);
std::string Describe(CRgb colour);
std::string Describe(const CSchemePen& pen);
