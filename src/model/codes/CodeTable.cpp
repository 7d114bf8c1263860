/*
 * Reads one named table from the point-code file's Windows-1251 text. Each line is trimmed. A
 * three-character line starting with '<' switches the current section. Only lines of the wanted
 * section that start with four digits become items. Load reads the file, then calls LoadFromText.
 */
#include "model/codes/CodeTable.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "core/text/Encoding.h"
#include "model/codes/CodeFields.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view TrimLine(std::string_view line) {
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    return line;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsValueField(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() && fields[index] != "#";
}

}  // namespace

std::optional<std::string> ReadCodeFile(const std::string& folder) {
    // Opened in binary mode, so the bytes, carriage returns included, reach the parser unchanged;
    // TrimLine later drops a trailing '\r'.
    std::ifstream file(std::filesystem::path(folder) / kCodeFileName, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

bool CCodeTable::Load(const std::string& folder, const std::string& tableName) {
    m_Items.clear();
    const std::optional<std::string> bytes = ReadCodeFile(folder);
    if (!bytes) return false;
    LoadFromText(*bytes, tableName);
    return true;
}

void CCodeTable::LoadFromText(const std::string& cp1251Text, const std::string& tableName) {
    m_Items.clear();
    // The line rules count characters; in Windows-1251 a character is one byte, so the rules
    // work on the file's bytes and only the kept texts are converted.
    std::string section;
    std::string_view rest(cp1251Text);
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // Without a final line feed, the last line is all that remains and rest becomes empty,
        // which ends the loop.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);

        line = TrimLine(line);
        // A header such as "<SC" is exactly three characters after trimming, and its two letters
        // become the section name compared with tableName. Lines before any header fall under an
        // empty section.
        if (line.size() == 3 && line[0] == '<') {
            section = Cp1251ToUtf8(line.substr(1));
            continue;
        }
        if (section != tableName) continue;
        // The size test comes first, so line[3] exists when it is read.
        if (line.size() <= 3 || !IsDigit(line[0]) || !IsDigit(line[1]) || !IsDigit(line[2]) ||
            !IsDigit(line[3]))
            continue;

        std::vector<std::string> fields = SplitCodeFields(line);
        if (fields.empty()) continue;
        // A second field of two or more characters beginning with 1–9 (e.g. "12") drops the line;
        // "#", a single digit, or a leading "0" keep it.
        if (IsValueField(fields, 1)) {
            const std::string& flag = fields[1];
            if (flag.size() >= 2 && flag[0] >= '1' && flag[0] <= '9') continue;
        }
        CCodeItem item;
        item.m_strCode = Cp1251ToUtf8(fields[0]);
        item.m_strPictureFile = item.m_strCode + ".bmp";
        if (IsValueField(fields, 3)) item.m_strExtraText = Cp1251ToUtf8(fields[3]);
        m_Items.push_back(std::move(item));
    }
}

std::string CCodeTable::GetExtraText(size_t index) const {
    return index < m_Items.size() ? m_Items[index].m_strExtraText : std::string();
}

const CCodeItem* CCodeTable::FindItem(const std::string& code) const {
    for (const CCodeItem& item : m_Items)
        if (item.m_strCode == code) return &item;
    return nullptr;
}

std::vector<std::string> CCodeTable::GetCodes() const {
    std::vector<std::string> codes;
    codes.reserve(m_Items.size());
    for (const CCodeItem& item : m_Items) codes.push_back(item.m_strCode);
    return codes;
}
