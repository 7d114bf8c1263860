#pragma once
// Golden files of statements: a whole-text comparison with an expected file under the test
// data folder that fails on any difference, length included, and names the first differing
// line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

std::vector<std::string> SplitLines(const std::string& text);
std::string ReadTextFile(const std::string& path);

// actual against TestDataPath(relativePath); label names the case in the failure message.
::testing::AssertionResult MatchesGoldenFile(const std::string& actual, const std::string& relativePath,
                                             const std::string& label);
