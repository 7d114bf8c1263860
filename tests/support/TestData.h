#pragma once
// Paths of the test fixtures, found through the build's definition (never the working folder).

#include <string>

inline std::string TestDataPath(const std::string& relative) {
    return std::string(TAV_TEST_DATA_DIR) + "/" + relative;
}
