#pragma once
// A point's code text as the two cells of a point-code column show it: the code, then its
// notes after the first blank.

#include <string>

inline std::string CodeOf(const std::string& text) { return text.substr(0, text.find(' ')); }
inline std::string NotesOf(const std::string& text) {
    const size_t blank = text.find(' ');
    return blank == std::string::npos ? std::string() : text.substr(blank + 1);
}
inline std::string JoinCode(const std::string& code, const std::string& notes) {
    return notes.empty() ? code : code + " " + notes;
}
