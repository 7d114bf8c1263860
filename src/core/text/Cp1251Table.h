#pragma once
// The Windows-1251 code page, one character at a time.

namespace cp1251 {

// The character of a Windows-1251 byte; 0x98, which has none, gives the control U+0098.
char32_t ToCodePoint(unsigned char byte);
// The Windows-1251 byte of a character, or -1 when the code page has none.
int FromCodePoint(char32_t codePoint);

}  // namespace cp1251
