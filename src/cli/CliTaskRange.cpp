/*
 * Parses "A" or "A-B" into a range of positive task numbers.
 */
#include "cli/CliTaskRange.h"

#include <charconv>

namespace {
std::optional<int32_t> ParseId(std::string_view text) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole piece must be a number of at least 1: "0", "3x" and an empty piece all fail.
    if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}
}  // namespace

std::optional<CTaskRange> ParseTaskRange(const std::string& text) {
    const size_t dash = text.find('-');
    const std::string_view whole(text);
    auto first = ParseId(whole.substr(0, dash));
    // "-3" and "3-" fail on their empty piece, and "5-2" fails because B is less than A.
    auto last = dash == std::string::npos ? first : ParseId(whole.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    return CTaskRange{*first, *last};
}
