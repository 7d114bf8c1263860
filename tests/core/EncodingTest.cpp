// Windows-1251 <-> UTF-8, checked against the C library's converter as an independent table.

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

#include "core/text/Encoding.h"

namespace {

// The C library's view of one Windows-1251 byte, or "" when it has none.
std::string IconvCp1251ToUtf8(char byte) {
    // A converter is opened and closed for each byte, so no shift state carries over between
    // calls.
    iconv_t converter = iconv_open("UTF-8", "CP1251");
    // A distinct marker string, so a missing converter makes every comparison fail visibly instead
    // of passing as "".
    if (converter == reinterpret_cast<iconv_t>(-1)) return "<no converter>";
    char in[1] = {byte};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    const size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    // A byte the converter cannot map gives "", which the test then expects from Cp1251ToUtf8 as
    // well.
    if (result == static_cast<size_t>(-1)) return "";
    return std::string(out, outPtr);
}

TEST(Encoding, EveryByteAgreesWithTheCLibrary) {
    for (int byte = 1; byte < 256; ++byte) {
        // 0x98 is left out here and pinned by its own test below.
        if (byte == 0x98) continue;
        const std::string single(1, static_cast<char>(byte));
        EXPECT_EQ(Cp1251ToUtf8(single), IconvCp1251ToUtf8(static_cast<char>(byte))) << std::hex << byte;
    }
}

// All 255 non-NUL bytes in one string, then each alone: every conversion must be valid UTF-8,
// fully representable, and reversible.
TEST(Encoding, EveryByteRoundTrips) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
    const std::string utf8 = Cp1251ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_TRUE(IsCp1251Representable(utf8));
    EXPECT_EQ(Utf8ToCp1251(utf8), all);
    for (char byte : all) {
        const std::string single(1, byte);
        EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(single)), single) << std::hex << (byte & 0xFF);
    }
}

// 0x98 has no character in the code page; it must neither turn into "?" nor meet another byte.
TEST(Encoding, ByteWithoutCharacterKeepsItsIdentity) {
    // 0x98 becomes the two-byte form of code point U+0098, which maps back to 0x98, so it cannot
    // collide with a real character. The replacement character U+FFFD has no byte and comes back
    // as "?".
    EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xC2\x98");
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8("A\x98")), "A\x98");
    EXPECT_NE(Cp1251ToUtf8("A\x98"), Cp1251ToUtf8("A?"));
    EXPECT_FALSE(IsCp1251Representable("\xEF\xBF\xBD"));
    EXPECT_EQ(Utf8ToCp1251("\xEF\xBF\xBD"), "?");
}

TEST(Encoding, KnownCharacters) {
    const struct {
        const char* m_szCp1251;
        const char* m_szUtf8;
    } cases[] = {
        {"Point 12", "Point 12"},
        {"\xA8\xB8", "Ёё"},
        {"\xC0\xDF\xE0\xFF", "АЯая"},
        {"\xCF\xF3\xED\xEA\xF2", "Пункт"},
        {"\x88\xB9\x96\x97", "€№–—"},
        {"\xA5\xB4\xAA\xBA\xAF\xBF\xB2\xB3", "ҐґЄєЇїІі"},
        {"\xA0\xB0\xB1", "\xC2\xA0°±"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1251ToUtf8(c.m_szCp1251), c.m_szUtf8);
        EXPECT_EQ(Utf8ToCp1251(c.m_szUtf8), c.m_szCp1251);
    }
}

// An embedded NUL neither ends the conversion nor changes.
TEST(Encoding, NulBytesPassThrough) {
    const std::string withNul("a\0b", 3);
    EXPECT_EQ(Cp1251ToUtf8(withNul), withNul);
    EXPECT_EQ(Utf8ToCp1251(withNul), withNul);
}

// Each byte of a malformed sequence becomes its own "?", so an overlong pair gives two and a
// surrogate gives three. A truncated lead byte loses only itself, and the following Ж still
// converts.
TEST(Encoding, UnrepresentableAndMalformedBecomeQuestionMarks) {
    const struct {
        const char* m_szUtf8;
        const char* m_szCp1251;
        bool m_bValid;
    } cases[] = {
        {"a中b", "a?b", true},
        {"😀", "?", true},
        {"é", "?", true},                 // Latin-1 letters are not in the code page
        {"\xFF", "?", false},
        {"\xD0", "?", false},             // truncated two-byte sequence
        {"\xD0Ж", "?\xC6", false},
        {"\xC0\xAF", "??", false},        // overlong '/'
        {"\xED\xA0\x80", "???", false},   // surrogate
        {"\xF4\x90\x80\x80", "????", false},  // beyond U+10FFFF
        {"\xE2\x82\xAC", "\x88", true},   // the euro sign
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_szUtf8);
        EXPECT_EQ(Utf8ToCp1251(c.m_szUtf8), c.m_szCp1251);
        EXPECT_EQ(IsValidUtf8(c.m_szUtf8), c.m_bValid);
        // A string counts as representable exactly when it is valid and its expected conversion
        // needed no "?".
        const bool representable = c.m_bValid && std::string(c.m_szCp1251).find('?') == std::string::npos;
        EXPECT_EQ(IsCp1251Representable(c.m_szUtf8), representable);
    }
}

}  // namespace
