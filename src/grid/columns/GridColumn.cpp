/*
 * Implements what all grid columns share: per-row marks indexed by row id, the store path for
 * values, and the factory that builds a column from its kind number. Every outside write goes
 * through PutCell, which asks the kind's Convert for its alternative, applies zero-means-empty,
 * hands the result to the kind's StoreCell and then sets marks. SetText and SetValue are thin
 * entries into PutCell. Reads go through the kind's GetCell and FormatValue. The size of m_Flags
 * bounds the valid row ids, so ResizeRows must run before a row id is used, or its stores and
 * marks are ignored.
 */
#include "grid/columns/GridColumn.h"

#include "core/angles/AngleText.h"
#include "core/text/Format.h"
#include "grid/columns/CellText.h"
#include "grid/columns/CheckColumn.h"
#include "grid/columns/GroupColumns.h"
#include "grid/columns/NumberColumns.h"
#include "grid/columns/TextColumns.h"

namespace {

// Only reals and integers count as zero; a false check, an empty cell or a text do not, so
// zero-means-empty never empties a check cell.
bool IsZero(const CCellValue& value) {
    if (const double* real = std::get_if<double>(&value)) return *real == 0.0;
    if (const int32_t* integer = std::get_if<int32_t>(&value)) return *integer == 0;
    return false;
}

}  // namespace

// A negative width is clamped to 0, which makes the column take no room because IsShown is then
// false.
CGridColumn::CGridColumn(std::string header, int tag, int width, int kind, const CGridSettings* settings)
    : m_strHeader(std::move(header)), m_nTag(tag), m_nWidth(width < 0 ? 0 : width), m_nKind(kind),
      m_pSettings(settings) {}

int CGridColumn::GetWidth() const {
    return m_nWidth;
}

// With sub >= 0 on a group, the width goes to that sub-column, and an index the group answers with
// null changes nothing; a column without sub-columns ignores sub and sets its own width.
void CGridColumn::SetWidth(int width, int sub) {
    if (sub >= 0 && GetSubColumnCount() > 0) {
        if (CGridColumn* column = GetSubColumn(sub)) column->SetWidth(width);
        return;
    }
    m_nWidth = width < 0 ? 0 : width;
}

void CGridColumn::SetRange(double min, double max) {
    m_Options.m_dMin = min;
    m_Options.m_dMax = max;
}

CGridColumn* CGridColumn::AddSubColumn(const std::string&, int, int, int) {
    return nullptr;
}

// Answering with itself lets callers treat a plain column as its own sub-column; ClearChangeMarks
// relies on the count of 0 so that it does not recurse into this.
CGridColumn* CGridColumn::GetSubColumn(int) {
    return this;
}

void CGridColumn::ResizeRows(size_t rowIdCount) {
    m_Flags.resize(rowIdCount, 0);
}

// The marks are wiped and the cell is stored empty directly, bypassing Convert and change
// tracking, so a cleared slot carries no changed mark.
void CGridColumn::ClearRow(int rowId) {
    if (rowId < 0 || static_cast<size_t>(rowId) >= m_Flags.size()) return;
    m_Flags[static_cast<size_t>(rowId)] = 0;
    StoreCell(rowId, CCellValue());
}

double CGridColumn::GetValue(int rowId) const {
    const CCellValue value = GetCell(rowId);
    if (const double* real = std::get_if<double>(&value)) return *real;
    if (const int32_t* integer = std::get_if<int32_t>(&value)) return *integer;
    if (const bool* check = std::get_if<bool>(&value)) return *check ? 1.0 : 0.0;
    // A text alternative is read by ReadNumberField instead of giving 0.
    if (const std::string* text = std::get_if<std::string>(&value)) return ReadNumberField(*text);
    return 0.0;
}

void CGridColumn::PutCell(int rowId, CCellValue value, bool markModified) {
    if (rowId < 0 || static_cast<size_t>(rowId) >= m_Flags.size()) return;
    // Convert runs before the zero test, so in an integer column the text "0" becomes the integer
    // 0 and then, with zero-means-empty, an empty cell.
    CCellValue converted = Convert(std::move(value));
    if (m_Options.m_bZeroMeansEmpty && IsZero(converted)) converted = std::monostate{};
    StoreCell(rowId, std::move(converted));
    // The modified mark is set only when the caller asks for it, while the changed mark follows
    // every store whenever tracking is on.
    if (markModified) MarkModified(rowId);
    if (m_Options.m_bTrackChanges) SetFlag(rowId, kFlagChanged, true);
}

void CGridColumn::SetText(int rowId, std::string_view text, bool markModified) {
    CCellValue value;
    std::string message;
    // A refused text stores an empty cell and its message is dropped; a caller that needs the
    // message must call ParseInput itself.
    if (!ParseInput(text, value, message)) value = std::monostate{};
    PutCell(rowId, std::move(value), markModified);
}

void CGridColumn::SetValue(int rowId, double value, bool markModified) {
    PutCell(rowId, value, markModified);
}

bool CGridColumn::ParseInput(std::string_view text, CCellValue& value, std::string&) const {
    // The base reading never refuses: an empty text gives an empty cell and anything else is kept
    // as text.
    value = text.empty() ? CCellValue() : CCellValue(std::string(text));
    return true;
}

std::string CGridColumn::CheckRange(const CCellValue&) const {
    return {};
}

// Shown texts are compared, not values: with "%f", 2.0 and 2.0000001 both show "2.000000" and
// count as duplicates. An empty text never counts as one.
bool CGridColumn::IsDuplicate(int rowId, const CCellValue& value, const std::vector<int>& rowIds) const {
    const std::string text = FormatValue(value);
    if (text.empty()) return false;
    for (int other : rowIds) {
        if (other != rowId && GetText(other) == text) return true;
    }
    return false;
}

CGridColumn::CSnapshot CGridColumn::TakeSnapshot(int rowId) const {
    CSnapshot snapshot{GetCell(rowId)};
    // A row id out of range yields an empty value with no marks.
    if (rowId >= 0 && static_cast<size_t>(rowId) < m_Flags.size()) snapshot.m_nMarks = m_Flags[static_cast<size_t>(rowId)];
    return snapshot;
}

void CGridColumn::RestoreSnapshot(int rowId, const CSnapshot& snapshot) {
    if (rowId < 0 || static_cast<size_t>(rowId) >= m_Flags.size()) return;
    // StoreCell is called directly, so the value and marks come back exactly as taken, with no
    // conversion and no fresh changed mark.
    StoreCell(rowId, snapshot.m_Value);
    m_Flags[static_cast<size_t>(rowId)] = snapshot.m_nMarks;
}

bool CGridColumn::IsReadOnly(int rowId) const {
    return m_Options.m_bReadOnly || HasFlag(rowId, kFlagReadOnly);
}

void CGridColumn::ClearChangeMarks() {
    // Only the modified and changed bits are cleared; a row's read-only mark survives.
    for (uint8_t& flags : m_Flags) flags &= static_cast<uint8_t>(~(kFlagModified | kFlagChanged));
    for (int sub = 0; sub < GetSubColumnCount(); ++sub) GetSubColumn(sub)->ClearChangeMarks();
}

bool CGridColumn::HasFlag(int rowId, uint8_t flag) const {
    return rowId >= 0 && static_cast<size_t>(rowId) < m_Flags.size() &&
           (m_Flags[static_cast<size_t>(rowId)] & flag) != 0;
}

void CGridColumn::SetFlag(int rowId, uint8_t flag, bool on) {
    if (rowId < 0 || static_cast<size_t>(rowId) >= m_Flags.size()) return;
    uint8_t& flags = m_Flags[static_cast<size_t>(rowId)];
    flags = on ? static_cast<uint8_t>(flags | flag) : static_cast<uint8_t>(flags & ~flag);
}

std::unique_ptr<CGridColumn> CreateGridColumn(const std::string& header, int tag, int width, int kind,
                                              const CGridSettings* settings) {
    // Any kind not listed, including negatives and 14 upward, becomes a text column; 6 to 9 and 11
    // give null, which callers must check.
    switch (kind) {
    case kColumnInteger:
        return std::make_unique<CIntegerColumn>(header, tag, width, settings);
    case kColumnReal:
        return std::make_unique<CRealColumn>(header, tag, width, settings);
    case kColumnCheck:
        return std::make_unique<CCheckColumn>(header, tag, width, settings);
    case kColumnSelectText:
        return std::make_unique<CSelectTextColumn>(header, tag, width, settings);
    case kColumnCoded:
        return std::make_unique<CCodedColumn>(header, tag, width, settings);
    case kColumnGroup:
        return std::make_unique<CGroupColumn>(header, tag, width, settings);
    case kColumnAngle:
        return std::make_unique<CAngleColumn>(header, tag, width, settings);
    case kColumnPointCode:
        return std::make_unique<CPointCodeColumn>(header, tag, width, settings);
    case 6:
    case 7:
    case 8:
    case 9:
    case 11:
        return nullptr;
    default:
        return std::make_unique<CTextColumn>(header, tag, width, settings);
    }
}
