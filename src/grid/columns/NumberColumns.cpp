/*
 * Implements the numeric kinds: reading typed text into numbers, converting stored values,
 * formatting cells and checking the inclusive range. Typed text goes through ReadNumberInput or
 * ReadAngleText, and a non-empty message from either means refusal. Values of any alternative pass
 * through Convert, which never yields a number that is not finite. The range check is separate
 * from storing, so Convert keeps values that lie out of range.
 */
#include "grid/columns/NumberColumns.h"

#include <cmath>
#include <limits>

#include "core/angles/AngleText.h"
#include "core/text/Format.h"
#include "core/text/NameText.h"
#include "grid/columns/CellText.h"

namespace {

constexpr double kIntMin = std::numeric_limits<int32_t>::min();
constexpr double kIntMax = std::numeric_limits<int32_t>::max();

// Strings and empty cells give false, which leaves them out of the range check.
bool ToNumber(const CCellValue& value, double& number) {
    if (const double* real = std::get_if<double>(&value)) number = *real;
    else if (const int32_t* integer = std::get_if<int32_t>(&value)) number = *integer;
    else if (const bool* check = std::get_if<bool>(&value)) number = *check ? 1.0 : 0.0;
    else return false;
    return true;
}

// A typed number: blanks give an empty value; a text that is not a number as a whole, or a
// number that is not finite, is refused.
bool ReadTypedNumber(std::string_view text, CCellValue& value, double& number, std::string& message) {
    const ENumberInput result = ReadNumberInput(text, number);
    // An empty message means the text is accepted; an Empty result gives an empty cell rather than
    // 0.
    message = NumberInputMessage(result);
    if (!message.empty()) return false;
    value = result == ENumberInput::Empty ? CCellValue() : CCellValue(number);
    return true;
}

}  // namespace

std::string CheckNumberRange(const CGridColumnOptions& options, const CCellValue& value) {
    const double min = options.m_dMin;
    const double max = options.m_dMax;
    double number = 0.0;
    // Setting min equal to max turns the check off. The bounds are inclusive: with 0..100, the
    // value 100 passes and 100.5 gets the message.
    if (min == max || !ToNumber(value, number)) return {};
    if (number >= min && number <= max) return {};
    return Format(kRangeMessage, min, max);
}

CIntegerColumn::CIntegerColumn(std::string header, int tag, int width, const CGridSettings* settings)
    : TNumberColumn<int32_t>(std::move(header), tag, width, kColumnInteger, settings) {
    Options().m_bDecimalComma = true;
}

std::string CIntegerColumn::FormatValue(const CCellValue& value) const {
    const int32_t* integer = std::get_if<int32_t>(&value);
    return integer ? Format("%d", *integer) : std::string();
}

bool CIntegerColumn::ParseInput(std::string_view text, CCellValue& value, std::string& message) const {
    double number = 0.0;
    if (!ReadTypedNumber(text, value, number, message)) return false;
    if (std::holds_alternative<std::monostate>(value)) return true;
    // The truncated number is tested, so "-2147483648.9" passes as -2147483648 while "3000000000"
    // is refused.
    if (std::trunc(number) < kIntMin || std::trunc(number) > kIntMax) {
        message = Format(kRangeMessage, kIntMin, kIntMax);
        return false;
    }
    // The cell takes the text through the integer field rule rather than through a cast of number.
    value = ReadIntegerField(text);
    return true;
}

CCellValue CIntegerColumn::Convert(CCellValue value) const {
    if (const std::string* text = std::get_if<std::string>(&value)) {
        // A blank text becomes an empty cell instead of a zero.
        if (TrimBlanks(*text).empty()) return {};
        return ReadIntegerField(*text);
    }
    double number = 0.0;
    // Empty cells and numbers that are not finite become empty. Finite numbers are truncated and
    // clamped, so 5e9 stores 2147483647 and -7.9 stores -7.
    if (!ToNumber(value, number) || !std::isfinite(number)) return {};
    // Toward zero, as the integer field rule reads "12.7".
    return static_cast<int32_t>(std::fmax(kIntMin, std::fmin(kIntMax, std::trunc(number))));
}

CCellValue CDoubleColumn::Convert(CCellValue value) const {
    if (const std::string* text = std::get_if<std::string>(&value)) {
        CCellValue parsed;
        std::string message;
        // A text is read by the kind's own ParseInput (number or angle text), and a refused text
        // becomes an empty cell.
        return ParseInput(*text, parsed, message) ? parsed : CCellValue();
    }
    double number = 0.0;
    if (!ToNumber(value, number) || !std::isfinite(number)) return {};
    return number;
}

CRealColumn::CRealColumn(std::string header, int tag, int width, const CGridSettings* settings)
    : CDoubleColumn(std::move(header), tag, width, kColumnReal, settings) {
    Options().m_bDecimalComma = true;
}

std::string CRealColumn::FormatValue(const CCellValue& value) const {
    const double* real = std::get_if<double>(&value);
    if (!real) return {};
    // Decimals of -1 use "%f", so 2.5 shows "2.500000"; with 2 decimals it shows "2.50".
    const int decimals = Options().m_nDecimals;
    return decimals < 0 ? Format("%f", *real) : Format("%.*f", decimals, *real);
}

bool CRealColumn::ParseInput(std::string_view text, CCellValue& value, std::string& message) const {
    double number = 0.0;
    return ReadTypedNumber(text, value, number, message);
}

CAngleColumn::CAngleColumn(std::string header, int tag, int width, const CGridSettings* settings)
    : CDoubleColumn(std::move(header), tag, width, kColumnAngle, settings) {}

std::string CAngleColumn::FormatValue(const CCellValue& value) const {
    const double* radians = std::get_if<double>(&value);
    // The value stays in radians; only its text depends on the sheet's angle decimals and seconds
    // setting, so changing those settings changes every shown cell.
    return radians ? FormatAngleCell(*radians, Settings().m_nAngleDecimals, Settings().m_bSeconds) : std::string();
}

bool CAngleColumn::ParseInput(std::string_view text, CCellValue& value, std::string& message) const {
    double radians = 0.0;
    bool empty = false;
    // A non-empty message refuses the text; the empty flag marks a blank text, which is stored as
    // an empty cell.
    message = ReadAngleText(text, radians, empty);
    if (!message.empty()) return false;
    value = empty ? CCellValue() : CCellValue(radians);
    return true;
}
