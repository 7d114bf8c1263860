/*
 * Gives each document test its own folder in the system temp directory, named from the suite and
 * test name, and empties it before and after the test. Fixtures derived from it build paths with
 * PathOf, write raw project text in Windows-1251 or a whole project, and hand m_Profile and
 * m_Prompt to the document so its settings and messages can be inspected.
 */
#pragma once
// Helpers of the document tests: a private folder per test and small projects written to it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/text/Encoding.h"
#include "io/ProjectFile.h"
#include "model/settings/Profile.h"
#include "model/SurveyObject.h"
#include "support/RecordingPrompt.h"

class DocumentFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_Dir = std::filesystem::temp_directory_path() /
                (std::string("tav_document_") + info->test_suite_name() + "_" + info->name());
        // Clears whatever an earlier run of the same test left there.
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_Dir); }

    std::string PathOf(const std::string& name) const { return (m_Dir / name).string(); }
    // Writes UTF-8 text as the Windows-1251 bytes of a project file.
    std::string WriteFile(const std::string& name, const std::string& utf8) const {
        std::string path = PathOf(name);
        std::ofstream(path, std::ios::binary) << Utf8ToCp1251(utf8);
        return path;
    }
    std::string WriteProject(const std::string& name, const CSurveyObject& object) const {
        std::string path = PathOf(name);
        // EXPECT rather than ASSERT because gtest's ASSERT cannot be used in a function that
        // returns a value. A failed write is reported and the path is still returned.
        EXPECT_TRUE(WriteProjectFile(object, path, nullptr));
        return path;
    }

    std::filesystem::path m_Dir;
    CMemoryProfile m_Profile;
    CRecordingPrompt m_Prompt;
};

inline std::unique_ptr<CControlPoint> MakePoint(const std::string& name, double x, double y,
                                                uint32_t flags = point_flags::kInitial) {
    auto point = std::make_unique<CControlPoint>(name);
    point->m_dX = x;
    point->m_dY = y;
    point->m_nFlags = flags;
    return point;
}
