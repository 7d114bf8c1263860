#pragma once
// CCollection: the ordered, owning list shape shared by the model's collections, with its
// running identifier counter. A new element gets counter + 1, which becomes the counter;
// removing the element at position counter - 1 lowers the counter by one, so that the newest
// identifier is given out again. An identifier that an element still holds is never given out:
// the counter skips over live identifiers. Collections whose elements store only 8 bits of
// their identifier (stations, traverses, levelling lines) refuse an element that would need an
// identifier above 255.
//
// T must offer int32_t GetId() const and void SetId(int32_t).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class CCollection {
public:
    explicit CCollection(int32_t maxId = std::numeric_limits<int32_t>::max()) : m_nMaxId(maxId) {}
    CCollection(CCollection&&) noexcept = default;
    CCollection& operator=(CCollection&&) noexcept = default;

    // Appends the element with a new identifier; nullptr (element discarded) when the
    // collection has no identifier left.
    T* Add(std::unique_ptr<T> element) { return InsertAt(m_Items.size(), std::move(element)); }
    // Inserts before position pos (clamped to the end) with a new identifier.
    T* InsertAt(size_t pos, std::unique_ptr<T> element) {
        int32_t id = NextFreeId();
        if (id < 0 || !element) return nullptr;
        element->SetId(id);
        m_nCounter = id;
        if (id > m_nMaxLiveId) m_nMaxLiveId = id;
        if (pos > m_Items.size()) pos = m_Items.size();
        T* raw = element.get();
        m_Items.insert(m_Items.begin() + static_cast<std::ptrdiff_t>(pos), std::move(element));
        return raw;
    }
    // Appends an element keeping the identifier it carries (readers of stored counters).
    T* AddKeepingId(std::unique_ptr<T> element) {
        T* raw = element.get();
        if (raw->GetId() > m_nMaxLiveId) m_nMaxLiveId = raw->GetId();
        m_Items.push_back(std::move(element));
        return raw;
    }
    // True when another element can still be added.
    bool CanAdd() const { return NextFreeId() >= 0; }
    // How many more elements Add takes before it runs out of identifiers: the free ones above
    // the counter.
    int64_t GetRoom() const {
        const int64_t top = std::max<int64_t>(m_nCounter, m_nMaxLiveId);
        int64_t room = std::max<int64_t>(m_nMaxId - top, 0);
        for (int64_t id = static_cast<int64_t>(m_nCounter) + 1; id <= std::min<int64_t>(top, m_nMaxId); ++id)
            if (!FindById(static_cast<int32_t>(id))) ++room;
        return room;
    }

    // Removes and deletes the element; false when it is not in the collection.
    bool Remove(const T* element) {
        for (size_t i = 0; i < m_Items.size(); ++i)
            if (m_Items[i].get() == element) {
                RemoveAt(i);
                return true;
            }
        return false;
    }
    // Removes the element at pos and hands it back (dropping the result deletes it).
    std::unique_ptr<T> RemoveAt(size_t pos) {
        if (pos >= m_Items.size()) return nullptr;
        if (m_nCounter > 0 && pos == static_cast<size_t>(m_nCounter - 1)) --m_nCounter;
        std::unique_ptr<T> element = std::move(m_Items[pos]);
        m_Items.erase(m_Items.begin() + static_cast<std::ptrdiff_t>(pos));
        if (element->GetId() == m_nMaxLiveId) {
            m_nMaxLiveId = 0;
            for (const auto& item : m_Items)
                if (item->GetId() > m_nMaxLiveId) m_nMaxLiveId = item->GetId();
        }
        return element;
    }
    // Exchanges the places of the elements at a and b; their identifiers stay theirs. False
    // when either is out of range.
    bool Swap(size_t a, size_t b) {
        if (a >= m_Items.size() || b >= m_Items.size()) return false;
        std::swap(m_Items[a], m_Items[b]);
        return true;
    }
    void Clear() {
        m_Items.clear();
        m_nCounter = 0;
        m_nMaxLiveId = 0;
    }

    T* FindById(int32_t id) const {
        for (const auto& item : m_Items)
            if (item->GetId() == id) return item.get();
        return nullptr;
    }
    // Position of the element with this identifier, or -1.
    std::ptrdiff_t IndexOfId(int32_t id) const {
        for (size_t i = 0; i < m_Items.size(); ++i)
            if (m_Items[i]->GetId() == id) return static_cast<std::ptrdiff_t>(i);
        return -1;
    }
    T* Last() const { return m_Items.empty() ? nullptr : m_Items.back().get(); }
    T* At(size_t pos) const { return m_Items[pos].get(); }
    T& operator[](size_t pos) const { return *m_Items[pos]; }
    size_t GetCount() const { return m_Items.size(); }
    bool IsEmpty() const { return m_Items.empty(); }

    int32_t GetCounter() const { return m_nCounter; }
    void SetCounter(int32_t counter) { m_nCounter = counter; }
    int32_t GetMaxId() const { return m_nMaxId; }

    // Iteration over the elements as references.
    class CIterator {
    public:
        using Inner = typename std::vector<std::unique_ptr<T>>::const_iterator;
        explicit CIterator(Inner it) : m_It(it) {}
        T& operator*() const { return **m_It; }
        T* operator->() const { return m_It->get(); }
        CIterator& operator++() {
            ++m_It;
            return *this;
        }
        bool operator==(const CIterator& other) const = default;

    private:
        Inner m_It;
    };
    CIterator begin() const { return CIterator(m_Items.begin()); }
    CIterator end() const { return CIterator(m_Items.end()); }

private:
    // counter + 1, stepped past identifiers still held by an element; -1 beyond the limit.
    int32_t NextFreeId() const {
        int64_t id = static_cast<int64_t>(m_nCounter) + 1;
        if (id <= m_nMaxLiveId)  // only then can the candidate be held already
            while (id <= m_nMaxId && FindById(static_cast<int32_t>(id))) ++id;
        return id <= m_nMaxId ? static_cast<int32_t>(id) : -1;
    }

    std::vector<std::unique_ptr<T>> m_Items;
    int32_t m_nCounter = 0;
    int32_t m_nMaxLiveId = 0;  // the largest identifier an element holds
    int32_t m_nMaxId;
};

// Identifiers of stations, traverses and levelling lines are stored in 8 bits.
inline constexpr int32_t kMaxSmallId = 255;
