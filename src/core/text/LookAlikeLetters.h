#pragma once
// Cyrillic letters that look like Latin ones (А/A, В/B, Е/E, К/K, М/M, Н/H, О/O, Р/P, С/C, Т/T,
// Х/X, У/Y and their small forms). A name typed on the wrong keyboard layout reads the same as
// the name meant but is another key; folding both sides finds the name meant.

#include <string>
#include <string_view>

// The UTF-8 text with every Cyrillic look-alike letter replaced by its Latin letter of the same
// case; every other character (a malformed byte too) is kept.
std::string FoldLookAlikes(std::string_view utf8);
