/*
 * Compares a produced text with a golden file under the test data folder. An exact whole-text
 * match passes. Otherwise both texts are split into lines and the failure names the first line
 * that differs, or says that only line ends differ. Files are read in binary, so carriage returns
 * take part in the comparison.
 */
#include "support/GoldenText.h"

#include <fstream>
#include <sstream>

#include "support/TestData.h"

// getline drops each '\n' but keeps any '\r', and a final newline adds no empty line: "a\nb\n" and
// "a\nb" both give two lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream stream(text);
    while (std::getline(stream, line)) lines.push_back(line);
    return lines;
}

std::string ReadTextFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

::testing::AssertionResult MatchesGoldenFile(const std::string& actual, const std::string& relativePath,
                                             const std::string& label) {
    const std::string path = TestDataPath(relativePath);
    std::ifstream probe(path, std::ios::binary);
    // The probe tells a missing file apart from an empty one, since ReadTextFile returns an empty
    // string for both.
    if (!probe) return ::testing::AssertionFailure() << "missing expected file " << path;
    const std::string expected = ReadTextFile(path);
    if (expected == actual) return ::testing::AssertionSuccess();
    const std::vector<std::string> want = SplitLines(expected);
    const std::vector<std::string> got = SplitLines(actual);
    for (size_t i = 0; i < want.size() || i < got.size(); ++i) {
        const std::string* w = i < want.size() ? &want[i] : nullptr;
        const std::string* g = i < got.size() ? &got[i] : nullptr;
        if (w != nullptr && g != nullptr && *w == *g) continue;
        return ::testing::AssertionFailure()
               << label << ": first difference at line " << (i + 1) << "\n  expected: "
               << (w != nullptr ? "[" + *w + "]" : "(end of file)") << "\n  actual:   "
               << (g != nullptr ? "[" + *g + "]" : "(end of text)") << "\n(" << want.size()
               << " lines expected, " << got.size() << " written)";
    }
    // Reached when every line matches but the raw texts differ, for example when only one of them
    // ends with a newline.
    return ::testing::AssertionFailure() << label << ": the texts differ only in their line ends";
}
