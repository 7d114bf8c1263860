/*
 * Maps the polar reading format codes to the names and order of the format box, turns a stored
 * code into its list position, and tells which quantities the computation of a format writes over.
 * PolarFormatPosition reads its list from PolarFormatChoices. PolarComputedQuantities follows the
 * switch in CReadingComputer::Run case by case, so a change to either must be made in both.
 */
#include "survey/PolarFormats.h"

#include <cmath>

#include "survey/PolarSurvey.h"

const std::vector<CPolarFormatChoice>& PolarFormatChoices() {
    using namespace polar_format;
    // Built once, on the first call. The entries keep the box order rather than code order, so
    // position 1 holds code 12 ("V D R B K"), not code 1.
    static const std::vector<CPolarFormatChoice> choices = {
        {kVLRB, "V L R B K"}, {kVDRB, "V D R B K"}, {kVLRdH, "V L R dH K"}, {kVDRdH, "V D R dH K"},
        {kLRB, "L R B K"},    {kDRB, "D R B K"},    {kVLB, "V L B K"},      {kVDB, "V D B K"},
        {kVdH, "V dH K"},     {kRS, "R S K"},       {kAS, "A S K"},         {kXY, "X Y K"},
        {kXYHV, "X Y H V K"},
    };
    return choices;
}

int PolarFormatPosition(uint32_t code) {
    // Stored data may hold the older codes of three formats.
    if (code == 2) code = polar_format::kVLRB;
    if (code == 3) code = polar_format::kVLRdH;
    if (code == 7) code = polar_format::kLRB;
    const std::vector<CPolarFormatChoice>& choices = PolarFormatChoices();
    for (size_t position = 0; position < choices.size(); ++position)
        if (choices[position].m_nCode == code) return static_cast<int>(position);
    return -1;
}

uint32_t PolarComputedQuantities(uint32_t code, double rodHeight) {
    using namespace polar_quantity;
    // The located formats with a vertical angle or a height difference give H only for a rod.
    const uint32_t height = std::fabs(rodHeight) > kSmallestRodHeight ? kH : 0;
    switch (code) {
    case 0: case 2: return kA | kS | kD | kX | kY | kDH | height;
    case 1: case 3: return kB | kA | kS | kD | kX | kY | height;
    case 4: return kS | kD | kDH | kH;
    case 5: return kH;
    case 6: case 7: return kA | kS | kD | kX | kY;
    case 8: return kA | kL | kD | kX | kY;
    case 9: return kR | kL | kD | kX | kY;
    case 10: return kS | kA | kR | kL | kD;
    case 11: return kS | kA | kR | kDH | kB | kL | kD;
    case 12: return kA | kS | kL | kX | kY | kDH | height;
    case 13: return kB | kA | kS | kL | kX | kY | height;
    case 14: return kS | kL | kDH | kH;
    case 15: return kA | kS | kL | kX | kY;
    default: return 0;
    }
}
