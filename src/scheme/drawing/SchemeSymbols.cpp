/*
 * Draws one drawing-list item at a time through the transform. A segment is tested against the
 * shown window and cut to a slightly wider one before its ends become pixels. Any other shape is
 * tested by its point and drawn as a fixed pixel figure around it. One painter remembers the last
 * pen given to the canvas and the label cells taken, so it serves one paint of a whole list.
 */
#include "scheme/drawing/SchemeSymbols.h"

#include "scheme/drawing/SchemePens.h"

namespace {
constexpr double kClipMarginPixels = 16.0;
constexpr int kAngleArcRadius = 10;
constexpr int kSmallCircleRadius = 3;
constexpr int kPointCircleRadius = 5;

CPixel Offset(CPixel p, int dx, int dy) { return {p.m_nX + dx, p.m_nY + dy}; }
}  // namespace

CSymbolPainter::CSymbolPainter(CCanvas& canvas, const CSchemeTransform& transform)
    : m_Canvas(canvas),
      m_Transform(transform),
      m_Window(transform.GetWindow()),
      m_ClipWindow(m_Window.Expanded(kClipMarginPixels / transform.GetScale())),
      m_Labels(transform.GetClientWidth(), transform.GetClientHeight()) {}

void CSymbolPainter::Label(CPixel topLeft, const std::string& text) {
    if (m_Labels.Take(topLeft)) m_Canvas.Text(topLeft, text, scheme_pens::kText);
}

void CSymbolPainter::UsePen(const CSchemePen& pen) {
    // m_Pen starts empty, so the first pen is always set.
    if (m_Pen == pen) return;
    m_Canvas.SetPen(pen);
    m_Pen = pen;
}

bool CSymbolPainter::Draw(const CSchemeScene& scene, const CSchemeItem& item) {
    if (item.m_eShape == ESchemeShape::Segment) {
        // A segment can cross the window with both ends outside, so its end points alone cannot
        // decide.
        if (!SegmentMeets(m_Window, item.m_At, item.m_To)) return false;
        DrawSegment(item);
        return true;
    }
    if (!m_Window.Contains(item.m_At)) return false;
    DrawSymbol(scene, item);
    return true;
}

void CSymbolPainter::DrawSegment(const CSchemeItem& item) {
    CWorldPoint from = item.m_At;
    CWorldPoint to = item.m_To;
    ClipSegment(m_ClipWindow, from, to);  // meets the window, so it meets the wider one too
    UsePen(item.m_Pen);
    m_Canvas.Line(m_Transform.ToPixel(from), m_Transform.ToPixel(to));
}

void CSymbolPainter::DrawSymbol(const CSchemeScene& scene, const CSchemeItem& item) {
    const CPixel p = m_Transform.ToPixel(item.m_At);
    const CRgb colour = item.m_Pen.m_Colour;
    switch (item.m_eShape) {
        // Draw sends segments to DrawSegment, so this case is not reached from it.
        case ESchemeShape::Segment: break;
        case ESchemeShape::Label: Label(Offset(p, 3, 0), scene.GetLabel(item)); break;
        case ESchemeShape::SmallCircle:
            UsePen(item.m_Pen);
            m_Canvas.Circle(p, kSmallCircleRadius);
            break;
        case ESchemeShape::AngleArc:
            UsePen(item.m_Pen);
            m_Canvas.Arc(p, kAngleArcRadius, item.m_fArcStart, item.m_fArcSpan);
            break;
        case ESchemeShape::ControlInitial:
            Label(Offset(p, 7, -7), scene.GetLabel(item));
            UsePen(item.m_Pen);
            // A triangle with its apex 7 pixels above the point and its base 3 pixels below.
            m_Canvas.Polygon({Offset(p, 0, -7), Offset(p, -5, 3), Offset(p, 5, 3)});
            m_Canvas.SetPixel(p, colour);
            break;
        case ESchemeShape::ControlOther:
            Label(Offset(p, 7, -7), scene.GetLabel(item));
            UsePen(item.m_Pen);
            // A circle of 5 pixels, with four ticks running from 5 to 7 pixels out along the axes.
            m_Canvas.Circle(p, kPointCircleRadius);
            m_Canvas.Line(Offset(p, -7, 0), Offset(p, -5, 0));
            m_Canvas.Line(Offset(p, 5, 0), Offset(p, 7, 0));
            m_Canvas.Line(Offset(p, 0, -7), Offset(p, 0, -5));
            m_Canvas.Line(Offset(p, 0, 5), Offset(p, 0, 7));
            m_Canvas.SetPixel(p, colour);
            break;
        case ESchemeShape::DesignPoint:
            Label(Offset(p, 3, 0), scene.GetLabel(item));
            UsePen(item.m_Pen);
            m_Canvas.Circle(p, kSmallCircleRadius);
            m_Canvas.SetPixel(p, colour);
            break;
    }
}
