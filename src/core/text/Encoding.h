#pragma once
// Windows-1251 <-> UTF-8. Inside the program every text is UTF-8; project files, task files
// and the point-code file are Windows-1251 on disk.

#include <string>
#include <string_view>

// Writers refuse a text the code page cannot hold rather than write "?" for it: the text, then
// the character it lacks.
inline constexpr const char* kNotCp1251 = "Текст «%s» нельзя сохранить: в кодировке Windows-1251 нет символа «%s».";

// Every byte has a character; 0x98, unassigned in the code page, becomes U+0098 and back.
std::string Cp1251ToUtf8(std::string_view cp1251);
// Characters that Windows-1251 cannot hold, and malformed UTF-8 bytes, become '?'.
std::string Utf8ToCp1251(std::string_view utf8);
// True when every character of the UTF-8 text has a Windows-1251 form.
bool IsCp1251Representable(std::string_view utf8);
// The first character (its UTF-8 bytes, or the malformed byte) without a Windows-1251 form;
// empty when there is none.
std::string FirstNonCp1251Character(std::string_view utf8);
// True when the bytes form valid UTF-8.
bool IsValidUtf8(std::string_view text);
