#pragma once
// CSchemeIndex: a uniform grid of cells over the drawing list, so that a paint of a small
// window looks only at the items near it. Each item is filed under every cell its bounding
// box covers; an item covering very many cells (a long line across the object) is kept aside
// and offered for every window instead. Built once per change of the drawing list.

#include <cstdint>
#include <vector>

#include "scheme/scene/SchemeScene.h"

class CSchemeIndex {
public:
    void Build(const CSchemeScene& scene);

    // Positions in the drawing list, ascending (that is, in drawing order), of the items that
    // may be visible in the window: every item that meets it is among them.
    void Query(const CWorldRect& window, std::vector<uint32_t>& positions) const;

private:
    struct CCellRange {
        int m_nFirstRow, m_nLastRow, m_nFirstColumn, m_nLastColumn;
        size_t Count() const {
            return static_cast<size_t>(m_nLastRow - m_nFirstRow + 1) * static_cast<size_t>(m_nLastColumn - m_nFirstColumn + 1);
        }
    };
    CCellRange CellsOf(const CWorldRect& rect) const;
    size_t CellNumber(int row, int column) const { return static_cast<size_t>(row) * m_nColumns + column; }

    CWorldRect m_Bounds;
    int m_nRows = 0;     // along X (north)
    int m_nColumns = 0;  // along Y (east)
    double m_dCellX = 1.0;
    double m_dCellY = 1.0;
    uint32_t m_nItems = 0;
    std::vector<uint32_t> m_CellStart;  // the items of cell c are m_CellItems[m_CellStart[c] ..]
    std::vector<uint32_t> m_CellItems;
    std::vector<uint32_t> m_Wide;       // items offered for every window
};
