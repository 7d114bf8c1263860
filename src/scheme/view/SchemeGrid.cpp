#include "scheme/view/SchemeGrid.h"

#include <algorithm>
#include <cmath>

int GridStep(double shortSide) {
    if (!(shortSide >= 1.0) || shortSide >= 200000.0) return 0;
    if (shortSide < 10.0) return 1;
    if (shortSide < 200.0) return 10;
    if (shortSide < 2000.0) return 100;
    return 1000;
}

int GridStep(const CSchemeTransform& transform) {
    if (!transform.IsSet()) return 0;
    const CWorldRect window = transform.GetWindow();
    return GridStep(std::min(window.SideX(), window.SideY()));
}

void DrawGridCrosses(CCanvas& canvas, const CSchemeTransform& transform) {
    const int step = GridStep(transform);
    if (step == 0) return;
    const CWorldRect window = transform.GetWindow();
    // Nodes counted in steps from the multiple at or below the window's lower left corner;
    // counting keeps the nodes exact multiples however far the window lies from the origin.
    const double firstX = std::floor(window.m_dMinX / step);
    const double firstY = std::floor(window.m_dMinY / step);
    canvas.SetPen(kGridPen);
    for (double i = firstX; i * step <= window.m_dMaxX; ++i) {
        const double x = i * step;
        if (x < window.m_dMinX) continue;
        for (double j = firstY; j * step <= window.m_dMaxY; ++j) {
            const double y = j * step;
            if (y < window.m_dMinY) continue;
            const CPixel node = transform.ToPixel({x, y});
            canvas.Line({node.m_nX, node.m_nY - 3}, {node.m_nX, node.m_nY + 4});
            canvas.Line({node.m_nX - 3, node.m_nY}, {node.m_nX + 4, node.m_nY});
        }
    }
}
