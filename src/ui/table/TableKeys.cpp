/*
 * Translates Qt key events into what the grid controller takes: its keys, its modifier bits, and
 * the two tests the box makes besides, copy and typed text. The box uses the same tests both to
 * claim shortcuts before the window does and to route key presses.
 */
#include "ui/table/TableKeys.h"

std::optional<EGridKey> GridKeyOf(const QKeyEvent& event) {
    // Checked before the switch, since the select-all key itself has no case there.
    if (event.matches(QKeySequence::SelectAll)) return EGridKey::SelectAll;
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return EGridKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return EGridKey::Enter;
    case Qt::Key_Up: return EGridKey::Up;
    case Qt::Key_Down: return EGridKey::Down;
    case Qt::Key_Left: return EGridKey::Left;
    case Qt::Key_Right: return EGridKey::Right;
    case Qt::Key_PageUp: return EGridKey::PageUp;
    case Qt::Key_PageDown: return EGridKey::PageDown;
    case Qt::Key_Home: return EGridKey::Home;
    case Qt::Key_End: return EGridKey::End;
    case Qt::Key_Space: return EGridKey::Space;
    case Qt::Key_Insert: return EGridKey::Insert;
    case Qt::Key_Delete: return EGridKey::Delete;
    case Qt::Key_Backspace: return EGridKey::Backspace;
    case Qt::Key_Escape: return EGridKey::Escape;
    default: return std::nullopt;
    }
}

unsigned GridModifiersOf(const QKeyEvent& event) {
    unsigned modifiers = kGridNoModifier;
    // Backtab counts as Shift even when no Shift modifier is reported, so Shift+Tab reaches the
    // controller as Tab with kGridShift.
    if (event.modifiers() & Qt::ShiftModifier || event.key() == Qt::Key_Backtab) modifiers |= kGridShift;
    if (event.modifiers() & Qt::ControlModifier) modifiers |= kGridCtrl;
    return modifiers;
}

bool IsCopyKey(const QKeyEvent& event) {
    const bool ctrl = (event.modifiers() & Qt::ControlModifier) != 0;
    return ctrl && (event.key() == Qt::Key_C || event.key() == Qt::Key_Insert || event.matches(QKeySequence::Copy));
}

bool IsTypedText(const QKeyEvent& event) {
    // Ctrl and Alt chords are commands, not text; characters of the control category, such as
    // those Backspace and Enter produce, are refused as well.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const QString text = event.text();
    if (text.isEmpty()) return false;
    for (const QChar ch : text) {
        if (ch.category() == QChar::Other_Control) return false;
    }
    return true;
}
