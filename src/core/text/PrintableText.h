#pragma once
// Texts put on a page or in a drawing file (the scheme's names and title in PDF, SVG and DXF):
// a control character has no visible form there, and XML cannot carry most of them even
// escaped, so each becomes a blank. Every export replaces the same characters the same way.

#include <string>
#include <string_view>

// True for a character a page cannot show: the C0 controls (tab and line breaks included), DEL,
// the C1 controls and the non-characters U+FFFE and U+FFFF.
bool IsUnprintableCharacter(char32_t codePoint);

// The text with every such character replaced by a blank; every other character, and a
// malformed byte, is kept as it is.
std::string PrintableText(std::string_view utf8);
