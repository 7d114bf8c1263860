/*
 * Implements the test canvas. Each call goes through Record, which appends a CCall stamped with
 * the pen and invert mode in force, and then fills in the call's own arguments. SetPen and
 * SetInvert change that state before recording, so their own entries carry the new value. Drawing
 * skips pen, invert and clear entries and turns the rest into text through CCall::Describe, which
 * uses the free Describe overloads for points, colours and pens.
 */
#include "support/RecordingCanvas.h"

#include <cstdio>

std::string Describe(CPixel pixel) { return "(" + std::to_string(pixel.m_nX) + "," + std::to_string(pixel.m_nY) + ")"; }

std::string Describe(CRgb colour) {
    return std::to_string(colour.m_nRed) + "," + std::to_string(colour.m_nGreen) + "," + std::to_string(colour.m_nBlue);
}

std::string Describe(const CSchemePen& pen) {
    return "[" + Describe(pen.m_Colour) + " w" + std::to_string(pen.m_nWidth) + (pen.m_bDotted ? " dotted]" : "]");
}

namespace {
// %g drops trailing zeros and keeps six significant digits, so 90.0 prints as "90" and 22.5 as
// "22.5".
std::string Degrees(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}
}  // namespace

// Clear, Pen, Invert, Pixel and Text return at once without a pen suffix. Line, Arc, Circle and
// Polygon fall through and get the pen and, when inverting was on, " invert". A line drawn with a
// red pen 3 wide reads "line (10,20)-(30,40) [255,0,0 w3]".
std::string CRecordingCanvas::CCall::Describe() const {
    std::string text;
    switch (m_eKind) {
        case EKind::Clear: return "clear " + ::Describe(m_Colour);
        case EKind::Pen: return "pen " + ::Describe(m_Pen);
        case EKind::Invert: return m_bInvert ? "invert on" : "invert off";
        // Indexes the two points that Line stores.
        case EKind::Line: text = "line " + ::Describe(m_Points[0]) + "-" + ::Describe(m_Points[1]); break;
        case EKind::Arc:
            text = "arc " + ::Describe(m_Points[0]) + " r" + std::to_string(m_nRadius) + " " + Degrees(m_dStart) + " " +
                   Degrees(m_dSpan);
            break;
        case EKind::Circle: text = "circle " + ::Describe(m_Points[0]) + " r" + std::to_string(m_nRadius); break;
        case EKind::Pixel: return "pixel " + ::Describe(m_Points[0]) + " " + ::Describe(m_Colour);
        case EKind::Polygon:
            text = "polygon";
            for (const CPixel& p : m_Points) text += " " + ::Describe(p);
            break;
        case EKind::Text: return "text " + ::Describe(m_Points[0]) + " \"" + m_strText + "\" " + ::Describe(m_Colour);
    }
    text += " " + ::Describe(m_Pen);
    if (m_bInvert) text += " invert";
    return text;
}

// Returns a reference to the stored element so the caller can fill it in place. The reference
// holds only until the next push_back, so each caller finishes before anything is recorded again.
CRecordingCanvas::CCall& CRecordingCanvas::Record(EKind kind) {
    CCall call;
    call.m_eKind = kind;
    call.m_Pen = m_Pen;
    call.m_bInvert = m_bInvert;
    m_Calls.push_back(call);
    return m_Calls.back();
}

void CRecordingCanvas::Clear(CRgb colour) { Record(EKind::Clear).m_Colour = colour; }

void CRecordingCanvas::SetPen(const CSchemePen& pen) {
    // The pen is stored before Record, so this Pen entry carries the pen just set.
    m_Pen = pen;
    Record(EKind::Pen);
}

void CRecordingCanvas::SetInvert(bool on) {
    // As with SetPen, the mode changes before recording, so this entry's m_bInvert is the new
    // mode.
    m_bInvert = on;
    Record(EKind::Invert);
}

void CRecordingCanvas::Line(CPixel from, CPixel to) { Record(EKind::Line).m_Points = {from, to}; }

void CRecordingCanvas::Arc(CPixel centre, int radius, double startDegrees, double spanDegrees) {
    CCall& call = Record(EKind::Arc);
    call.m_Points = {centre};
    call.m_nRadius = radius;
    call.m_dStart = startDegrees;
    call.m_dSpan = spanDegrees;
}

void CRecordingCanvas::Circle(CPixel centre, int radius) {
    CCall& call = Record(EKind::Circle);
    call.m_Points = {centre};
    call.m_nRadius = radius;
}

void CRecordingCanvas::SetPixel(CPixel at, CRgb colour) {
    CCall& call = Record(EKind::Pixel);
    call.m_Points = {at};
    call.m_Colour = colour;
}

void CRecordingCanvas::Polygon(const std::vector<CPixel>& corners) { Record(EKind::Polygon).m_Points = corners; }

void CRecordingCanvas::Text(CPixel topLeft, const std::string& utf8, CRgb colour) {
    CCall& call = Record(EKind::Text);
    call.m_Points = {topLeft};
    call.m_strText = utf8;
    call.m_Colour = colour;
}

// The drawing calls keep the order in which they were recorded.
std::vector<std::string> CRecordingCanvas::Drawing() const {
    std::vector<std::string> drawing;
    for (const CCall& call : m_Calls)
        if (call.IsDrawing()) drawing.push_back(call.Describe());
    return drawing;
}
