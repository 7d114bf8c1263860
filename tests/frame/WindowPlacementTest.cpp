// The window's placement between runs, the recent files and the about box's texts.
#include <gtest/gtest.h>

#include "frame/AboutTexts.h"
#include "frame/RecentFiles.h"
#include "frame/WindowPlacement.h"
#include "model/settings/Profile.h"

// An empty memory profile stands for a first start: no saved rectangle, not maximised, and
// splitter positions of 200 and 260. A stored "Split H" of 40 is then raised on load rather than
// used as it is.
TEST(WindowPlacement, AFirstStartIsNotMaximisedAndUsesTheDefaultSplits) {
    CMemoryProfile profile;
    const CWindowPlacement placement = LoadWindowPlacement(profile);
    EXPECT_FALSE(placement.m_bMaximized);
    EXPECT_FALSE(placement.HasRectangle());
    EXPECT_EQ(placement.m_nSplitH, 200);
    EXPECT_EQ(placement.m_nSplitV, 260);
    profile.WriteInt("Split H", 40);
    EXPECT_EQ(LoadWindowPlacement(profile).m_nSplitH, 100);  // never narrower than 100
}

// Saving with false as the last argument writes the rectangle, both splits and the state. Saving
// with true writes only the two splits, so a fresh profile ends up holding just those two values.
TEST(WindowPlacement, SavingStoresWhatTheWindowStateAllows) {
    CWindowPlacement placement;
    placement.m_nLeft = 10;
    placement.m_nTop = 20;
    placement.m_nWidth = 900;
    placement.m_nHeight = 700;
    placement.m_nSplitH = 250;
    placement.m_nSplitV = 300;

    CMemoryProfile normal;
    SaveWindowPlacement(normal, placement, false);
    const CWindowPlacement back = LoadWindowPlacement(normal);
    EXPECT_EQ(back.m_nLeft, 10);
    EXPECT_EQ(back.m_nTop, 20);
    EXPECT_EQ(back.m_nWidth, 900);
    EXPECT_EQ(back.m_nHeight, 700);
    EXPECT_EQ(back.m_nSplitH, 250);
    EXPECT_EQ(back.m_nSplitV, 300);
    EXPECT_FALSE(back.m_bMaximized);

    CMemoryProfile minimized;
    SaveWindowPlacement(minimized, placement, true);
    EXPECT_EQ(minimized.Values().size(), 2u);  // only "Split H" and "Split V"
    EXPECT_EQ(minimized.GetInt("Split V"), 300);

    // The state is first set to 0 in the store, so a maximised result on load can only come from
    // this save overwriting it.
    normal.WriteInt("Wnd State", 0);
    placement.m_bMaximized = true;
    SaveWindowPlacement(normal, placement, false);
    EXPECT_TRUE(LoadWindowPlacement(normal).m_bMaximized);
    EXPECT_EQ(LoadWindowPlacement(normal).m_nWidth, 900);  // the normal rectangle is kept for later
}

// Twelve adds keep only the ten newest. Adding "/p/5.tvb" again moves it to the front instead of
// listing it twice, so the list runs 5, 12, 11, 10, 9, 8, 7, 6, 4, 3.
TEST(RecentFiles, NewestFirstNoRepeatsTenAtMostAndKeptInTheStore) {
    CRecentFiles files;
    for (int i = 1; i <= 12; ++i) files.Add("/p/" + std::to_string(i) + ".tvb");
    files.Add("/p/5.tvb");
    ASSERT_EQ(files.GetFiles().size(), 10u);
    EXPECT_EQ(files.GetFiles()[0], "/p/5.tvb");
    EXPECT_EQ(files.GetFiles()[1], "/p/12.tvb");
    EXPECT_EQ(files.GetFiles()[9], "/p/3.tvb");  // 1 and 2 fell off, 5 moved up

    CMemoryProfile profile;
    files.Save(profile);
    CRecentFiles loaded;
    loaded.Load(profile);
    EXPECT_EQ(loaded.GetFiles(), files.GetFiles());

    // Loading into a list that already held ten entries replaces them with the nine that were
    // stored, rather than adding to them.
    loaded.Remove("/p/12.tvb");
    loaded.Save(profile);
    files.Load(profile);
    EXPECT_EQ(files.GetFiles().size(), 9u);
    // The menu text drops the folder and puts an ampersand before a one-digit number; the tenth
    // entry, index 9, is numbered "1&0".
    EXPECT_EQ(RecentFileMenuText(0, "/home/a/Объект.tvb"), "&1 Объект.tvb");
    EXPECT_EQ(RecentFileMenuText(9, "b.tvb"), "1&0 b.tvb");
}

// The byte counts are built with shifts: 24 << 30 bytes is 24576 MB and 1536 << 20 bytes is 1536
// MB. An empty optional disk size gives "Unavailable" in place of the whole text.
TEST(AboutTexts, MemoryAndDisk) {
    EXPECT_EQ(MemoryText(uint64_t{24} << 30), "ОЗУ: 24576 MB");
    EXPECT_EQ(DiskText(uint64_t{1536} << 20, "/home"), "Диск: 1536 MB свободно на /home");
    EXPECT_EQ(DiskText(std::nullopt, "/"), "Unavailable");
}
