/*
 * Maps ground to pixels with one scale and two pixel offsets. SetWindow and CentreAt derive them,
 * GetWindow inverts them, and ToPixel and ToWorld convert single points. The client size must be
 * set first, because both setters refuse an empty client.
 */
#include "scheme/view/SchemeTransform.h"

#include <algorithm>
#include <cmath>

namespace {
// Far beyond any client area yet safely inside int: callers clip what they draw to the window,
// this only keeps a stray far point from overflowing.
constexpr double kPixelLimit = 1.0e9;

int RoundPixel(double value) {
    // Clamping before lround keeps the conversion to int defined for far or non-finite-sized
    // values.
    return static_cast<int>(std::lround(std::clamp(value, -kPixelLimit, kPixelLimit)));
}

bool SideAllowed(double side) {
    return side >= CSchemeTransform::kMinSide && side <= CSchemeTransform::kMaxSide;
}
}  // namespace

void CSchemeTransform::SetClientSize(int width, int height) {
    m_nWidth = std::max(width, 0);
    m_nHeight = std::max(height, 0);
}

bool CSchemeTransform::SetWindow(const CWorldRect& window) {
    if (m_nWidth <= 0 || m_nHeight <= 0 || window.IsEmpty()) return false;
    double sideX = window.SideX();
    double sideY = window.SideY();
    if (!std::isfinite(sideX) || !std::isfinite(sideY)) return false;
    // Widen the short side (in the client's proportions) to the client's aspect.
    if (sideY * m_nHeight < sideX * m_nWidth)
        sideY = sideX * m_nWidth / m_nHeight;
    else
        sideX = sideY * m_nHeight / m_nWidth;
    if (!SideAllowed(sideX) || !SideAllowed(sideY)) return false;
    const CWorldPoint centre = window.Centre();
    // Width over the east side equals height over the north side after widening. The offsets put
    // the west edge at column 0 and the north edge at row 0.
    m_dScale = m_nWidth / sideY;
    m_dOffsetX = -(centre.m_dY - sideY / 2) * m_dScale;
    m_dOffsetY = (centre.m_dX + sideX / 2) * m_dScale;
    return true;
}

bool CSchemeTransform::CentreAt(CWorldPoint centre, double scale) {
    if (m_nWidth <= 0 || m_nHeight <= 0 || !std::isfinite(scale) || scale <= 0.0) return false;
    if (!std::isfinite(centre.m_dX) || !std::isfinite(centre.m_dY)) return false;
    m_dScale = scale;
    m_dOffsetX = m_nWidth / 2.0 - centre.m_dY * scale;
    m_dOffsetY = m_nHeight / 2.0 + centre.m_dX * scale;
    return true;
}

CWorldRect CSchemeTransform::GetWindow() const {
    if (!IsSet()) return {};
    return {(m_dOffsetY - m_nHeight) / m_dScale, m_dOffsetY / m_dScale, -m_dOffsetX / m_dScale,
            (m_nWidth - m_dOffsetX) / m_dScale};
}

CPixel CSchemeTransform::ToPixel(CWorldPoint point) const {
    return {RoundPixel(point.m_dY * m_dScale + m_dOffsetX), RoundPixel(m_dOffsetY - point.m_dX * m_dScale)};
}

CWorldPoint CSchemeTransform::ToWorld(CPixel pixel) const {
    return {(m_dOffsetY - pixel.m_nY) / m_dScale, (pixel.m_nX - m_dOffsetX) / m_dScale};
}
