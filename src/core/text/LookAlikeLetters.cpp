#include "core/text/LookAlikeLetters.h"

#include "core/text/Utf8.h"

namespace {

struct CLookAlike {
    char32_t m_cCyrillic;
    char m_cLatin;
};

// The small forms pair as the capitals do, although only some of them look alike: a name typed
// on the other layout differs in every letter of the pair.
constexpr CLookAlike kLookAlikes[] = {
    {U'А', 'A'}, {U'В', 'B'}, {U'Е', 'E'}, {U'К', 'K'}, {U'М', 'M'}, {U'Н', 'H'}, {U'О', 'O'},
    {U'Р', 'P'}, {U'С', 'C'}, {U'Т', 'T'}, {U'Х', 'X'}, {U'У', 'Y'}, {U'а', 'a'}, {U'в', 'b'},
    {U'е', 'e'}, {U'к', 'k'}, {U'м', 'm'}, {U'н', 'h'}, {U'о', 'o'}, {U'р', 'p'}, {U'с', 'c'},
    {U'т', 't'}, {U'х', 'x'}, {U'у', 'y'},
};

char32_t LatinOf(char32_t c) {
    for (const CLookAlike& pair : kLookAlikes)
        if (pair.m_cCyrillic == c) return static_cast<char32_t>(pair.m_cLatin);
    return c;
}

}  // namespace

std::string FoldLookAlikes(std::string_view text) { return utf8::MapCodePoints(text, LatinOf); }
