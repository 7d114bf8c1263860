/*
 * Splits the client area into 24 x 12 pixel cells and marks each cell in which a name has started.
 * The one extra column and row cover the partial cells at the right and bottom edges: e.g. a width
 * of 100 gives 100 / 24 + 1 = 5 columns.
 */
#include "scheme/drawing/LabelSpace.h"

#include <algorithm>

CLabelSpace::CLabelSpace(int clientWidth, int clientHeight)
    : m_nColumns(std::max(clientWidth, 0) / kCellWidth + 1),
      m_nRows(std::max(clientHeight, 0) / kCellHeight + 1),
      m_Taken(static_cast<size_t>(m_nColumns) * static_cast<size_t>(m_nRows), false) {}

bool CLabelSpace::Take(CPixel topLeft) {
    if (topLeft.m_nX < 0 || topLeft.m_nY < 0) return true;
    const int column = topLeft.m_nX / kCellWidth;
    const int row = topLeft.m_nY / kCellHeight;
    if (column >= m_nColumns || row >= m_nRows) return true;
    const size_t cell = static_cast<size_t>(row) * static_cast<size_t>(m_nColumns) + static_cast<size_t>(column);
    if (m_Taken[cell]) return false;
    m_Taken[cell] = true;
    return true;
}
