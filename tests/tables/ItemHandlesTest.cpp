#include <gtest/gtest.h>

#include "tables/ItemHandles.h"

TEST(ItemHandles, AHandleFollowsItsElementThroughInsertsAndErases) {
    CItemHandles handles;
    handles.Reset(3);  // elements a b c
    const int64_t c = handles.HandleAt(2);
    const int64_t x = handles.Insert(0);  // x a b c
    EXPECT_EQ(handles.IndexOf(c), 3u);
    EXPECT_EQ(handles.IndexOf(x), 0u);
    handles.Erase(1);  // x b c
    EXPECT_EQ(handles.IndexOf(c), 2u);
    EXPECT_EQ(handles.IndexOf(0), std::nullopt);  // a is gone, and its handle is never given again
    EXPECT_NE(handles.Insert(99), 0);  // appended
    EXPECT_EQ(handles.GetCount(), 4u);
}

TEST(ItemHandles, ElementsThatExchangePlacesTakeTheirHandlesAlong) {
    std::vector<char> items = {'a', 'b', 'c'};
    CItemHandles handles;
    handles.Reset(items.size());
    const int64_t a = handles.HandleAt(0), c = handles.HandleAt(2);
    EXPECT_TRUE(SwapHandledItems(items, handles, a, c));
    EXPECT_EQ(items, (std::vector<char>{'c', 'b', 'a'}));
    EXPECT_EQ(HandleRank(handles, a), 2);
    EXPECT_EQ(HandleRank(handles, c), 0);
    // A handle of no element changes nothing.
    EXPECT_FALSE(SwapHandledItems(items, handles, a, int64_t{77}));
    EXPECT_EQ(items, (std::vector<char>{'c', 'b', 'a'}));
    EXPECT_EQ(HandleRank(handles, 77), -1);
}
