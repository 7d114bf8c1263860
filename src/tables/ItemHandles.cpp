/*
 * Keeps one handle per vector element, in element order. Reset numbers them 0..count-1, and Insert
 * hands out ever-increasing handles, so no handle is reused before the next Reset. Lookup is a
 * linear search.
 */
#include "tables/ItemHandles.h"

#include <algorithm>

void CItemHandles::Reset(size_t count) {
    m_Handles.resize(count);
    for (size_t i = 0; i < count; ++i) m_Handles[i] = static_cast<int64_t>(i);
    m_nNext = static_cast<int64_t>(count);
}

std::optional<size_t> CItemHandles::IndexOf(int64_t handle) const {
    const auto found = std::find(m_Handles.begin(), m_Handles.end(), handle);
    if (found == m_Handles.end()) return std::nullopt;
    return static_cast<size_t>(found - m_Handles.begin());
}

int64_t CItemHandles::Insert(size_t index) {
    // An index past the end appends; out-of-range Erase and Swap change nothing.
    index = std::min(index, m_Handles.size());
    m_Handles.insert(m_Handles.begin() + static_cast<std::ptrdiff_t>(index), m_nNext);
    return m_nNext++;
}

void CItemHandles::Erase(size_t index) {
    if (index < m_Handles.size()) m_Handles.erase(m_Handles.begin() + static_cast<std::ptrdiff_t>(index));
}

void CItemHandles::Swap(size_t a, size_t b) {
    if (a < m_Handles.size() && b < m_Handles.size()) std::swap(m_Handles[a], m_Handles[b]);
}
