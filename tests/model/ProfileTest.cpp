/*
 * Tests the integer settings store and what is built on it: defaults for known names, fallback on
 * missing or unreadable values, standard errors kept as thousandths, test levels kept as
 * thousandths of a percent, and zero-padded code text. Each test works on a fresh CMemoryProfile
 * whose Values() shows what was written. That lets the tests prove that reads never write and that
 * out-of-range saves write nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/settings/ObjectSettings.h"
#include "model/settings/Profile.h"

namespace {

struct CDefaultCase {
    const char* m_pszName;
    int32_t m_nDefault;
};

// What a new user reads: every value of the store.
const CDefaultCase kDefaults[] = {
    {"DU Enabled", 0},      {"Import Marks", 0},      {"Zero Input", 0},
    {"Code Length", 4},     {"Err Mx", 0},            {"Err My", 0},
    {"Err Mxy", 0},         {"Err PN Station", 10000}, {"Err PNS Dist", 10},
    {"Err PNS DU", 10000},  {"Err PNP Ang", 10000},   {"Err PNP Dist", 10},
    {"Err PNP DU", 10000},  {"Err Direct", 10000},    {"Err NV H", 1000},
    {"Wnd State", 0},       {"Wnd Left", 0},          {"Wnd Top", 0},
    {"Wnd Width", 0},       {"Wnd Height", 0},        {"Split H", 200},
    {"Split V", 260},       {"Iterate Adjustment", 0}, {"Test Significance", 5000},
    {"Test Power", 80000},  {"Ellipse Confidence", 95000},
};

// Every name reads its default both through the store and through ProfileDefault.
TEST(Profile, NewStoreReadsEveryDefault) {
    CMemoryProfile store;
    for (const CDefaultCase& c : kDefaults) {
        SCOPED_TRACE(c.m_pszName);
        EXPECT_EQ(store.GetInt(c.m_pszName), c.m_nDefault);
        EXPECT_EQ(ProfileDefault(c.m_pszName), c.m_nDefault);
    }
    EXPECT_TRUE(store.Values().empty()) << "reading must not write";
}

// GetInt reads 0 for an unknown name, while ProfileDefault tells it apart with nullopt, and names
// match only exactly.
TEST(Profile, UnknownNameReadsZero) {
    CMemoryProfile store;
    EXPECT_EQ(store.GetInt("No Such Value"), 0);
    EXPECT_EQ(ProfileDefault("No Such Value"), std::nullopt);
    EXPECT_EQ(ProfileDefault("code length"), std::nullopt) << "names are exact";
}

// A stored value replaces the default even when it is 0 or negative, and ReadInt gives only stored
// values, nullopt otherwise.
TEST(Profile, StoredValueWinsOverTheDefault) {
    CMemoryProfile store;
    store.WriteInt("Split H", 0);
    store.WriteInt("Code Length", -3);
    EXPECT_EQ(store.GetInt("Split H"), 0);
    EXPECT_EQ(store.GetInt("Code Length"), -3);
    EXPECT_EQ(store.ReadInt("Split V"), std::nullopt);
}

TEST(Profile, UnreadableStoredIntegerFallsBackToTheDefault) {
    CMemoryProfile store;
    // Non-numeric, empty, trailing-garbage and beyond-int32 text all make ReadInt nullopt, so
    // GetInt falls back to the Split V default of 260.
    for (const char* text : {"abc", "", "12x", "99999999999"}) {
        store.WriteString("Split V", text);
        EXPECT_EQ(store.ReadInt("Split V"), std::nullopt) << text;
        EXPECT_EQ(store.GetInt("Split V"), 260) << text;
    }
}

// The fallback is used only while nothing is stored, and a non-ASCII path comes back unchanged.
TEST(Profile, StringsRoundTripWithFallback) {
    CMemoryProfile store;
    EXPECT_EQ(store.GetString("Last File", "none"), "none");
    store.WriteString("Last File", "C:/Объекты/дом.tvb");
    EXPECT_EQ(store.GetString("Last File", "none"), "C:/Объекты/дом.tvb");
}

TEST(StandardErrors, LoadInTheStoreOrder) {
    const struct {
        int m_nIndex;
        const char* m_pszName;
        double m_dDefault;
    } cases[] = {
        {kStdErrMx, "Err Mx", 0.0},
        {kStdErrMy, "Err My", 0.0},
        {kStdErrMxy, "Err Mxy", 0.0},
        {kStdErrStation, "Err PN Station", 10.0},
        {kStdErrStationDistance, "Err PNS Dist", 0.01},
        {kStdErrStationAzimuth, "Err PNS DU", 10.0},
        {kStdErrTraverseAngle, "Err PNP Ang", 10.0},
        {kStdErrTraverseDistance, "Err PNP Dist", 0.01},
        {kStdErrTraverseAzimuth, "Err PNP DU", 10.0},
        {kStdErrDirection, "Err Direct", 10.0},
        {kStdErrLevelling, "Err NV H", 1.0},
    };
    // The index constants run from 0 to kStdErrCount − 1 in the table's order, each tied to one
    // store name, and a new store loads each default over 1000, so 10000 gives 10.0.
    ASSERT_EQ(std::size(cases), static_cast<size_t>(kStdErrCount));
    CMemoryProfile store;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszName);
        EXPECT_EQ(c.m_nIndex, &c - cases);
        EXPECT_STREQ(StandardErrorName(c.m_nIndex), c.m_pszName);
        EXPECT_DOUBLE_EQ(LoadStandardError(store, c.m_nIndex), c.m_dDefault);
    }
}

// Saving multiplies by 1000 and truncates toward zero: 0.0149 gives 14.9, stored 14, read back
// 0.014, and 0.0005 stores 0. A value past the int32 range is clamped to 2147483647.
TEST(StandardErrors, SaveStoresThousandthsTruncated) {
    const struct {
        double m_dValue;
        int32_t m_nStored;
        double m_dReadBack;
    } cases[] = {
        {0.0149, 14, 0.014},
        {-0.0149, -14, -0.014},  // toward zero
        {0.0005, 0, 0.0},
        {10.0, 10000, 10.0},
        {0.0, 0, 0.0},
        // Values with three decimals keep them although value * 1000 falls a hair short.
        {1.005, 1005, 1.005},
        {4.35, 4350, 4.35},
        {1e12, 2147483647, 2147483.647},  // clamped to the store's range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_dValue);
        CMemoryProfile store;
        SaveStandardError(store, kStdErrStationDistance, c.m_dValue);
        EXPECT_EQ(store.ReadInt("Err PNS Dist"), c.m_nStored);
        EXPECT_DOUBLE_EQ(LoadStandardError(store, kStdErrStationDistance), c.m_dReadBack);
    }
}

// An index below zero or at or past kStdErrCount saves nothing, loads 0.0 and has an empty name.
TEST(StandardErrors, IndexOutOfRangeIsHarmless) {
    CMemoryProfile store;
    for (int index : {-1, static_cast<int>(kStdErrCount), 100}) {
        SaveStandardError(store, index, 1.0);
        EXPECT_EQ(LoadStandardError(store, index), 0.0);
        EXPECT_STREQ(StandardErrorName(index), "");
    }
    EXPECT_TRUE(store.Values().empty());
}

// ResetErrors sets the four errors to 10, 15, 0.01 and 30 and leaves m_bAzimuthsEnabled alone.
TEST(StandardErrors, ResetKeepsTheFlag) {
    CStandardErrors errors;
    errors.m_bAzimuthsEnabled = true;
    errors.m_dDirectionError = errors.m_dAngleError = errors.m_dDistanceError =
        errors.m_dAzimuthError = 1.0;
    errors.ResetErrors();
    EXPECT_TRUE(errors.m_bAzimuthsEnabled);
    EXPECT_DOUBLE_EQ(errors.m_dDirectionError, 10.0);
    EXPECT_DOUBLE_EQ(errors.m_dAngleError, 15.0);
    EXPECT_DOUBLE_EQ(errors.m_dDistanceError, 0.01);
    EXPECT_DOUBLE_EQ(errors.m_dAzimuthError, 30.0);
}

// Load from a new store differs from ResetErrors: the flag takes the DU Enabled default 0, and the
// angle error comes from Err PNP Ang as 10.0, not 15.
TEST(StandardErrors, LoadFromANewStoreTakesTheStoreDefaults) {
    CMemoryProfile store;
    CStandardErrors errors;
    errors.m_bAzimuthsEnabled = true;
    errors.Load(store);
    EXPECT_FALSE(errors.m_bAzimuthsEnabled);
    EXPECT_DOUBLE_EQ(errors.m_dDirectionError, 10.0);
    EXPECT_DOUBLE_EQ(errors.m_dAngleError, 10.0);
    EXPECT_DOUBLE_EQ(errors.m_dDistanceError, 0.01);
    EXPECT_DOUBLE_EQ(errors.m_dAzimuthError, 10.0);
}

// Save writes exactly five values, the flag as 1 and each error in thousandths, so 7.25 becomes
// 7250, and loading them back gives an equal object.
TEST(StandardErrors, SaveWritesTheFiveValuesThatLoadReads) {
    CStandardErrors errors;
    errors.m_bAzimuthsEnabled = true;
    errors.m_dDirectionError = 5.5;
    errors.m_dAngleError = 7.25;
    errors.m_dDistanceError = 0.005;
    errors.m_dAzimuthError = 20.0;
    CMemoryProfile store;
    errors.Save(store);

    EXPECT_EQ(store.Values().size(), 5u);
    EXPECT_EQ(store.ReadInt("DU Enabled"), 1);
    EXPECT_EQ(store.ReadInt("Err Direct"), 5500);
    EXPECT_EQ(store.ReadInt("Err PNP Ang"), 7250);
    EXPECT_EQ(store.ReadInt("Err PNS Dist"), 5);
    EXPECT_EQ(store.ReadInt("Err PNS DU"), 20000);

    CStandardErrors loaded;
    loaded.Load(store);
    EXPECT_EQ(loaded, errors);
}

// Levels in percent are stored times 1000, so 93.25 gives 93250 and 0.1 gives 100.
TEST(TestLevels, RoundTripInThousandthsOfAPercent) {
    CMemoryProfile store;
    CObjectSettings settings;
    settings.m_dSignificance = 0.1;
    settings.m_dTestPower = 93.25;
    settings.m_dEllipseConfidence = 99.9;
    SaveTestLevels(store, settings);
    EXPECT_EQ(store.GetInt("Test Significance"), 100);
    EXPECT_EQ(store.GetInt("Test Power"), 93250);
    EXPECT_EQ(store.GetInt("Ellipse Confidence"), 99900);
    CObjectSettings loaded;
    LoadTestLevels(store, loaded);
    EXPECT_EQ(loaded, settings);
}

// Stored 0, 100000 and −5 are refused as levels, so every field ends at the default, even the
// significance set to 1.0 beforehand.
TEST(TestLevels, StoredValueThatIsNotALevelKeepsTheDefault) {
    CMemoryProfile store;
    store.WriteInt("Test Significance", 0);
    store.WriteInt("Test Power", 100000);
    store.WriteInt("Ellipse Confidence", -5);
    CObjectSettings loaded;
    loaded.m_dSignificance = 1.0;
    LoadTestLevels(store, loaded);
    EXPECT_EQ(loaded, CObjectSettings());
}

// Levels of 0 and 100 percent are not written at all, while 50 is stored as 50000.
TEST(TestLevels, ALevelOutOfRangeIsNeverSaved) {
    CMemoryProfile store;
    CObjectSettings settings;
    settings.m_dSignificance = 0.0;
    settings.m_dTestPower = 100.0;
    settings.m_dEllipseConfidence = 50.0;
    SaveTestLevels(store, settings);
    EXPECT_FALSE(store.ReadInt("Test Significance"));
    EXPECT_FALSE(store.ReadInt("Test Power"));
    EXPECT_EQ(store.ReadInt("Ellipse Confidence"), 50000);
}

// The code is zero-padded to Code Length characters, with the minus sign taking one place, so −7
// at length 4 gives -007. A longer code is never cut, and a zero or negative length means no
// padding.
TEST(CodeText, PadsToTheCodeLength) {
    const struct {
        int m_nLength;
        long long m_nCode;
        const char* m_pszText;
    } cases[] = {
        {4, 7, "0007"},   {2, 123, "123"}, {4, 0, "0000"}, {4, 1234, "1234"},
        {6, 42, "000042"}, {4, -7, "-007"}, {2, -7, "-7"},  {0, 7, "7"},
        {-3, 7, "7"},      {1, 0, "0"},
    };
    for (const auto& c : cases) {
        CMemoryProfile store;
        store.WriteInt("Code Length", c.m_nLength);
        EXPECT_EQ(GetCodeText(store, c.m_nCode), c.m_pszText)
            << "length " << c.m_nLength << ", code " << c.m_nCode;
    }
}

// With no stored length the default 4 applies, and the smallest long long prints in full, so its
// magnitude must not overflow.
TEST(CodeText, NewStorePadsToFourDigits) {
    CMemoryProfile store;
    EXPECT_EQ(GetCodeText(store, 7), "0007");
    EXPECT_EQ(GetCodeText(store, -9223372036854775807LL - 1), "-9223372036854775808");
}

// A huge stored length is bounded, giving 64 characters that end in the code's digit.
TEST(CodeText, AbsurdLengthIsBounded) {
    CMemoryProfile store;
    store.WriteInt("Code Length", 2000000000);
    std::string text = GetCodeText(store, 7);
    EXPECT_EQ(text.size(), 64u);
    EXPECT_EQ(text.back(), '7');
}

}  // namespace
