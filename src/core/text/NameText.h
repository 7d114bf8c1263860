#pragma once
// Point names: trimming, case-insensitive comparison (Latin and Cyrillic, Ё/ё included) and
// the name hash whose bucket order some walks of the program reproduce.

#include <cstdint>
#include <string>
#include <string_view>

// Blanks (spaces and tabs) removed at both ends.
std::string_view TrimBlanks(std::string_view text);
// Lower-case form of a UTF-8 text: A-Z, А-Я, Ё and the other Windows-1251 capitals folded.
std::string FoldCase(std::string_view utf8);
// Case-insensitive comparison: <0, 0, >0 like strcmp over the folded forms.
int CompareNoCase(std::string_view a, std::string_view b);
inline bool EqualsNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b) == 0; }

// True for a text the project file carries as it is: no double quote, backquote, line break
// or NUL.
inline bool IsWritableName(std::string_view name) {
    return name.find_first_of(std::string_view("\"`\r\n\0", 5)) == std::string_view::npos;
}
// A control character (C0 or DEL): a tab, a line break, an escape, ...
bool HasControlCharacter(std::string_view text);
// True for a name every record keeps as it is, read from a file or typed: writable, without
// control characters, without blanks at its ends. Null names ("", "#") are stable.
bool IsStableName(std::string_view name);
// The stable name nearest to a name: a double quote or a backquote becomes an apostrophe (as
// the file gives it back), a control character a blank, then blanks at the ends are dropped.
// A name of nothing but blanks becomes "_", so that a point never loses its name.
std::string StableNameForm(std::string_view name);

// True for a name that can never be a key: empty or "#".
inline bool IsNullName(std::string_view name) { return name.empty() || name == "#"; }

// h = 33 h + c over the name's Windows-1251 bytes taken as signed values, unsigned 32-bit.
uint32_t NameHash(std::string_view utf8);
inline constexpr uint32_t kNameHashBuckets = 17;
inline uint32_t NameBucket(std::string_view utf8) { return NameHash(utf8) % kNameHashBuckets; }
