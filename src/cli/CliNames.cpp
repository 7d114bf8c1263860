/*
 * Splits a comma-separated list of names into its non-empty pieces.
 */
#include "cli/CliNames.h"

std::vector<std::string> SplitNameList(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        // Empty pieces are skipped: "A,,B," gives A and B, and an empty text gives none.
        if (comma > start) names.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}
