#pragma once
// The record formats the readings of a polar station are entered in, by name in the order the
// format box lists them; the code kept in a reading differs from the position in the list.

#include <cstdint>
#include <vector>

struct CPolarFormatChoice {
    uint32_t m_nCode;
    const char* m_pszName;
};

// "V L R B K" … "X Y H V K", thirteen formats.
const std::vector<CPolarFormatChoice>& PolarFormatChoices();
// The list position of a code; codes 2, 3 and 7 (computed as 0, 1 and 6) show those formats;
// -1 for a code the list does not hold (100: no format chosen yet).
int PolarFormatPosition(uint32_t code);
