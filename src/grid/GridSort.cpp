// CGridSheet: the order of the rows. Sorting builds, once per row and key, what the cell is
// compared by: numbers, angles and checks by their value, texts by the collation key of their
// text (see Collation.h, names with numbers in them in natural order), equal primary keys
// decided by CompareForSort. Empty cells go after the filled ones in either direction, so a
// column half filled in shows its values first. Rows whose keys are all equal keep their
// current order (a stable sort), so a sort is reproducible. "Отменить сортировку" shows the
// rows in the order of their records (GetRecordRank).

#include <algorithm>
#include <numeric>

#include "grid/Collation.h"
#include "grid/GridSheet.h"

namespace {

struct CSortCell {
    bool m_bEmpty = true;
    double m_dValue = 0.0;  // by value
    std::string m_strText;  // by text
    std::string m_strKey;
};

// Numbers and angles compare by value; a check by being ticked (it shows no text).
bool SortsByValue(const CGridColumn& column) {
    return IsNumericColumnKind(column.GetKind()) || column.GetKind() == kColumnCheck;
}

CSortCell MakeSortCell(const CGridColumn& column, int rowId) {
    CSortCell cell;
    if (column.GetKind() == kColumnCheck) {
        cell.m_bEmpty = false;
        cell.m_dValue = column.GetValue(rowId);
        return cell;
    }
    // What the cell shows decides emptiness: a zero shown as an empty cell sorts as one.
    std::string text = column.GetText(rowId);
    cell.m_bEmpty = text.empty();
    if (cell.m_bEmpty) return cell;
    if (SortsByValue(column)) {
        cell.m_dValue = column.GetValue(rowId);
    } else {
        cell.m_strKey = MakeSortKey(text);
        cell.m_strText = std::move(text);
    }
    return cell;
}

// Two filled cells of one column: <0, 0 or >0.
int CompareFilled(const CSortCell& a, const CSortCell& b) {
    if (a.m_dValue != b.m_dValue) return a.m_dValue < b.m_dValue ? -1 : 1;
    if (const int result = a.m_strKey.compare(b.m_strKey); result != 0) return result < 0 ? -1 : 1;
    return a.m_strText == b.m_strText ? 0 : CompareForSort(a.m_strText, b.m_strText);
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
        for (size_t position = 0; position < rows; ++position)
            cells[position * keys + k] = MakeSortCell(*column, m_Positions[position]);
    }
    const auto compare = [&](int a, int b) {
        for (size_t k = 0; k < keys; ++k) {
            const CSortCell& cellA = cells[size_t(a) * keys + k];
            const CSortCell& cellB = cells[size_t(b) * keys + k];
            if (cellA.m_bEmpty != cellB.m_bEmpty) return cellB.m_bEmpty;
            if (cellA.m_bEmpty) continue;
            if (const int result = CompareFilled(cellA, cellB); result != 0) return ascending ? result < 0 : result > 0;
        }
        return false;
    };
    std::vector<int> order(rows);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), compare);
    ApplyOrder(order);
}

void CGridSheet::RestoreOrder() {
    std::vector<int64_t> ranks(m_Positions.size());
    for (size_t position = 0; position < ranks.size(); ++position) ranks[position] = GetRecordRank(static_cast<int>(position));
    std::vector<int> order(m_Positions.size());
    std::iota(order.begin(), order.end(), 0);
    // Rows without a place of their own (a record not made yet) follow the others in the order
    // they were entered.
    const auto key = [&](int position) {
        const int64_t rank = ranks[static_cast<size_t>(position)];
        return std::pair(rank < 0, rank < 0 ? int64_t{m_Positions[static_cast<size_t>(position)]} : rank);
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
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
