/*
 * Trims trailing spaces, splits the name into a prefix and its trailing digits, and counts the
 * digits on as a decimal string.
 */
#include "tables/NewRowNames.h"

#include <algorithm>

namespace {
// The decimal digits plus one, without leading zeros, at any length (no integer to overflow).
std::string Increment(std::string_view digits) {
    const size_t nonZero = digits.find_first_not_of('0');
    // Digits that are all zeros, or no digits at all, count from "0": "A" gives "A1", "P00" gives
    // "P1".
    std::string number(nonZero == std::string_view::npos ? std::string_view("0") : digits.substr(nonZero));
    for (size_t i = number.size(); i-- > 0;) {
        if (number[i] != '9') {
            ++number[i];
            return number;
        }
        number[i] = '0';
    }
    // Every digit was a 9 and became 0, so a leading 1 carries: "99" gives "100".
    return "1" + number;
}
}  // namespace

std::string NextPointName(std::string_view above, bool first) {
    if (first) return "1";
    const size_t end = above.find_last_not_of(' ');
    above = end == std::string_view::npos ? std::string_view() : above.substr(0, end + 1);
    const auto digitsStart = std::find_if_not(above.rbegin(), above.rend(), [](char c) { return c >= '0' && c <= '9'; });
    const size_t prefixLength = static_cast<size_t>(above.rend() - digitsStart);
    return std::string(above.substr(0, prefixLength)) + Increment(above.substr(prefixLength));
}
