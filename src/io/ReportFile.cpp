/*
 * Turns report lines into the bytes of a text file and saves them. ReportFileBytes picks the line
 * end by encoding and, for Windows-1251, checks each line before converting it, so the first line
 * the code page cannot hold stops the whole report and no bytes are returned. SaveReportFile
 * passes those bytes to WriteFileAtomically and turns its reason into a message for the user.
 */
#include "io/ReportFile.h"

#include "core/text/Encoding.h"
#include "core/text/Format.h"
#include "io/SafeFile.h"

namespace {

// The line with its inner line feeds turned into the file's line ends, and one at the end.
void AppendLine(std::string& bytes, const std::string& line, const char* lineEnd) {
    for (char c : line) {
        // A report line "a\nb" becomes two file lines: "a\r\nb\r\n" in Windows-1251, "a\nb\n" in
        // UTF-8.
        if (c == '\n') bytes += lineEnd;
        else bytes += c;
    }
    bytes += lineEnd;
}

}  // namespace

const char* ReportFileFilter(EReportEncoding encoding) {
    return encoding == EReportEncoding::Cp1251 ? "Текст Windows-1251 (*.txt)" : "Текст UTF-8 (*.txt)";
}

std::optional<std::string> ReportFileBytes(const std::vector<std::string>& lines, EReportEncoding encoding,
                                           std::string* error) {
    std::string bytes;
    if (encoding == EReportEncoding::Utf8) {
        for (const std::string& line : lines) AppendLine(bytes, line, "\n");
        return bytes;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        // The check runs on the UTF-8 text before conversion; the message counts lines from 1, so
        // the first line is "Строка 1".
        if (const std::string missing = FirstNonCp1251Character(lines[i]); !missing.empty()) {
            if (error) {
                *error = Format("Строка %d отчета. ", static_cast<int>(i + 1)) + Format(kNotCp1251, lines[i], missing) +
                         " Сохраните отчет в кодировке UTF-8.";
            }
            return std::nullopt;
        }
        AppendLine(bytes, Utf8ToCp1251(lines[i]), "\r\n");
    }
    return bytes;
}

bool SaveReportFile(const std::string& path, const std::vector<std::string>& lines, EReportEncoding encoding,
                    std::string* error) {
    const std::optional<std::string> bytes = ReportFileBytes(lines, encoding, error);
    // Error already holds the refusal from ReportFileBytes here; only a failed write gets the
    // prefix below.
    if (!bytes) return false;
    std::string reason;
    if (WriteFileAtomically(path, *bytes, &reason)) return true;
    if (error) *error = "Отчет не сохранен: " + reason + ".";
    return false;
}
