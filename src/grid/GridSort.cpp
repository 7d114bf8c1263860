// CGridSheet: the order of the rows. Sorting builds, once per row and key, the collation key
// of the cell's text (see Collation.h) and sorts the positions by those keys; the keys are
// compared in turn, an empty text after a non-empty one, equal primary keys decided by
// CompareForSort. Rows whose keys are all equal keep their current order (a stable sort), in
// either direction, so a sort is reproducible.

#include <algorithm>
#include <numeric>

#include "grid/Collation.h"
#include "grid/GridSheet.h"

namespace {

struct CSortCell {
    std::string m_strText;
    std::string m_strKey;
};

int CompareCells(const CSortCell& a, const CSortCell& b) {
    const bool emptyA = a.m_strText.empty();
    const bool emptyB = b.m_strText.empty();
    if (emptyA || emptyB) return emptyA == emptyB ? 0 : emptyA ? 1 : -1;
    if (const int result = a.m_strKey.compare(b.m_strKey); result != 0) return result < 0 ? -1 : 1;
    return CompareForSort(a.m_strText, b.m_strText);
}

}  // namespace

void CGridSheet::Sort(bool ascending) {
    const size_t rows = m_Positions.size();
    const size_t keys = m_SortKeys.size();
    if (rows < 2 || keys == 0) return;
    std::vector<CSortCell> cells(rows * keys);
    for (size_t k = 0; k < keys; ++k) {
        const CGridColumn* column = GetColumn(m_SortKeys[k].first, m_SortKeys[k].second);
        if (!column) continue;
        for (size_t position = 0; position < rows; ++position) {
            CSortCell& cell = cells[position * keys + k];
            cell.m_strText = column->GetText(m_Positions[position]);
            if (!cell.m_strText.empty()) cell.m_strKey = MakeSortKey(cell.m_strText);
        }
    }
    const auto compare = [&](int a, int b) {
        for (size_t k = 0; k < keys; ++k) {
            if (const int result = CompareCells(cells[size_t(a) * keys + k], cells[size_t(b) * keys + k]); result != 0) {
                return ascending ? result < 0 : result > 0;
            }
        }
        return false;
    };
    std::vector<int> order(rows);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), compare);
    ApplyOrder(order);
}

void CGridSheet::RestoreOrder() {
    std::vector<int> order(m_Positions.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return m_Positions[static_cast<size_t>(a)] < m_Positions[static_cast<size_t>(b)];
    });
    ApplyOrder(order);
}

// The selection and the current cell go with their rows.
void CGridSheet::ApplyOrder(const std::vector<int>& order) {
    std::vector<int> positions(order.size());
    std::vector<uint8_t> selected(order.size());
    int current = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        const size_t from = static_cast<size_t>(order[i]);
        positions[i] = m_Positions[from];
        selected[i] = m_Selected[from];
        if (order[i] == m_Current.m_nRow) current = static_cast<int>(i);
    }
    m_Positions = std::move(positions);
    m_Selected = std::move(selected);
    if (m_Current.m_nRow >= 0) m_Current.m_nRow = current;
}
