/*
 * Converts between UTF-8 and Windows-1251 one character at a time through the code-page table, and
 * checks UTF-8 text. Each scan advances by the length utf8::Decode reports. A length of 0 marks a
 * malformed byte, which is handled on its own.
 */
#include "core/text/Encoding.h"

#include "core/text/Cp1251Table.h"
#include "core/text/Utf8.h"

std::string Cp1251ToUtf8(std::string_view cp1251) {
    std::string out;
    // Only a hint: two bytes suffice for Cyrillic, and the string grows if other characters need
    // more.
    out.reserve(cp1251.size() * 2);
    for (char byte : cp1251) utf8::Append(out, cp1251::ToCodePoint(static_cast<unsigned char>(byte)));
    return out;
}

std::string Utf8ToCp1251(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t codePoint;
        const size_t length = utf8::Decode(text, pos, codePoint);
        // Skipping one byte lets decoding resume at the next possible start.
        if (length == 0) {
            out.push_back('?');
            ++pos;
            continue;
        }
        const int byte = cp1251::FromCodePoint(codePoint);
        out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
        pos += length;
    }
    return out;
}

bool IsCp1251Representable(std::string_view text) { return FirstNonCp1251Character(text).empty(); }

std::string FirstNonCp1251Character(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        char32_t codePoint;
        const size_t length = utf8::Decode(text, pos, codePoint);
        // A malformed byte is reported alone, since it has no character length.
        if (length == 0) return std::string(text.substr(pos, 1));
        if (cp1251::FromCodePoint(codePoint) < 0) return std::string(text.substr(pos, length));
        pos += length;
    }
    return {};
}

bool IsValidUtf8(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        char32_t codePoint;
        const size_t length = utf8::Decode(text, pos, codePoint);
        if (length == 0) return false;
        pos += length;
    }
    return true;
}
