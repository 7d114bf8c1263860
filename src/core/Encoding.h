#pragma once
// Windows-1251 <-> UTF-8. Inside the program every text is UTF-8; project files, task files
// and the point-code file are Windows-1251 on disk.

#include <string>
#include <string_view>

// Every byte has a meaning in Windows-1251 except 0x98, which becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view cp1251);
// Characters that Windows-1251 cannot hold, and malformed UTF-8 bytes, become '?'.
std::string Utf8ToCp1251(std::string_view utf8);
// True when every character of the UTF-8 text has a Windows-1251 form.
bool IsCp1251Representable(std::string_view utf8);
// True when the bytes form valid UTF-8.
bool IsValidUtf8(std::string_view text);
