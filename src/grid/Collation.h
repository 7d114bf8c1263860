#pragma once
// The order in which the tables sort texts: the Russian collation (Cyrillic before Latin,
// Ё with Е, case ignored, runs of digits by their number: P2 before P10), made total by breaking its ties first by case and accents and last
// by the bytes, so that two different texts never compare equal and a sort is reproducible.

#include <string>
#include <string_view>

// <0, 0 or >0 like strcmp; 0 only for byte-identical texts.
int CompareForSort(std::string_view a, std::string_view b);

// The primary collation key of a text: comparing two keys bytewise (std::string's <) gives
// the sign of the collation without case and accents. Texts with equal keys are ordered by
// CompareForSort. Building the key once per row is what makes sorting 100,000 rows cheap.
std::string MakeSortKey(std::string_view text);
