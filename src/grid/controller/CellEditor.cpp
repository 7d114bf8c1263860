/*
 * Keeps the state of an in-place cell editor: a line of text held as UTF-32, so that caret,
 * selection and deletes count characters, and the editor that wraps one text line, three angle
 * fields or a list. The grid controller opens it with OpenText, OpenFields or OpenList, feeds keys
 * through HandleKey and typing through HandleText, and reads the result with GetText or ReadFields
 * before it closes the editor. A byte that is not UTF-8 is carried through editing as a
 * low-surrogate code point and written back as the same byte.
 */
#include "grid/controller/CellEditor.h"

#include <cmath>

#include "core/text/Utf8.h"
#include "grid/columns/CellText.h"

namespace {

// A byte that is not UTF-8 travels as a code point of the low surrogates (which UTF-8 never
// carries), so that it comes back as the same byte.
constexpr char32_t kRawByteBase = 0xDC00;

// Gives one char32_t for each character. When utf8::Decode refuses a byte (length 0), that byte
// becomes kRawByteBase plus its value and the scan moves on by one byte, so a lone 0xC3 is stored
// as 0xDCC3.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t codePoint = 0;
        const size_t length = utf8::Decode(text, pos, codePoint);
        if (length == 0) {
            out.push_back(kRawByteBase + static_cast<unsigned char>(text[pos]));
            ++pos;
        } else {
            out.push_back(codePoint);
            pos += length;
        }
    }
    return out;
}

// Undoes Decode. Only 0xDC80 to 0xDCFF go back to a single byte (0xDCC3 becomes 0xC3). Every other
// code point, including 0xDC00 to 0xDC7F, is written as UTF-8 by utf8::Append.
std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t codePoint : text) {
        if (codePoint >= kRawByteBase + 0x80 && codePoint <= kRawByteBase + 0xFF) {
            out.push_back(static_cast<char>(codePoint - kRawByteBase));
        } else {
            utf8::Append(out, codePoint);
        }
    }
    return out;
}

}  // namespace

// ---- CTextEdit ------------------------------------------------------------------------------

void CTextEdit::SetText(std::string_view utf8) {
    // SelectAll runs after the decode because it takes the caret from the new length, so the first
    // typing replaces the whole prefilled text.
    m_Text = Decode(utf8);
    SelectAll();
}

std::string CTextEdit::GetText() const {
    return Encode(m_Text);
}

void CTextEdit::SelectAll() {
    m_nAnchor = 0;
    // The anchor goes to 0 and the caret to the end, so a 5-character text is selected from 0 to
    // 5.
    m_nCaret = m_Text.size();
}

void CTextEdit::SetCaret(size_t index, bool extend) {
    // Clamping keeps the index inside the text: SetCaret(99) on 5 characters puts the caret at 5.
    // Without extend the anchor follows the caret, which collapses any selection.
    m_nCaret = std::min(index, m_Text.size());
    if (!extend) m_nAnchor = m_nCaret;
}

bool CTextEdit::MoveLeft(bool extend) {
    if (!extend && HasSelection()) {
        SetCaret(GetSelectionStart(), false);
        return true;
    }
    // The caret is at the start and nothing is selected. Without Shift, false hands the key to the
    // grid, which moves the cell. With Shift, true swallows the key and the cell stays.
    if (m_nCaret == 0) return extend;
    SetCaret(m_nCaret - 1, extend);
    return true;
}

bool CTextEdit::MoveRight(bool extend) {
    if (!extend && HasSelection()) {
        SetCaret(GetSelectionEnd(), false);
        return true;
    }
    // Mirrors MoveLeft at the end of the text.
    if (m_nCaret == m_Text.size()) return extend;
    SetCaret(m_nCaret + 1, extend);
    return true;
}

void CTextEdit::EraseSelection() {
    const size_t start = GetSelectionStart();
    // The erased span runs from the smaller to the larger of caret and anchor, whichever is ahead.
    // Afterwards the caret sits where the removed text began.
    m_Text.erase(start, GetSelectionEnd() - start);
    SetCaret(start, false);
}

void CTextEdit::DeleteForward() {
    if (HasSelection()) EraseSelection();
    else if (m_nCaret < m_Text.size()) m_Text.erase(m_nCaret, 1);
}

void CTextEdit::DeleteBackward() {
    if (HasSelection()) {
        EraseSelection();
    } else if (m_nCaret > 0) {
        // The caret then steps back by one, so it stays just before the same following character.
        m_Text.erase(m_nCaret - 1, 1);
        SetCaret(m_nCaret - 1, false);
    }
}

void CTextEdit::Insert(std::string_view utf8) {
    // With no selection this erases nothing and leaves the caret where it is, so one path serves
    // both replacing and inserting. The caret ends after the inserted characters: caret 2 plus
    // "ab" gives 4.
    EraseSelection();
    const std::u32string text = Decode(utf8);
    m_Text.insert(m_nCaret, text);
    SetCaret(m_nCaret + text.size(), false);
}

// ---- CCellEditor ----------------------------------------------------------------------------

void CCellEditor::OpenText(const CGridCell& cell, const std::string& text) {
    m_eMode = EEditorMode::Text;
    m_Cell = cell;
    // The opening text is kept so that IsChanged can compare against it and Escape can return to
    // it.
    m_strInitial = text;
    m_Text.SetText(text);
}

void CCellEditor::OpenFields(const CGridCell& cell, const CCellValue& value, int decimals, bool seconds) {
    m_eMode = EEditorMode::Fields;
    m_Cell = cell;
    // Without seconds only two fields can be reached. The third field is still reset below, so
    // IsChanged, which compares all three, sees it as unchanged.
    m_nFieldCount = seconds ? kFieldCount : kFieldCount - 1;
    for (std::string& text : m_InitialFields) text.clear();
    std::fill(std::begin(m_InitialNumbers), std::end(m_InitialNumbers), 0.0);
    // Only a double fills the fields. Any other value, such as an empty cell, leaves every field
    // empty.
    if (const double* radians = std::get_if<double>(&value)) {
        const CShownAngle shown = ShowAngle(*radians, decimals, seconds);
        const CPrintedAngle& printed = shown.m_Printed;
        // The numbers keep the unrounded last part (m_dExactLast) while the fields show rounded
        // text, so ReadFields can give back the exact value for a field left alone. Without
        // seconds, field 1 holds the decimal minutes.
        m_InitialNumbers[0] = static_cast<double>(printed.m_nDegrees);
        m_InitialNumbers[1] = seconds ? static_cast<double>(printed.m_nMinutes) : shown.m_dExactLast;
        m_InitialNumbers[2] = seconds ? shown.m_dExactLast : 0.0;
        // Only the degrees text carries the sign. An angle under one degree is shown as "-0", so
        // it still reads as negative.
        m_InitialFields[0] = (shown.m_bNegative ? "-" : "") + std::to_string(printed.m_nDegrees);
        m_InitialFields[1] =
            seconds ? std::to_string(printed.m_nMinutes) : FormatAngleField(printed.m_dLast, decimals);
        if (seconds) m_InitialFields[2] = FormatAngleField(printed.m_dLast, decimals);
    }
    for (int field = 0; field < kFieldCount; ++field) {
        m_Fields[field].SetText(m_InitialFields[field]);
    }
    SelectField(0);
}

void CCellEditor::OpenList(const CGridCell& cell, std::vector<std::string> items, const std::string& current) {
    m_eMode = EEditorMode::List;
    m_Cell = cell;
    m_ListItems = std::move(items);
    m_nListIndex = -1;
    // The first item equal to the current text is chosen. When none matches, the index stays -1
    // and nothing is chosen.
    for (size_t i = 0; i < m_ListItems.size(); ++i) {
        if (m_ListItems[i] == current) {
            m_nListIndex = static_cast<int>(i);
            break;
        }
    }
}

bool CCellEditor::IsChanged() const {
    switch (m_eMode) {
    case EEditorMode::Text:
        // The check compares UTF-8 strings, so text retyped back to the same characters counts as
        // unchanged.
        return m_Text.GetText() != m_strInitial;
    case EEditorMode::Fields:
        for (int field = 0; field < kFieldCount; ++field) {
            if (m_Fields[field].GetText() != m_InitialFields[field]) return true;
        }
        return false;
    case EEditorMode::Closed:
    case EEditorMode::List:
        break;
    }
    return false;
}

bool CCellEditor::ReadFields(CCellValue& value, std::string& message) const {
    double numbers[kFieldCount] = {0.0, 0.0, 0.0};
    bool allEmpty = true;
    for (int field = 0; field < kFieldCount; ++field) {
        std::string text = m_Fields[field].GetText();
        // Commas become points before parsing, so "12,5" reads as 12.5.
        std::replace(text.begin(), text.end(), ',', '.');
        bool empty = false;
        // A message from any field stops the read at that field. An empty field keeps 0 and is
        // skipped.
        message = ReadAngleField(static_cast<EAngleField>(field), text, numbers[field], empty);
        if (!message.empty()) return false;
        if (empty) continue;
        allEmpty = false;
        // A field left as it was shown keeps the value it was rounded from, so changing the
        // degrees does not round the seconds away.
        if (m_Fields[field].GetText() == m_InitialFields[field]) numbers[field] = m_InitialNumbers[field];
    }
    // When every field is empty the cell is cleared rather than set to a zero angle.
    if (allEmpty) {
        value = std::monostate{};
        return true;
    }
    double radians = 0.0;
    // The sign is taken from the degrees text, not from numbers[0], so "-0" degrees with 30
    // minutes still gives a negative angle.
    const bool negative = IsNegativeDegreesText(m_Fields[0].GetText());
    message = JoinAngleFields(negative, numbers[0], numbers[1], numbers[2], radians);
    if (!message.empty()) return false;
    value = radians;
    return true;
}

void CCellEditor::SelectField(int field) {
    // The field is clamped to the shown fields: asking for field 2 without seconds selects field
    // 1.
    m_nField = std::clamp(field, 0, m_nFieldCount - 1);
    m_Fields[m_nField].SelectAll();
}

bool CCellEditor::HandleKey(EGridKey key, unsigned modifiers) {
    // List and closed editors take no keys, so the grid handles those keys itself.
    if (m_eMode != EEditorMode::Text && m_eMode != EEditorMode::Fields) return false;
    const bool fields = m_eMode == EEditorMode::Fields;
    const bool extend = (modifiers & kGridShift) != 0;
    switch (key) {
    case EGridKey::Left:
        if (!fields) return m_Text.MoveLeft(extend);
        // At the first field Left leaves the editor, so the cell moves instead. Right does the
        // same at the last shown field.
        if (m_nField == 0) return false;
        SelectField(m_nField - 1);
        return true;
    case EGridKey::Right:
        if (!fields) return m_Text.MoveRight(extend);
        if (m_nField == m_nFieldCount - 1) return false;
        SelectField(m_nField + 1);
        return true;
    case EGridKey::Home:
        if ((modifiers & kGridCtrl) != 0) return false;  // Ctrl+Home and Ctrl+End move rows
        if (fields) SelectField(0);
        else m_Text.SetCaret(0, extend);
        return true;
    case EGridKey::End:
        if ((modifiers & kGridCtrl) != 0) return false;
        if (fields) SelectField(m_nFieldCount - 1);
        else m_Text.SetCaret(m_Text.GetLength(), extend);
        return true;
    case EGridKey::Delete:
        // Delete, Backspace, SelectAll and Space act on the active line: the text in text mode, or
        // the field that takes typing in field mode.
        Active().DeleteForward();
        return true;
    case EGridKey::Backspace:
        Active().DeleteBackward();
        return true;
    case EGridKey::SelectAll:
        Active().SelectAll();
        return true;
    case EGridKey::Space:
        // Space is inserted here as text. Only when the editor refuses it does the grid use Space
        // to toggle a check.
        Active().Insert(" ");
        return true;
    case EGridKey::Escape:
        // Escape restores every field and selects the first one, or restores the opening text. It
        // returns true, so the editor stays open.
        if (fields) {
            for (int field = 0; field < kFieldCount; ++field) m_Fields[field].SetText(m_InitialFields[field]);
            SelectField(0);
        } else {
            m_Text.SetText(m_strInitial);
        }
        return true;
    default:
        return false;
    }
}

bool CCellEditor::HandleText(std::string_view utf8) {
    if (m_eMode != EEditorMode::Text && m_eMode != EEditorMode::Fields) return false;
    Active().Insert(utf8);
    return true;
}

void CCellEditor::PlaceCaretAgain() {
    // Text mode selects the whole text again. Field mode reselects the text of the current field.
    if (m_eMode == EEditorMode::Text) m_Text.SelectAll();
    else if (m_eMode == EEditorMode::Fields) SelectField(m_nField);
}
