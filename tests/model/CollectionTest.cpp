/*
 * Tests how CCollection and the task lists built on it give identifiers: Add takes the counter
 * plus one and steps over identifiers still held, InsertAt gives new ones too, and removal lowers
 * the counter only in the cases traced below. Parameterised cases run sequences of operations,
 * checking after each one that no two live elements share an identifier, and compare every
 * identifier handed out. Other tests cover lookup, swapping, removal that hands ownership back,
 * and the 255-identifier limit of stations, traverses and levelling lines, where GetRoom counts
 * what Add can still give.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/records/HeightTask.h"
#include "model/records/PlanTask.h"

namespace {

enum class EOp { Add, InsertFront, RemoveAtPos, RemoveId };

struct COp {
    EOp m_eOp;
    int m_nArg = 0;  // position or identifier
};

struct CIdCase {
    const char* m_pszName;
    std::vector<COp> m_Ops;
    std::vector<int32_t> m_ExpectedNewIds;  // identifier of every added or inserted task
};

void PrintTo(const CIdCase& c, std::ostream* os) { *os << c.m_pszName; }

class CollectionIds : public ::testing::TestWithParam<CIdCase> {};

TEST_P(CollectionIds, GivesIdentifiersByTheCounterRule) {
    const CIdCase& c = GetParam();
    CPlanTaskList tasks;
    std::vector<int32_t> newIds;
    // After every operation the live identifiers go into a set; a set smaller than the count means
    // a duplicate.
    for (const COp& op : c.m_Ops) {
        switch (op.m_eOp) {
            case EOp::Add:
                newIds.push_back(tasks.Add(std::make_unique<CPlanTask>())->GetId());
                break;
            case EOp::InsertFront:
                newIds.push_back(tasks.InsertAt(0, std::make_unique<CPlanTask>())->GetId());
                break;
            case EOp::RemoveAtPos:
                // An ASSERT here ends the case at the first failed removal.
                ASSERT_NE(tasks.RemoveAt(static_cast<size_t>(op.m_nArg)), nullptr);
                break;
            case EOp::RemoveId:
                ASSERT_TRUE(tasks.Remove(tasks.FindById(op.m_nArg)));
                break;
        }
        std::set<int32_t> live;
        for (const CPlanTask& task : tasks) live.insert(task.GetId());
        EXPECT_EQ(live.size(), tasks.GetCount()) << "two live tasks share an identifier";
    }
    EXPECT_EQ(newIds, c.m_ExpectedNewIds);
}

const COp kAdd{EOp::Add};
const COp kInsertFront{EOp::InsertFront};
COp RemoveId(int id) { return {EOp::RemoveId, id}; }
COp RemoveAtPos(int pos) { return {EOp::RemoveAtPos, pos}; }

// The cases fit this rule: removing the element at position counter - 1 lowers the counter by one,
// other removals keep it, and Add gives the next identifier above the counter that no element
// holds. For example 1, 2, 3 and a front insert 4 give [4, 1, 2, 3]; removing position 3 drops the
// counter to 3, and Add skips 4, still held, to give 5.
INSTANTIATE_TEST_SUITE_P(
    Model, CollectionIds,
    ::testing::Values(
        CIdCase{"RemovingTheNewestGivesItsIdAgain",
                {kAdd, kAdd, kAdd, RemoveId(3), kAdd},
                {1, 2, 3, 3}},
        CIdCase{"RemovedMiddleIdIsNotReused",
                {kAdd, kAdd, kAdd, RemoveId(2), kAdd},
                {1, 2, 3, 4}},
        CIdCase{"RemovalAwayFromCounterMinusOneKeepsTheCounter",
                {kAdd, kAdd, kAdd, RemoveId(2), kAdd, RemoveId(4), kAdd},
                {1, 2, 3, 4, 5}},
        CIdCase{"RemovingTheFirstKeepsTheCounter",
                {kAdd, kAdd, kAdd, RemoveAtPos(0), kAdd},
                {1, 2, 3, 4}},
        // The counter drops below an identifier that an inserted element still holds; the
        // next element must step over it.
        CIdCase{"InsertedFrontIdIsNotGivenTwice",
                {kAdd, kAdd, kAdd, kInsertFront, RemoveAtPos(3), kAdd},
                {1, 2, 3, 4, 5}},
        CIdCase{"InsertedFrontIdIsNotGivenTwiceShort",
                {kAdd, kAdd, kInsertFront, RemoveAtPos(2), kAdd, kAdd},
                {1, 2, 3, 4, 5}},
        CIdCase{"EmptyingTheListStartsAgainAtOne",
                {kAdd, RemoveAtPos(0), kAdd},
                {1, 1}}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST(Collection, OffersFindLastSwapAndRemoval) {
    CPlanTaskList tasks;
    EXPECT_EQ(tasks.Last(), nullptr);
    CPlanTask* first = tasks.Add(std::make_unique<CPlanTask>());
    CPlanTask* second = tasks.Add(std::make_unique<CPlanTask>());
    EXPECT_EQ(tasks.Last(), second);
    EXPECT_EQ(tasks.FindById(1), first);
    EXPECT_EQ(tasks.FindById(7), nullptr);
    EXPECT_EQ(tasks.IndexOfId(2), 1);

    // Exchanging places keeps every identifier with its element.
    EXPECT_TRUE(tasks.Swap(0, 1));
    EXPECT_EQ(tasks.At(0), second);
    EXPECT_EQ(tasks.IndexOfId(1), 1);
    // Position 2 is past the end of two elements, so Swap refuses it.
    EXPECT_FALSE(tasks.Swap(1, 2));
    EXPECT_TRUE(tasks.Swap(1, 0));

    std::unique_ptr<CPlanTask> kept = tasks.RemoveAt(0);  // handed back, not deleted
    EXPECT_EQ(kept.get(), first);
    EXPECT_EQ(tasks.GetCount(), 1u);
    EXPECT_FALSE(tasks.Remove(first));  // no longer in the list
    EXPECT_TRUE(tasks.Remove(second));
    EXPECT_TRUE(tasks.IsEmpty());
}

// Stations, traverses and levelling lines keep their identifier in 8 bits.
template <class T>
void ExpectSmallIdLimit(CCollection<T>& items) {
    // GetRoom starts at 255 and falls by one per Add, while identifiers run from 1 to 255.
    for (int i = 1; i <= 255; ++i) {
        EXPECT_EQ(items.GetRoom(), 256 - i);
        T* item = items.Add(std::make_unique<T>());
        ASSERT_NE(item, nullptr) << "element " << i;
        EXPECT_EQ(item->GetId(), i);
    }
    // The last element's m_nState shifted right by 8 is its identifier 255.
    EXPECT_EQ(items.Last()->m_nState >> 8, 255);
    EXPECT_FALSE(items.CanAdd());
    EXPECT_EQ(items.GetRoom(), 0);
    EXPECT_EQ(items.Add(std::make_unique<T>()), nullptr);
    // Once full, InsertAt is refused as well as Add, and the count stays 255.
    EXPECT_EQ(items.InsertAt(0, std::make_unique<T>()), nullptr);
    EXPECT_EQ(items.GetCount(), 255u);

    // A gap in the middle is never given out again; the newest identifier is.
    items.Remove(items.FindById(100));
    // Removing identifier 100 leaves the counter at 255, so nothing can be added.
    EXPECT_EQ(items.Add(std::make_unique<T>()), nullptr);
    // The count is now 254, so the last position is 253 while counter - 1 is 254, and the counter
    // stays.
    items.RemoveAt(items.GetCount() - 1);
    EXPECT_EQ(items.Add(std::make_unique<T>()), nullptr) << "position 253 is not counter - 1";
    EXPECT_EQ(items.GetRoom(), 0);
}

TEST(Collection, RoomCountsTheIdentifiersAddStillGivesOut) {
    CPlanTask task;
    CCollection<CStation>& stations = task.m_Stations;
    // Read with identifier 10: 1 to 9 and 11 to 255 are left.
    auto read = std::make_unique<CStation>();
    read->SetId(10);
    // AddKeepingId keeps the read identifier 10 instead of taking a new one.
    stations.AddKeepingId(std::move(read));
    EXPECT_EQ(stations.GetRoom(), 254);
    int64_t added = 0;
    while (stations.Add(std::make_unique<CStation>())) ++added;
    // Add steps over 10, giving 254 identifiers: 1 to 9 and 11 to 255.
    EXPECT_EQ(added, 254);
    EXPECT_EQ(stations.GetRoom(), 0);
    // The newest identifier is given out again.
    stations.RemoveAt(stations.GetCount() - 1);
    EXPECT_EQ(stations.GetRoom(), 1);
}

TEST(Collection, TaskRefusesA256thStation) {
    CPlanTask task;
    ExpectSmallIdLimit(task.m_Stations);
}

TEST(Collection, TaskRefusesA256thTraverse) {
    CPlanTask task;
    ExpectSmallIdLimit(task.m_Traverses);
}

TEST(Collection, HeightTaskRefusesA256thLine) {
    CHeightTask task;
    ExpectSmallIdLimit(task.m_Lines);
}

TEST(Collection, NewestStationAtTheLimitCanBeReplaced) {
    CPlanTask task;
    for (int i = 0; i < 255; ++i) task.m_Stations.Add(std::make_unique<CStation>());
    task.m_Stations.RemoveAt(254);  // position counter - 1
    CStation* again = task.m_Stations.Add(std::make_unique<CStation>());
    ASSERT_NE(again, nullptr);
    // Removing position 254 lowered the counter to 254, so identifier 255 is given again.
    EXPECT_EQ(again->GetId(), 255);
}

}  // namespace
