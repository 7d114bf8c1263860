#pragma once
// What a check cell shows for the picture its column was given and its state: a plain box, or a
// symbol that says what the tick means (a known point, a line in use, a tape), with the words
// the cell's tool tip gives.

#include <string>

enum class ECheckGlyph {
    Box,             // a check box, ticked or not (also any picture without a meaning of its own)
    Nothing,         // an unticked cell whose tick has no opposite: empty
    Triangle,        // a known (initial) point
    Circle,          // a point to be determined
    Eye,             // drawn on the scheme
    Dash,            // not drawn
    Tick,            // a measurement in use
    Cross,           // a measurement switched off
    Flag,            // an orientation point
    Letter,          // a letter (m_strLetter) in a frame
};

struct CCheckPicture {
    ECheckGlyph m_eGlyph = ECheckGlyph::Box;
    std::string m_strLetter;  // for ECheckGlyph::Letter
    std::string m_strHint;    // empty: the column's caption says it
    bool operator==(const CCheckPicture&) const = default;
};

// The picture indexes the tables give their check columns.
namespace check_picture {
inline constexpr int kPlain = 0;
inline constexpr int kPointType = 5;     // "Тип пункта"
inline constexpr int kDraw = 6;          // "Отрисовка"
inline constexpr int kInUse = 8;         // "Отключение …" (ticked: in use)
inline constexpr int kOrientation = 10;  // "Ориентирный"
inline constexpr int kHeightGiven = 11;  // "Отметка задана"
inline constexpr int kTape = 12;         // "Измерительный прибор" (ticked: tape)
inline constexpr int kLineMode = 13;     // "Измерение линий" (ticked: horizontal lines)
inline constexpr int kZenith = 14;       // "Положение нуля вертикального круга" (ticked: zenith)
}  // namespace check_picture

CCheckPicture CheckPictureOf(int picture, bool checked);
