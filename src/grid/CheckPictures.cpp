/*
 * Maps a check column's picture kind and its checked state to the glyph, letter and hint to draw.
 */
#include "grid/CheckPictures.h"

CCheckPicture CheckPictureOf(int picture, bool checked) {
    using namespace check_picture;
    // either returns its first description when the cell is checked and its second when not, so
    // each case fits on one line.
    const auto either = [checked](CCheckPicture on, CCheckPicture off) { return checked ? on : off; };
    switch (picture) {
    case kPointType:
        return either({ECheckGlyph::Triangle, "", "Исходный пункт"}, {ECheckGlyph::Circle, "", "Определяемый пункт"});
    case kDraw:
        return either({ECheckGlyph::Eye, "", "Рисуется на схеме"}, {ECheckGlyph::Dash, "", "Не рисуется на схеме"});
    case kInUse:
        return either({ECheckGlyph::Tick, "", "Используется в расчете"}, {ECheckGlyph::Cross, "", "Отключено"});
    case kOrientation:
        // An unchecked orientation cell draws nothing and has no hint.
        return either({ECheckGlyph::Flag, "", "Ориентирный пункт"}, {ECheckGlyph::Nothing, "", ""});
    case kHeightGiven:
        return either({ECheckGlyph::Letter, "H", "Отметка задана"}, {ECheckGlyph::Nothing, "", "Отметка не задана"});
    case kTape:
        return either({ECheckGlyph::Letter, "Л", "Мерная лента"}, {ECheckGlyph::Letter, "С", "Светодальномер"});
    case kLineMode:
        return either({ECheckGlyph::Letter, "Т", "Линии горизонтальные (тахеометр)"},
                      {ECheckGlyph::Letter, "Д", "Линии наклонные (дальномер)"});
    case kZenith:
        return either({ECheckGlyph::Letter, "Z", "Зенитные расстояния"}, {ECheckGlyph::Letter, "V", "Углы наклона"});
    // An unknown picture kind draws a plain box with an empty hint, so CellHint gives such a cell
    // no tool tip.
    default:
        return {ECheckGlyph::Box, "", ""};
    }
}
