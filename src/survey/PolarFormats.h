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

// The quantities of a reading, as bits of a set (the letters of the format names).
namespace polar_quantity {
inline constexpr uint32_t kV = 1u << 0;
inline constexpr uint32_t kL = 1u << 1;
inline constexpr uint32_t kD = 1u << 2;
inline constexpr uint32_t kS = 1u << 3;
inline constexpr uint32_t kR = 1u << 4;
inline constexpr uint32_t kB = 1u << 5;
inline constexpr uint32_t kDH = 1u << 6;
inline constexpr uint32_t kA = 1u << 7;
inline constexpr uint32_t kX = 1u << 8;
inline constexpr uint32_t kY = 1u << 9;
inline constexpr uint32_t kH = 1u << 10;
}  // namespace polar_quantity

// A rod height V at or below this is none: the formats that locate the point take its height
// from V only above it.
inline constexpr double kSmallestRodHeight = 1e-06;

// The quantities that ComputeReading writes over in a reading of this format code (codes 2, 3
// and 7 as 0, 1 and 6; none for a code that computes nothing): what is typed into them does
// not stay. H counts where the format derives it for this rod height.
uint32_t PolarComputedQuantities(uint32_t code, double rodHeight);
