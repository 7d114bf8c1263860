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
