#pragma once
// Running the built tav-cli as a user does, with a private settings store and folder per test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

struct CRun {
    int m_nExit = -1;
    std::string m_strOut;
    std::string m_strErr;
};

std::string ReadText(const std::filesystem::path& path);
void WriteText(const std::filesystem::path& path, const std::string& bytes);
// Runs tav-cli with the given settings store; stderr goes to err, by default a file beside the
// store.
CRun RunCli(const std::vector<std::string>& args, const std::filesystem::path& settings,
            std::filesystem::path err = {});

class CliTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    CRun Run(const std::vector<std::string>& args) { return RunCli(args, m_Settings); }

    std::filesystem::path m_Dir;
    std::filesystem::path m_Settings;
};
