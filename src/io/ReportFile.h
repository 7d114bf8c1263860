#pragma once
// The report saved as a plain text file, to hand a statement on. UTF-8 files end their lines
// with LF; Windows-1251 files, meant for Windows programs, with CR LF. A line feed kept inside a
// quoted report line ends a file line as well. Windows-1251 cannot hold every character a report
// may show: such a report is refused with the line and the character named, never written with
// '?' in their place.

#include <optional>
#include <string>
#include <vector>

enum class EReportEncoding { Utf8, Cp1251 };

// The file dialog's filter that stands for the encoding: "Текст UTF-8 (*.txt)",
// "Текст Windows-1251 (*.txt)".
const char* ReportFileFilter(EReportEncoding encoding);

// The bytes of the file, or nullopt with the refusal in error.
std::optional<std::string> ReportFileBytes(const std::vector<std::string>& lines, EReportEncoding encoding,
                                           std::string* error);

// Writes the file through a temporary file renamed over the target, so that a failed save
// leaves a previous file whole. False, with a message for the user in error, when nothing was
// written.
bool SaveReportFile(const std::string& path, const std::vector<std::string>& lines, EReportEncoding encoding,
                    std::string* error);
