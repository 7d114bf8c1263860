#include "survey/PolarFormats.h"

#include "survey/PolarSurvey.h"

const std::vector<CPolarFormatChoice>& PolarFormatChoices() {
    using namespace polar_format;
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
