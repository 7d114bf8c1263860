#include "scheme/export/DxfTextWriter.h"

#include <charconv>
#include <cmath>

namespace {
// Coordinates of a survey are millimetre-exact; ten decimals keep every bit that matters.
constexpr int kRealDecimals = 10;
}  // namespace

// The base class opens no file for an empty name, and nothing is ever written to it.
CDxfTextWriter::CDxfTextWriter(DL_Codes::version version) : DL_WriterA("", version) {}

void CDxfTextWriter::Code(int code) const {
    // Group codes right-aligned in three characters, as DXF files usually have them.
    if (code < 10) m_strText += "  ";
    else if (code < 100) m_strText += ' ';
    m_strText += std::to_string(code);
    m_strText += '\n';
}

void CDxfTextWriter::dxfReal(int code, double value) const {
    Code(code);
    if (!std::isfinite(value)) value = 0.0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, kRealDecimals);
    std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
    if (text.empty()) text = "0.0";
    // Trailing zeros go, one decimal stays: "5000.0", "0.25".
    const size_t point = text.find('.');
    if (point != std::string::npos) {
        size_t end = text.find_last_not_of('0');
        if (end == point) ++end;
        text.erase(end + 1);
    }
    m_strText += text;
    m_strText += '\n';
}

void CDxfTextWriter::dxfInt(int code, int value) const {
    Code(code);
    m_strText += std::to_string(value);
    m_strText += '\n';
}

void CDxfTextWriter::dxfHex(int code, int value) const {
    Code(code);
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<unsigned>(value), 16);
    for (char* c = buffer; c != result.ptr; ++c)
        if (*c >= 'a' && *c <= 'f') *c = static_cast<char>(*c - 'a' + 'A');
    m_strText.append(buffer, result.ptr);
    m_strText += '\n';
}

void CDxfTextWriter::dxfString(int code, const char* value) const { dxfString(code, std::string(value ? value : "")); }

void CDxfTextWriter::dxfString(int code, const std::string& value) const {
    Code(code);
    m_strText += value;
    m_strText += '\n';
}
