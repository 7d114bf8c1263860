#pragma once
// The in-place editor of a grid cell as data: a line of text with a caret and a selection
// (counted in characters, so Cyrillic edits like Latin), three numeric fields for angle cells
// (degrees, minutes, seconds), or a drop-down list of values. The widget draws it; the grid
// controller feeds it keys and commits what it holds.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "grid/columns/GridColumn.h"
#include "grid/controller/GridInput.h"
#include "grid/GridSheet.h"

// A line of text being edited. Indices count characters; a byte that is not UTF-8 is kept as
// a character of its own and written back unchanged.
class CTextEdit {
public:
    // The text with the caret at its end and all of it selected.
    void SetText(std::string_view utf8);
    std::string GetText() const;
    size_t GetLength() const { return m_Text.size(); }
    size_t GetCaret() const { return m_nCaret; }
    // The other end of the selection (equal to the caret when nothing is selected).
    size_t GetAnchor() const { return m_nAnchor; }
    bool HasSelection() const { return m_nCaret != m_nAnchor; }
    size_t GetSelectionStart() const { return std::min(m_nCaret, m_nAnchor); }
    size_t GetSelectionEnd() const { return std::max(m_nCaret, m_nAnchor); }

    void SelectAll();
    // Places the caret (clamped to the text); extend keeps the selection's other end.
    void SetCaret(size_t index, bool extend);
    // Left and Right: a selection collapses to its start or end first; false when the caret
    // would leave the text (at the start or the end, nothing selected, no Shift).
    bool MoveLeft(bool extend);
    bool MoveRight(bool extend);
    // Removes the selection, or else the character after (Delete) or before (Backspace) the caret.
    void DeleteForward();
    void DeleteBackward();
    // Replaces the selection by the text, or inserts it at the caret.
    void Insert(std::string_view utf8);

private:
    void EraseSelection();

    std::u32string m_Text;
    size_t m_nCaret = 0;
    size_t m_nAnchor = 0;
};

enum class EEditorMode { Closed, Text, Fields, List };

class CCellEditor {
public:
    static constexpr int kFieldCount = 3;

    // A text editor prefilled with the cell's text.
    void OpenText(const CGridCell& cell, const std::string& text);
    // Angle fields filled from a value in radians (empty fields for an empty cell); the last
    // field with the given decimals. Without seconds only degrees and decimal minutes are
    // shown and the seconds field stays empty and out of reach.
    void OpenFields(const CGridCell& cell, const CCellValue& value, int decimals, bool seconds = true);
    // A drop-down list of values with the current one (if it is among them) chosen.
    void OpenList(const CGridCell& cell, std::vector<std::string> items, const std::string& current);
    void Close() { m_eMode = EEditorMode::Closed; }

    EEditorMode GetMode() const { return m_eMode; }
    bool IsOpen() const { return m_eMode != EEditorMode::Closed; }
    const CGridCell& GetCell() const { return m_Cell; }
    // False while the text (or every field) is as it was opened.
    bool IsChanged() const;

    // Text mode.
    CTextEdit& GetTextEdit() { return m_Text; }
    const CTextEdit& GetTextEdit() const { return m_Text; }
    const std::string& GetInitialText() const { return m_strInitial; }
    // Field mode: the field that takes typing (0 degrees, 1 minutes, 2 seconds).
    int GetField() const { return m_nField; }
    // Field mode: 3, or 2 when the angle is taken without seconds.
    int GetFieldCount() const { return m_nFieldCount; }
    const CTextEdit& GetFieldEdit(int field) const { return m_Fields[field]; }
    // The value of the fields: all empty give an empty value, else (degrees + minutes/60 +
    // seconds/3600) * pi/180, negative when the degrees begin with "-"; "," counts as ".".
    // False, with the message of its reason, when a field is not a number as a whole or is
    // outside its meaning (ReadAngleField), or the whole is a full turn or more.
    bool ReadFields(CCellValue& value, std::string& message) const;
    // List mode.
    const std::vector<std::string>& GetListItems() const { return m_ListItems; }
    int GetListIndex() const { return m_nListIndex; }

    // The editing keys: Left, Right (Shift extends), Home, End, Delete, Backspace, Space,
    // SelectAll (the whole text, or the whole field) and Escape (back to the text it was opened
    // with); in field mode Left and Right go to the other fields and Home and End to the first
    // and last. False for a key the editor does not take, for Home and End with Ctrl (rows
    // move), and for Left or Right that would leave the text (the cell moves instead).
    bool HandleKey(EGridKey key, unsigned modifiers);
    // Typed characters (UTF-8); false when no text or field editor is open.
    bool HandleText(std::string_view utf8);
    // After a refused commit: the caret at the end, everything selected again.
    void PlaceCaretAgain();
    // Field mode: the field that takes typing (clamped to the shown fields), all of its text selected.
    void SelectField(int field);

private:
    CTextEdit& Active() { return m_eMode == EEditorMode::Fields ? m_Fields[m_nField] : m_Text; }

    EEditorMode m_eMode = EEditorMode::Closed;
    CGridCell m_Cell;
    CTextEdit m_Text;
    std::string m_strInitial;
    CTextEdit m_Fields[kFieldCount];
    std::string m_InitialFields[kFieldCount];
    double m_InitialNumbers[kFieldCount] = {};
    int m_nField = 0;
    int m_nFieldCount = kFieldCount;
    std::vector<std::string> m_ListItems;
    int m_nListIndex = -1;
};
