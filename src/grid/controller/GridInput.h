#pragma once
// The input a table widget passes to its grid controller, and what it shows back: keys,
// modifiers, mouse buttons, cursor shapes, and the command ids of the table's popup menu.

#include <string>

// SelectAll is Ctrl+A; Home and End with Ctrl go to the first and last row even while a text
// editor is open.
enum class EGridKey { Tab, Enter, Up, Down, Left, Right, PageUp, PageDown, Home, End, Space, Insert, Delete, Backspace, Escape, SelectAll };

// Modifier bits of a key or mouse event.
enum EGridModifier : unsigned { kGridNoModifier = 0, kGridShift = 1, kGridCtrl = 2 };

enum class EGridButton { Left, Right };

// Cursor shapes: the arrow; over a header of a column that can be dragged (a fixed-looking one
// over group, angle and point-code columns); over a border that can be dragged; over a header
// that a dragged column can be dropped on.
enum class EGridCursor { Arrow, MovableHeader, FixedHeader, Border, DropTarget };

// The popup menu of the table body and its commands.
namespace gridcmd {
inline constexpr int kPopupMenu = 303;
inline constexpr int kDeleteRows = 32771;
inline constexpr int kAddRow = 32772;
inline constexpr int kCopy = 32774;
inline constexpr int kMoveUp = 32775;
inline constexpr int kMoveDown = 32776;
inline constexpr int kUnsort = 32777;
inline constexpr int kInsertRow = 32778;
inline constexpr int kChangeMode = 32779;  // always disabled
inline constexpr int kPaste = 32830;       // no handler: always disabled
}  // namespace gridcmd

// The items of the popup menu, in menu order.
struct CGridMenuEntry {
    int m_nCommand;
    const char* m_szText;
};
inline constexpr CGridMenuEntry kGridMenu[] = {
    {gridcmd::kDeleteRows, "Удалить ряд(ы)"},       {gridcmd::kInsertRow, "Вставить ряд"},
    {gridcmd::kAddRow, "Добавить ряд"},             {gridcmd::kMoveUp, "Передвинуть вверх"},
    {gridcmd::kMoveDown, "Передвинуть вниз"},       {gridcmd::kCopy, "Копировать"},
    {gridcmd::kPaste, "Вставить"},                  {gridcmd::kUnsort, "Отменить сортировку"},
    {gridcmd::kChangeMode, "Изменить режим Записи"},
};
