/*
 * Files each drawing-list position under a grid of cells sized from the scene's bounds and item
 * count, and answers window queries from that grid. Build counts the items in each cell, turns the
 * counts into start offsets and fills one flat array, so each cell's items lie together in
 * ascending order. Query joins the covered cells' slices with the wide items.
 */
#include "scheme/scene/SchemeIndex.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
constexpr int kMaxCellsPerSide = 2048;
constexpr size_t kItemsPerCell = 2;
// An item covering more cells than this is offered for every window instead of being filed.
constexpr size_t kMaxCellsPerItem = 64;

int ClampCells(double cells) { return static_cast<int>(std::clamp(std::lround(cells), 1L, long{kMaxCellsPerSide})); }

int CellOf(double value, double origin, double cell, int count) {
    const double k = std::floor((value - origin) / cell);
    // NaN fails this comparison too, so it goes to the first cell along with values below the
    // origin; values at or past the far edge go to the last cell.
    if (!(k >= 0.0)) return 0;
    return k >= count - 1 ? count - 1 : static_cast<int>(k);
}

CWorldRect BoxOf(const CSchemeItem& item) {
    CWorldRect box;
    box.Add(item.m_At);
    box.Add(item.m_To);
    return box;
}
}  // namespace

void CSchemeIndex::Build(const CSchemeScene& scene) {
    const std::vector<CSchemeItem>& items = scene.GetItems();
    m_Bounds = scene.GetBounds();
    m_nItems = static_cast<uint32_t>(items.size());
    m_CellItems.clear();
    m_Wide.clear();
    m_CellStart.clear();
    if (items.empty()) {
        m_nRows = m_nColumns = 0;
        return;
    }
    // Roughly square cells, a couple of items to a cell.
    const double cells = std::max<double>(1.0, static_cast<double>(items.size() / kItemsPerCell));
    const double sideX = m_Bounds.SideX();
    const double sideY = m_Bounds.SideY();
    if (sideX > 0.0 && sideY > 0.0) {
        // Rows times columns comes to about the cell count, split in the ratio of the sides. For
        // example, 100 items give 50 cells; with sideX 200 and sideY 50, rows are round(sqrt(200))
        // = 14 and columns are round(50 / 14) = 4.
        m_nRows = ClampCells(std::sqrt(cells * sideX / sideY));
        m_nColumns = ClampCells(cells / m_nRows);
    } else {
        m_nRows = sideX > 0.0 ? ClampCells(cells) : 1;
        m_nColumns = sideY > 0.0 ? ClampCells(cells) : 1;
    }
    m_dCellX = sideX > 0.0 ? sideX / m_nRows : 1.0;
    m_dCellY = sideY > 0.0 ? sideY / m_nColumns : 1.0;

    // Two passes: count the items of each cell, then file them.
    std::vector<CCellRange> ranges(items.size());
    // There is one slot more than there are cells because cell c is counted at c + 1. After the
    // prefix sum, counts[c] is the first slot of cell c and the last entry is the total.
    std::vector<uint32_t> counts(static_cast<size_t>(m_nRows) * m_nColumns + 1, 0);
    for (uint32_t k = 0; k < m_nItems; ++k) {
        ranges[k] = CellsOf(BoxOf(items[k]));
        if (ranges[k].Count() > kMaxCellsPerItem) {
            m_Wide.push_back(k);
            continue;
        }
        for (int row = ranges[k].m_nFirstRow; row <= ranges[k].m_nLastRow; ++row)
            for (int column = ranges[k].m_nFirstColumn; column <= ranges[k].m_nLastColumn; ++column)
                ++counts[CellNumber(row, column) + 1];
    }
    std::partial_sum(counts.begin(), counts.end(), counts.begin());
    m_CellStart = counts;
    m_CellItems.resize(counts.back());
    // The counts now serve as write cursors, which is why m_CellStart was copied first. Items are
    // filed in ascending k, so each cell's list ascends.
    for (uint32_t k = 0; k < m_nItems; ++k) {
        if (ranges[k].Count() > kMaxCellsPerItem) continue;
        for (int row = ranges[k].m_nFirstRow; row <= ranges[k].m_nLastRow; ++row)
            for (int column = ranges[k].m_nFirstColumn; column <= ranges[k].m_nLastColumn; ++column)
                m_CellItems[counts[CellNumber(row, column)]++] = k;
    }
}

CSchemeIndex::CCellRange CSchemeIndex::CellsOf(const CWorldRect& rect) const {
    return {CellOf(rect.m_dMinX, m_Bounds.m_dMinX, m_dCellX, m_nRows),
            CellOf(rect.m_dMaxX, m_Bounds.m_dMinX, m_dCellX, m_nRows),
            CellOf(rect.m_dMinY, m_Bounds.m_dMinY, m_dCellY, m_nColumns),
            CellOf(rect.m_dMaxY, m_Bounds.m_dMinY, m_dCellY, m_nColumns)};
}

void CSchemeIndex::Query(const CWorldRect& window, std::vector<uint32_t>& positions) const {
    positions.clear();
    if (m_nItems == 0 || !window.Overlaps(m_Bounds)) return;
    const CCellRange range = CellsOf(window);
    // A window over most of the object: every item, without sorting.
    if (range.Count() * 2 >= m_CellStart.size() - 1) {
        positions.resize(m_nItems);
        std::iota(positions.begin(), positions.end(), 0U);
        return;
    }
    positions = m_Wide;
    // Cells in one row are numbered consecutively, so a single slice holds the whole span from the
    // first column to the last.
    for (int row = range.m_nFirstRow; row <= range.m_nLastRow; ++row) {
        const size_t first = CellNumber(row, range.m_nFirstColumn);
        const size_t last = CellNumber(row, range.m_nLastColumn);
        positions.insert(positions.end(), m_CellItems.begin() + m_CellStart[first],
                         m_CellItems.begin() + m_CellStart[last + 1]);
    }
    // An item filed under several cells, or kept aside as wide, may repeat; this leaves each
    // position once, in drawing order.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
}
