// Check cells: every picture with a meaning shows its two states differently, no two meanings
// share a ticked symbol, and a plain or unknown picture is a check box.
#include "grid/CheckPictures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace check_picture;

TEST(CheckPictures, EachMeaningHasItsOwnSymbolsAndWords) {
    const std::vector<int> meanings = {kPointType, kDraw, kInUse, kOrientation, kHeightGiven, kTape, kLineMode, kZenith};
    for (size_t i = 0; i < meanings.size(); ++i) {
        const CCheckPicture on = CheckPictureOf(meanings[i], true);
        const CCheckPicture off = CheckPictureOf(meanings[i], false);
        EXPECT_NE(on, off) << meanings[i];
        EXPECT_FALSE(on.m_strHint.empty()) << meanings[i];
        EXPECT_NE(on.m_eGlyph, ECheckGlyph::Box) << meanings[i];
        for (size_t j = 0; j < i; ++j) EXPECT_NE(on, CheckPictureOf(meanings[j], true)) << meanings[i] << " " << meanings[j];
    }
    EXPECT_EQ(CheckPictureOf(kPointType, true), (CCheckPicture{ECheckGlyph::Triangle, "", "Исходный пункт"}));
    EXPECT_EQ(CheckPictureOf(kInUse, false), (CCheckPicture{ECheckGlyph::Cross, "", "Отключено"}));
    EXPECT_EQ(CheckPictureOf(kTape, false), (CCheckPicture{ECheckGlyph::Letter, "С", "Светодальномер"}));
    for (int plain : {kPlain, 1, 7, 99})
        for (bool checked : {true, false}) EXPECT_EQ(CheckPictureOf(plain, checked).m_eGlyph, ECheckGlyph::Box);
}

}  // namespace
