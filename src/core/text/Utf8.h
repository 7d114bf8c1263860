#pragma once
// Code-point level helpers shared by the text functions of the core: one UTF-8 character at a
// time, with a malformed byte taken as a character of its own.

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// Decodes the character starting at text[pos]. Returns its length in bytes and sets codePoint;
// returns 0 for a malformed byte (bad lead, truncated, overlong, surrogate, beyond U+10FFFF).
size_t Decode(std::string_view text, size_t pos, char32_t& codePoint);

// Length in bytes of the character at text[pos]; a malformed byte counts as one.
inline size_t StepLength(std::string_view text, size_t pos) {
    char32_t codePoint;
    size_t length = Decode(text, pos, codePoint);
    return length == 0 ? 1 : length;
}

// Appends the UTF-8 form of a code point (surrogates and values beyond U+10FFFF give U+FFFD).
void Append(std::string& out, char32_t codePoint);

// The text with every character replaced by map(codePoint); a malformed byte is kept as it is.
template <class F>
std::string MapCodePoints(std::string_view text, F map) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t codePoint;
        const size_t length = Decode(text, pos, codePoint);
        if (length == 0) {
            out.push_back(text[pos++]);
            continue;
        }
        Append(out, map(codePoint));
        pos += length;
    }
    return out;
}

}  // namespace utf8
