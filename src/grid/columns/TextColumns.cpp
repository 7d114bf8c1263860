/*
 * Implements the text kinds: plain text, text with assign-to-selection, and coded text tied to a
 * code table. Every non-text value is turned into text on store, and an empty text into an empty
 * cell, so a text cell never holds "". A coded column takes its list values from the table given
 * to SetCodes and can show its codes padded to the sheet's code length.
 */
#include "grid/columns/TextColumns.h"

#include "core/angles/AngleText.h"
#include "core/text/NameText.h"
#include "grid/columns/CellText.h"
#include "model/codes/CodeTable.h"

CTextColumn::CTextColumn(std::string header, int tag, int width, const CGridSettings* settings, int kind)
    : TStoredColumn<std::string>(std::move(header), tag, width, kind, settings) {}

std::string CTextColumn::FormatValue(const CCellValue& value) const {
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

bool CTextColumn::ParseInput(std::string_view text, CCellValue& value, std::string& message) const {
    // With the unique option, blanks at the ends are trimmed first, so " A " and "A" are stored
    // alike and count as duplicates.
    return CGridColumn::ParseInput(Options().m_bUnique ? TrimBlanks(text) : text, value, message);
}

CCellValue CTextColumn::Convert(CCellValue value) const {
    // Other alternatives become text: the integer 12 becomes "12", and a check becomes "1" or "0".
    if (const double* real = std::get_if<double>(&value)) return FormatShortest(*real);
    if (const int32_t* integer = std::get_if<int32_t>(&value)) return std::to_string(*integer);
    if (const bool* check = std::get_if<bool>(&value)) return std::string(*check ? "1" : "0");
    if (const std::string* text = std::get_if<std::string>(&value); text && text->empty()) return {};
    return value;
}

CSelectTextColumn::CSelectTextColumn(std::string header, int tag, int width, const CGridSettings* settings,
                                     int kind)
    : CTextColumn(std::move(header), tag, width, settings, kind) {
    Options().m_bAssignToSelection = true;
}

CCodedColumn::CCodedColumn(std::string header, int tag, int width, const CGridSettings* settings)
    : CSelectTextColumn(std::move(header), tag, width, settings, kColumnCoded) {}

void CCodedColumn::SetCodes(const CCodeTable* codes) {
    m_pCodes = codes;
    // A null table clears the list values as well as the lookup table.
    SetListValues(codes ? codes->GetCodes() : std::vector<std::string>());
}

const CCodeItem* CCodedColumn::ItemOf(int rowId) const {
    if (!m_pCodes) return nullptr;
    // The unpadded text is looked up first, and the padded form is tried only when the exact code
    // is not in the table.
    const std::string code = CTextColumn::FormatValue(GetCell(rowId));
    if (code.empty()) return nullptr;
    const CCodeItem* item = m_pCodes->FindItem(code);
    return item ? item : m_pCodes->FindItem(PadCode(code, Settings().m_nCodeLength));
}

std::string CCodedColumn::FormatValue(const CCellValue& value) const {
    const std::string text = CTextColumn::FormatValue(value);
    return m_bPadCode ? PadCode(text, Settings().m_nCodeLength) : text;
}
