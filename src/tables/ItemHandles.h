#pragma once
// Rows bound to the elements of a std::vector: records without ids of their own (the
// observations of a station, the points of a traverse, of a route, the sections of a levelling
// line ...). Each element gets a handle, used as its row's record id, that stays with it while
// other elements are inserted or erased around it.

#include <cstdint>
#include <optional>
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
    size_t GetCount() const { return m_Handles.size(); }

private:
    std::vector<int64_t> m_Handles;
    int64_t m_nNext = 0;
};
