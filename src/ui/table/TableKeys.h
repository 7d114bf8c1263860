#pragma once
// The keys of a Qt key event as the grid controller takes them.

#include <QKeyEvent>
#include <optional>

#include "grid/controller/GridInput.h"

// The grid key of a Qt key event (Shift+Tab arrives as Backtab and is Tab; Ctrl+A is
// SelectAll), or none.
std::optional<EGridKey> GridKeyOf(const QKeyEvent& event);
// Shift and Ctrl as the controller's modifier bits; Backtab carries Shift of its own.
unsigned GridModifiersOf(const QKeyEvent& event);
// Ctrl+C and Ctrl+Insert: copy the current cell.
bool IsCopyKey(const QKeyEvent& event);
// Typed characters the editor takes: text without Ctrl or Alt and without control characters.
bool IsTypedText(const QKeyEvent& event);
