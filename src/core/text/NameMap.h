#pragma once
// CNameMap: a name-keyed table of owned values with O(1) lookup whose walk follows "map
// order": buckets 0..16 of NameBucket, and within a bucket the newest entry first. Several
// results of the program (catalogue walks, network walks) depend on that order, so it is
// reproduced exactly, while lookups go through an ordinary hash index. Each entry keeps its
// insertion sequence, which also gives the order in which the entries came (a file's order).

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/text/NameText.h"

template <class T>
class CNameMap {
public:
    // The value of a name, or nullptr.
    T* Find(std::string_view name) const {
        auto it = m_Index.find(std::string(name));
        return it == m_Index.end() ? nullptr : it->second.m_pValue.get();
    }
    // Inserts a value under a name that is not present yet; returns it. A present name keeps
    // its value and the given one is discarded (nullptr is returned).
    T* Insert(std::string name, std::unique_ptr<T> value) {
        auto [it, inserted] = m_Index.try_emplace(std::move(name));
        if (!inserted) return nullptr;
        it->second.m_pValue = std::move(value);
        it->second.m_nBucket = NameBucket(it->first);
        it->second.m_nSequence = m_nNextSequence++;
        m_bOrderValid = false;
        return it->second.m_pValue.get();
    }
    // Removes and returns the value of a name (nullptr when absent).
    std::unique_ptr<T> Remove(std::string_view name) {
        auto it = m_Index.find(std::string(name));
        if (it == m_Index.end()) return nullptr;
        std::unique_ptr<T> value = std::move(it->second.m_pValue);
        m_Index.erase(it);
        m_bOrderValid = false;
        return value;
    }
    // Gives the value of a present name the new name, which must not be present; the entry
    // keeps its place in the order of insertion. False when either condition fails.
    bool Rename(std::string_view name, std::string newName) {
        auto it = m_Index.find(std::string(name));
        if (it == m_Index.end() || m_Index.count(newName)) return false;
        CEntry entry = std::move(it->second);
        m_Index.erase(it);
        entry.m_nBucket = NameBucket(newName);
        m_Index.emplace(std::move(newName), std::move(entry));
        m_bOrderValid = false;
        return true;
    }
    void Clear() {
        m_Index.clear();
        m_Order.clear();
        m_bOrderValid = true;
    }
    size_t GetCount() const { return m_Index.size(); }
    bool IsEmpty() const { return m_Index.empty(); }

    // Values in map order. The vector stays valid until the map changes.
    const std::vector<T*>& InOrder() const {
        if (!m_bOrderValid) RebuildOrder();
        return m_Order;
    }
    // Values in the order they were inserted, oldest first.
    std::vector<T*> InInsertionOrder() const {
        std::vector<const CEntry*> entries = Entries();
        std::sort(entries.begin(), entries.end(),
                  [](const CEntry* a, const CEntry* b) { return a->m_nSequence < b->m_nSequence; });
        return ValuesOf(entries);
    }
    // The insertion sequence of a name (a later insertion has a larger one); -1 when absent.
    int64_t SequenceOf(std::string_view name) const {
        auto it = m_Index.find(std::string(name));
        return it == m_Index.end() ? -1 : static_cast<int64_t>(it->second.m_nSequence);
    }

private:
    struct CEntry {
        std::unique_ptr<T> m_pValue;
        uint32_t m_nBucket = 0;
        uint64_t m_nSequence = 0;
    };

    std::vector<const CEntry*> Entries() const {
        std::vector<const CEntry*> entries;
        entries.reserve(m_Index.size());
        for (const auto& item : m_Index) entries.push_back(&item.second);
        return entries;
    }
    static std::vector<T*> ValuesOf(const std::vector<const CEntry*>& entries) {
        std::vector<T*> values;
        values.reserve(entries.size());
        for (const CEntry* entry : entries) values.push_back(entry->m_pValue.get());
        return values;
    }
    void RebuildOrder() const {
        std::vector<const CEntry*> entries = Entries();
        std::sort(entries.begin(), entries.end(), [](const CEntry* a, const CEntry* b) {
            if (a->m_nBucket != b->m_nBucket) return a->m_nBucket < b->m_nBucket;
            return a->m_nSequence > b->m_nSequence;
        });
        m_Order = ValuesOf(entries);
        m_bOrderValid = true;
    }

    std::unordered_map<std::string, CEntry> m_Index;
    uint64_t m_nNextSequence = 0;
    mutable std::vector<T*> m_Order;
    mutable bool m_bOrderValid = true;
};
