#include "grid/columns/CheckColumn.h"

#include <array>
#include <optional>

#include "core/text/NameText.h"

namespace {

// The texts a tick is typed as, compared without regard to case; the table listing shows a
// check as "[x]" or "[ ]", and either reads back as what it shows.
constexpr std::array<std::string_view, 8> kTicked = {"1", "да", "+", "on", "true", "yes", "x", "[x]"};
constexpr std::array<std::string_view, 9> kUnticked = {"", "0", "нет", "-", "off", "false", "no", "[ ]", "[]"};

std::optional<bool> CheckOfText(std::string_view text) {
    const std::string folded = FoldCase(TrimBlanks(text));
    for (std::string_view tick : kTicked)
        if (folded == tick) return true;
    for (std::string_view untick : kUnticked)
        if (folded == untick) return false;
    return std::nullopt;
}

}  // namespace

CCheckColumn::CCheckColumn(std::string header, int tag, int width, const CGridSettings* settings)
    : TStoredColumn<bool>(std::move(header), tag, width, kColumnCheck, settings) {
    Options().m_bAssignToSelection = true;
}

std::string CCheckColumn::FormatValue(const CCellValue&) const {
    return {};
}

bool CCheckColumn::ParseInput(std::string_view text, CCellValue& value, std::string& message) const {
    const std::optional<bool> check = CheckOfText(text);
    if (!check) {
        message = kCheckTextRefused;
        return false;
    }
    value = *check;
    return true;
}

CCellValue CCheckColumn::Convert(CCellValue value) const {
    // A text the program itself puts in (a new row's value) is never refused: any other text is
    // a tick, as a non-empty text has always been.
    if (const std::string* text = std::get_if<std::string>(&value)) return CheckOfText(*text).value_or(true);
    if (const double* real = std::get_if<double>(&value)) return *real != 0.0;
    if (const int32_t* integer = std::get_if<int32_t>(&value)) return *integer != 0;
    if (const bool* check = std::get_if<bool>(&value)) return *check;
    return false;
}
