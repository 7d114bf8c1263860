/*
 * Folds point names to a case-free form, trims them, tests them for the project file and hashes
 * them for the name table's bucket order. FoldCase and CompareNoCase apply FoldCodePoint one code
 * point at a time and keep malformed bytes as they are. NameHash instead turns each character into
 * its Windows-1251 byte before mixing it in. IsStableName and StableNameForm share the
 * control-character test, and StableNameForm's result passes IsStableName's quote, control and
 * blank checks.
 */
#include "core/text/NameText.h"

#include "core/text/Cp1251Table.h"
#include "core/text/Utf8.h"

namespace {

// The small letter of a capital that Windows-1251 holds; every other character is itself.
char32_t FoldCodePoint(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    // Cyrillic capitals А..Я sit 0x20 below their small letters: А U+0410 gives а U+0430.
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;               // А..Я
    // Ё U+0401 gives ё U+0451; U+040D is left as it is.
    if (c >= 0x0401 && c <= 0x040F && c != 0x040D) return c + 0x50;  // Ё Ђ Ѓ Є … Ў Џ
    if (c == 0x0490) return 0x0491;                                 // Ґ
    return c;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    // An empty or all-blank text gives an empty view, so the substr below never sees npos.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string FoldCase(std::string_view text) { return utf8::MapCodePoints(text, FoldCodePoint); }

namespace {
bool IsControlCharacter(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }
}  // namespace

bool HasControlCharacter(std::string_view text) {
    for (char c : text)
        if (IsControlCharacter(c)) return true;
    return false;
}

bool IsStableName(std::string_view name) {
    // The trimmed size equals the full size only when no space or tab sits at either end.
    return IsWritableName(name) && !HasControlCharacter(name) && TrimBlanks(name).size() == name.size();
}

std::string StableNameForm(std::string_view name) {
    std::string form(name);
    for (char& c : form) {
        // Control characters become blanks before trimming, so one at an end is dropped as well.
        if (c == '"' || c == '`') c = '\'';
        else if (IsControlCharacter(c)) c = ' ';
    }
    form = std::string(TrimBlanks(form));
    return form.empty() ? std::string("_") : form;
}

int CompareNoCase(std::string_view a, std::string_view b) {
    // Byte-equal texts return before the two folding copies are made.
    if (a == b) return 0;
    const std::string foldedA = FoldCase(a);
    const std::string foldedB = FoldCase(b);
    const int result = foldedA.compare(foldedB);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

uint32_t NameHash(std::string_view text) {
    uint32_t hash = 0;
    for (size_t pos = 0; pos < text.size();) {
        char32_t codePoint;
        const size_t length = utf8::Decode(text, pos, codePoint);
        int byte = '?';
        // A malformed byte is stepped over alone and hashes as '?', like a character Windows-1251
        // lacks.
        if (length == 0) {
            ++pos;
        } else {
            byte = cp1251::FromCodePoint(codePoint);
            if (byte < 0) byte = '?';
            pos += length;
        }
        // The bytes enter as signed char values: Cyrillic letters add negative amounts.
        const auto value = static_cast<int32_t>(static_cast<signed char>(static_cast<unsigned char>(byte)));
        // The hash wraps modulo 2^32. Example: "AB" gives 33*65+66 = 2211, and bucket 2211 % 17 =
        // 1.
        hash = 33u * hash + static_cast<uint32_t>(value);
    }
    return hash;
}
