/*
 * Checks that the INI-backed profile answers unset keys with built-in defaults through GetInt
 * while ReadInt reports them as absent, and that values written and flushed come back, non-ASCII
 * text included, after the file is opened again.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/settings/Profile.h"
#include "platform/IniProfile.h"

namespace {
std::filesystem::path TempIni(const char* name) {
    auto path = std::filesystem::temp_directory_path() / name;
    // Removing any file left by an earlier run makes each test start from an empty store.
    std::filesystem::remove(path);
    return path;
}
}  // namespace

TEST(IniProfile, EmptyStoreGivesTheDefaults) {
    CIniProfile profile(TempIni("tav_profile_empty.ini").string());
    EXPECT_EQ(profile.GetInt("Code Length"), 4);
    EXPECT_EQ(profile.GetInt("Split V"), 260);
    EXPECT_FALSE(profile.ReadInt("Err Mx").has_value());
}

TEST(IniProfile, ValuesSurviveReopeningUnderTheProgramSection) {
    auto path = TempIni("tav_profile_values.ini");
    {
        CIniProfile profile(path.string());
        profile.WriteInt("Err PNS Dist", 14);
        profile.WriteString("Last File", "/home/u/Объект.tvb");
        ASSERT_TRUE(profile.Flush());
    }
    CIniProfile reopened(path.string());
    EXPECT_EQ(reopened.GetInt("Err PNS Dist"), 14);
    EXPECT_EQ(reopened.GetString("Last File"), "/home/u/Объект.tvb");
    EXPECT_NEAR(LoadStandardError(reopened, kStdErrStationDistance), 0.014, 1e-12);

    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // The raw file text must hold the program's section header in its escaped form.
    EXPECT_NE(text.str().find("[TAV%205.0]"), std::string::npos) << text.str();
}
