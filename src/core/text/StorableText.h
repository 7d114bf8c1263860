#pragma once
// Free text that the project file can carry as it is: every character in Windows-1251, and
// none of the characters the file uses to delimit its fields or lines (a double quote, a
// backquote, a line break, NUL), which would come back as other characters. Typed text that
// fails is refused at once, rather than refused at saving or changed on the way to the file.

#include <string>
#include <string_view>

inline constexpr const char* kUnstorableText =
    "Текст не может содержать двойную кавычку, обратный апостроф или перевод строки.";

inline constexpr const char* kUnstorableLine = "Текст не может содержать перевод строки.";

// Why the text cannot be stored as a field as it is (kUnstorableText, or kNotCp1251 with the
// character the code page lacks), or "" when it can. An empty text can.
std::string StorableTextRefusal(std::string_view text);
// The same for a text stored as a line of its own (the object's name), which may hold quotes:
// kUnstorableLine for a line break or NUL, kNotCp1251, or "".
std::string StorableLineRefusal(std::string_view text);
