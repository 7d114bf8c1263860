#pragma once
// The record tags of the project file and the small text rules shared by its reader and writer.

#include <string_view>

namespace tvb {

inline constexpr std::string_view kFormatName = "TVB";
inline constexpr std::string_view kHeaderLine = "TVB V5.0";

enum class ETag {
    None,
    ObjectFlags,      // <OO
    ControlPoints,    // <CP
    ObjectSettings,   // <GO
    PlanTask,         // <GG
    Station,          // <GS
    Traverse,         // <GT
    HeightOptions,    // <HO
    HeightTask,       // <HG
    HeightSections,   // <HS
    HeightLine,       // <HT
    SurveyOptions,    // <TO
    PolarStation,     // <TS
    PolarReadings,    // <TR
    PerpTask,         // <TM
    ProjectOptions,   // <PO
    DesignPoints,     // <PP
    Route,            // <PL
    StakeOut,         // <PN
    PerpStakeOut,     // <PM
    Parcel,           // <PS
    End,              // <LG
};

// Presence bits of the fields of a polar reading row, by which its record format is judged.
namespace reading_fields {
inline constexpr unsigned kR = 0x1, kD = 0x2, kV = 0x4, kB = 0x8, kDH = 0x20, kL = 0x40, kA = 0x80,
                          kS = 0x100, kX = 0x200, kY = 0x400, kH = 0x800;
}

// The record format of a reading row with these fields present. Rows with a horizontal circle
// reading, a measured distance or a vertical circle reading are "V D R B K" (a complete row
// always is); the rest by the most specific field set they fill.
unsigned ReadingFormatOfFields(unsigned mask);
// The fields a reading of this format is written with so that it reads back in its own
// format ("V dH K", "A S K", "X Y K", "X Y H V K"): its own and every other one that does not
// change how the row is judged. 0 for formats that are written as complete rows (they read
// back as "V D R B K").
unsigned FieldsKeepingFormat(unsigned format);

// The tag of a first field ("<gs" and "<GS" alike); None for anything that is not a known tag.
ETag TagOf(std::string_view field);

// The character at a position of a flag string (positions count characters, not the bytes of
// UTF-8 letters): its first byte, or -1 beyond the end.
inline int FlagChar(std::string_view flags, size_t position) {
    size_t index = 0;
    for (size_t i = 0; i < flags.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(flags[i]);
        if ((c & 0xC0) == 0x80) continue;
        if (index++ == position) return c;
    }
    return -1;
}

// A flag position holding "1" to "9" is set; "0", anything else, or no character is not.
inline bool FlagAt(std::string_view flags, size_t position) {
    const int c = FlagChar(flags, position);
    return c >= '1' && c <= '9';
}

}  // namespace tvb
