/*
 * Replaces each control or non-character code point with a blank and keeps malformed bytes, so
 * every export treats them alike.
 */
#include "core/text/PrintableText.h"

#include "core/text/Utf8.h"

bool IsUnprintableCharacter(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) || codePoint == 0xFFFE ||
           codePoint == 0xFFFF;
}

std::string PrintableText(std::string_view utf8) {
    return utf8::MapCodePoints(utf8, [](char32_t c) { return IsUnprintableCharacter(c) ? U' ' : c; });
}
