/*
 * Reads numbers from dialog text as all or nothing. Blanks at both ends are trimmed and one plus
 * sign is dropped, and then from_chars must consume every remaining character.
 */
#include "frame/NumberInput.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

std::string_view Trim(std::string_view text) {
    // Only spaces and tabs count as blanks.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes no "+"; a second sign after it would still be refused by from_chars.
std::string_view DropPlus(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<double> ReadWholeNumber(std::string_view text) {
    std::string digits(DropPlus(Trim(text)));
    // A Russian keyboard gives a decimal comma.
    for (char& c : digits)
        if (c == ',') c = '.';
    // A '+' still in front means the text began with two, as in "++5", and it is refused.
    if (digits.empty() || digits.front() == '+') return std::nullopt;
    double value = 0.0;
    const char* end = digits.data() + digits.size();
    auto [stop, error] = std::from_chars(digits.data(), end, value, std::chars_format::general);
    // Leftover text fails the end check, and "inf" and "nan" parse but fail isfinite. " +1,5e3 "
    // reads as 1500, while "1,2,3" becomes "1.2.3" and stops at the second point.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> ReadWholeInteger(std::string_view text) {
    const std::string_view digits = DropPlus(Trim(text));
    if (digits.empty() || digits.front() == '+') return std::nullopt;
    int value = 0;
    const char* end = digits.data() + digits.size();
    // A value beyond the range of int gives result_out_of_range and so nullopt.
    auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}
