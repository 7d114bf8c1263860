// CNameMap: lookups by exact name and the walk in map order (bucket ascending, newest first).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/NameMap.h"

namespace {

// The stored value repeats its key as m_strName, so a walk can report its order by name.
struct CItem {
    std::string m_strName;
    int m_nValue = 0;
};

// Buckets (hash mod 17): "A" 65 -> 14, "R" 82 -> 14, "D" 68 -> 0, "U" 85 -> 0, "B" 66 -> 15,
// "Я" 2^32 - 33 -> 2.
class NameMapTest : public testing::Test {
protected:
    // The map takes ownership of a new item. Insert returns the stored pointer, or null when the
    // name is already present.
    CItem* Add(const std::string& name, int value = 0) {
        return m_Map.Insert(name, std::make_unique<CItem>(CItem{name, value}));
    }
    // Collects the names in the order InOrder keeps, which is what the walk tests compare.
    std::vector<std::string> Walk() const {
        std::vector<std::string> names;
        for (const CItem* item : m_Map.InOrder()) names.push_back(item->m_strName);
        return names;
    }

    // Each test gets a fresh, empty map from the fixture.
    CNameMap<CItem> m_Map;
};

TEST_F(NameMapTest, WalkFollowsBucketsThenNewestFirst) {
    for (const char* name : {"A", "D", "R", "Я", "U", "B"}) Add(name);
    // Bucket 0 holds U then D (U was added later), bucket 2 holds Я, bucket 14 holds R then A, and
    // bucket 15 holds B.
    EXPECT_EQ(Walk(), (std::vector<std::string>{"U", "D", "Я", "R", "A", "B"}));
}

// Removing a name and adding it again puts it at the front of its bucket. D goes before U. R was
// already the newest in bucket 14, so the walk does not change. A moves ahead of R.
TEST_F(NameMapTest, ReinsertedNameBecomesNewestOfItsBucket) {
    for (const char* name : {"A", "D", "R", "U", "B"}) Add(name);
    ASSERT_NE(m_Map.Remove("D"), nullptr);
    EXPECT_EQ(Walk(), (std::vector<std::string>{"U", "R", "A", "B"}));
    Add("D");
    EXPECT_EQ(Walk(), (std::vector<std::string>{"D", "U", "R", "A", "B"}));
    ASSERT_NE(m_Map.Remove("R"), nullptr);
    Add("R");
    EXPECT_EQ(Walk(), (std::vector<std::string>{"D", "U", "R", "A", "B"}));
    ASSERT_NE(m_Map.Remove("A"), nullptr);
    Add("A");
    EXPECT_EQ(Walk(), (std::vector<std::string>{"D", "U", "A", "R", "B"}));
}

// Lookups compare the whole name exactly: a different case or a prefix finds nothing.
TEST_F(NameMapTest, LookupsAreExact) {
    Add("Rp1", 1);
    Add("Пункт", 2);
    ASSERT_NE(m_Map.Find("Rp1"), nullptr);
    EXPECT_EQ(m_Map.Find("Rp1")->m_nValue, 1);
    EXPECT_EQ(m_Map.Find("Пункт")->m_nValue, 2);
    EXPECT_EQ(m_Map.Find("rp1"), nullptr);
    EXPECT_EQ(m_Map.Find("пункт"), nullptr);
    EXPECT_EQ(m_Map.Find("Rp"), nullptr);
    EXPECT_EQ(m_Map.GetCount(), 2u);
}

TEST_F(NameMapTest, DuplicateInsertKeepsTheFirstValue) {
    CItem* first = Add("A", 1);
    ASSERT_NE(first, nullptr);
    // A second insert of the same name returns null and drops the new item; the first one stays.
    EXPECT_EQ(Add("A", 2), nullptr);
    EXPECT_EQ(m_Map.Find("A"), first);
    EXPECT_EQ(m_Map.Find("A")->m_nValue, 1);
    EXPECT_EQ(m_Map.GetCount(), 1u);
}

// Remove hands ownership of the item back to the caller, and an unknown name gives null.
TEST_F(NameMapTest, RemoveHandsBackTheValue) {
    Add("A", 7);
    EXPECT_EQ(m_Map.Remove("Q"), nullptr);
    std::unique_ptr<CItem> removed = m_Map.Remove("A");
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->m_nValue, 7);
    EXPECT_EQ(m_Map.Find("A"), nullptr);
    EXPECT_TRUE(m_Map.IsEmpty());
    EXPECT_TRUE(Walk().empty());
}

TEST_F(NameMapTest, ClearEmptiesTheWalk) {
    for (const char* name : {"A", "B", "C"}) Add(name);
    EXPECT_EQ(Walk().size(), 3u);
    m_Map.Clear();
    EXPECT_TRUE(m_Map.IsEmpty());
    EXPECT_TRUE(Walk().empty());
    // The map stays usable after Clear.
    Add("D");
    EXPECT_EQ(Walk(), std::vector<std::string>{"D"});
}

// Values rise with insertion order. Over 500 names the bucket must never decrease along the walk,
// and within one bucket a larger value, meaning a later insert, must come first.
TEST_F(NameMapTest, ManyNamesWalkInBucketOrder) {
    for (int i = 0; i < 500; ++i) Add("P" + std::to_string(i), i);
    const std::vector<CItem*>& order = m_Map.InOrder();
    ASSERT_EQ(order.size(), 500u);
    for (size_t i = 1; i < order.size(); ++i) {
        const uint32_t previous = NameBucket(order[i - 1]->m_strName);
        const uint32_t current = NameBucket(order[i]->m_strName);
        ASSERT_LE(previous, current);
        if (previous == current) {
            ASSERT_GT(order[i - 1]->m_nValue, order[i]->m_nValue);
        }
    }
}

}  // namespace
