/*
 * Maps a record's first field to its tag, and judges and keeps the record format of polar reading
 * rows from their field presence bits. TagOf compares only the two letters after '<', ignoring
 * case. FieldsKeepingFormat gives the fields a writer may fill so that ReadingFormatOfFields
 * returns that same format again.
 */
#include "io/ProjectTags.h"

namespace tvb {

ETag TagOf(std::string_view field) {
    // Only three-character fields starting with '<' can be tags, so "<G" or "<GSX" give None.
    if (field.size() != 3 || field[0] != '<') return ETag::None;
    // Uppercases ASCII letters only; other bytes pass unchanged and match no case.
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    const char a = upper(field[1]);
    const char b = upper(field[2]);
    switch (a) {
        case 'O': return b == 'O' ? ETag::ObjectFlags : ETag::None;
        case 'C': return b == 'P' ? ETag::ControlPoints : ETag::None;
        case 'G':
            switch (b) {
                case 'O': return ETag::ObjectSettings;
                case 'G': return ETag::PlanTask;
                case 'S': return ETag::Station;
                case 'T': return ETag::Traverse;
                default: return ETag::None;
            }
        case 'H':
            switch (b) {
                case 'O': return ETag::HeightOptions;
                case 'G': return ETag::HeightTask;
                case 'S': return ETag::HeightSections;
                case 'T': return ETag::HeightLine;
                default: return ETag::None;
            }
        case 'T':
            switch (b) {
                case 'O': return ETag::SurveyOptions;
                case 'S': return ETag::PolarStation;
                case 'R': return ETag::PolarReadings;
                case 'M': return ETag::PerpTask;
                default: return ETag::None;
            }
        case 'P':
            switch (b) {
                case 'O': return ETag::ProjectOptions;
                case 'P': return ETag::DesignPoints;
                case 'L': return ETag::Route;
                case 'N': return ETag::StakeOut;
                case 'M': return ETag::PerpStakeOut;
                case 'S': return ETag::Parcel;
                default: return ETag::None;
            }
        case 'L': return b == 'G' ? ETag::End : ETag::None;
        default: return ETag::None;
    }
}

unsigned ReadingFormatOfFields(unsigned mask) {
    using namespace reading_fields;
    auto all = [mask](unsigned set) { return (mask & set) == set; };
    // Any of R, D or B decides format 12 before the narrower sets are tried, so a row with R, X
    // and Y is 12.
    if (mask & (kR | kD | kB)) return 12;
    // dH is tested before A S, so a row holding both dH and A S is judged 5.
    if (all(kDH)) return 5;            // "V dH K"
    if (all(kA | kS)) return 9;        // "A S K"
    // X Y H must come before X Y, or every row with H would be judged 10.
    if (all(kX | kY | kH)) return 11;  // "X Y H V K"
    if (all(kX | kY)) return 10;       // "X Y K"
    return 12;
}

unsigned FieldsKeepingFormat(unsigned format) {
    using namespace reading_fields;
    // Every field that does not move the row into another format by ReadingFormatOfFields.
    constexpr unsigned kAll = kR | kD | kV | kB | kDH | kL | kA | kS | kX | kY | kH;
    switch (format) {
        case 5: return kAll & ~(kR | kD | kB);
        // dH is left out because a row holding it would be judged 5, not 9.
        case 9: return kAll & ~(kR | kD | kB | kDH);
        // A, S and dH are left out because each would make the row 9 or 5 before X Y H is tested.
        case 11: return kV | kL | kX | kY | kH;
        // H is left out too, since X Y H would make the row 11.
        case 10: return kV | kL | kX | kY;
        default: return 0;
    }
}

}  // namespace tvb
