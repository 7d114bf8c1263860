#pragma once
// TVectorRows: the rows of a table bound to the elements of a std::vector (the sections of a
// levelling line, the readings of a station, the points of a base line) through handles, so
// that sorting and moving rows never lose the binding; the filling, finding, inserting,
// erasing and moving every such table does alike.

#include <cstddef>
#include <optional>
#include <vector>

#include "grid/GridSheet.h"
#include "tables/ItemHandles.h"

template <class T>
class TVectorRows {
public:
    // items: the elements shown (null: none, and every lookup fails).
    explicit TVectorRows(std::vector<T>* items) : m_pItems(items) {}

    bool HasItems() const { return m_pItems != nullptr; }

    // One row per element, in the vector's order; show(row, element) fills the row's cells.
    template <class Show>
    void Fill(CGridSheet& sheet, Show show) {
        if (!m_pItems) return;
        m_Handles.Reset(m_pItems->size());
        for (size_t i = 0; i < m_pItems->size(); ++i) {
            const int row = sheet.AddRow();
            sheet.SetRecordId(row, m_Handles.HandleAt(i));
            show(row, (*m_pItems)[i]);
        }
    }

    // The element of a row; null for a row bound to none.
    T* Of(const CGridSheet& sheet, int row) const {
        const std::optional<size_t> index = IndexOf(sheet, row);
        return index ? &(*m_pItems)[*index] : nullptr;
    }

    // Stores the element of a row the user added, before the element of the row below it (the
    // end for the last row), and binds the row to it. Null when there is no vector.
    T* Insert(CGridSheet& sheet, int row, T element) {
        if (!m_pItems) return nullptr;
        const std::optional<size_t> below = IndexOf(sheet, row + 1);
        const size_t index = below ? *below : m_pItems->size();
        m_pItems->insert(m_pItems->begin() + static_cast<std::ptrdiff_t>(index), std::move(element));
        sheet.SetRecordId(row, m_Handles.Insert(index));
        return &(*m_pItems)[index];
    }

    // Erases the element of a row that is about to go; false when it has none.
    bool Erase(const CGridSheet& sheet, int row) {
        const std::optional<size_t> index = IndexOf(sheet, row);
        if (!index) return false;
        m_pItems->erase(m_pItems->begin() + static_cast<std::ptrdiff_t>(*index));
        m_Handles.Erase(*index);
        return true;
    }

    // The rows at row and other are about to swap places: their elements do so in the vector
    // (nothing changes when either row has none).
    void Swap(const CGridSheet& sheet, int row, int other) {
        if (m_pItems) SwapHandledItems(*m_pItems, m_Handles, sheet.GetRecordId(row), sheet.GetRecordId(other));
    }
    // The place of a row's element, the rank that restores the row order; -1 for none.
    int64_t RankOf(const CGridSheet& sheet, int row) const { return HandleRank(m_Handles, sheet.GetRecordId(row)); }

    // Where the element of a row is in the vector.
    std::optional<size_t> IndexOf(const CGridSheet& sheet, int row) const {
        const int64_t handle = sheet.GetRecordId(row);
        if (!m_pItems || handle == kNoRecord) return std::nullopt;
        return m_Handles.IndexOf(handle);
    }

private:
    std::vector<T>* m_pItems;
    CItemHandles m_Handles;
};
