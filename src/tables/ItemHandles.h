#pragma once
// Rows bound to the elements of a std::vector: records without ids of their own (the
// observations of a station, the points of a traverse, of a route, the sections of a levelling
// line ...). Each element gets a handle, used as its row's record id, that stays with it while
// other elements are inserted or erased around it and while it changes places with another.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class CItemHandles {
public:
    // Handles for count elements, in their order.
    void Reset(size_t count);
    int64_t HandleAt(size_t index) const { return m_Handles[index]; }
    // Where the element of a handle is now; nullopt for a handle of an erased element.
    std::optional<size_t> IndexOf(int64_t handle) const;
    // A new element at index (0..count): its handle.
    int64_t Insert(size_t index);
    void Erase(size_t index);
    // The elements at a and b exchanged places; their handles go with them.
    void Swap(size_t a, size_t b);
    size_t GetCount() const { return m_Handles.size(); }

private:
    std::vector<int64_t> m_Handles;
    int64_t m_nNext = 0;
};

// Exchanges the elements of two handles in items and their handles with them; false (nothing
// changed) when either handle has no element.
template <class T>
bool SwapHandledItems(std::vector<T>& items, CItemHandles& handles, int64_t a, int64_t b) {
    const std::optional<size_t> indexA = handles.IndexOf(a), indexB = handles.IndexOf(b);
    if (!indexA || !indexB || *indexA >= items.size() || *indexB >= items.size()) return false;
    std::swap(items[*indexA], items[*indexB]);
    handles.Swap(*indexA, *indexB);
    return true;
}

// The place of a handle's element, as a rank for restoring the order of the rows; -1 for none.
inline int64_t HandleRank(const CItemHandles& handles, int64_t handle) {
    const std::optional<size_t> index = handles.IndexOf(handle);
    return index ? static_cast<int64_t>(*index) : -1;
}
