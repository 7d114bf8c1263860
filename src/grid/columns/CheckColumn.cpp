#include "grid/columns/CheckColumn.h"

#include "core/text/NameText.h"

CCheckColumn::CCheckColumn(std::string header, int tag, int width, const CGridSettings* settings)
    : TStoredColumn<bool>(std::move(header), tag, width, kColumnCheck, settings) {
    Options().m_bAssignToSelection = true;
}

std::string CCheckColumn::FormatValue(const CCellValue&) const {
    return {};
}

bool CCheckColumn::ParseInput(std::string_view text, CCellValue& value, std::string&) const {
    const std::string_view trimmed = TrimBlanks(text);
    value = !trimmed.empty() && trimmed != "0";
    return true;
}

CCellValue CCheckColumn::Convert(CCellValue value) const {
    if (const std::string* text = std::get_if<std::string>(&value)) {
        CCellValue parsed;
        std::string message;
        ParseInput(*text, parsed, message);
        return parsed;
    }
    if (const double* real = std::get_if<double>(&value)) return *real != 0.0;
    if (const int32_t* integer = std::get_if<int32_t>(&value)) return *integer != 0;
    if (const bool* check = std::get_if<bool>(&value)) return *check;
    return false;
}
