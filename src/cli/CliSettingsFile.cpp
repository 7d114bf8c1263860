/*
 * Decides whether a path may serve as the settings store. A missing file is accepted. An existing
 * one must be a regular file, must not be one of the run's projects, must be readable, and must be
 * INI text on every line.
 */
#include "cli/CliSettingsFile.h"

#include <sys/stat.h>

#include <cstring>
#include <optional>
#include <string_view>

#include "core/text/NameText.h"
#include "io/SafeFile.h"

namespace {

// Lines of an INI file: blank, a comment, a [section] or a key=value pair.
bool IsIniLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = TrimBlanks(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') return true;
    if (line.front() == '[') return line.back() == ']';
    return line.find('=') != std::string_view::npos;
}

bool IsIniText(std::string_view text) {
    // A NUL byte anywhere marks the file as binary.
    if (std::memchr(text.data(), 0, text.size()) != nullptr) return false;
    while (!text.empty()) {
        const size_t feed = text.find('\n');
        // substr with npos takes the rest, so a last line without a newline is checked too.
        if (!IsIniLine(text.substr(0, feed))) return false;
        if (feed == std::string_view::npos) break;
        text.remove_prefix(feed + 1);
    }
    return true;
}

}  // namespace

std::string SettingsStoreRefusal(const std::string& path, const std::vector<std::string>& projects) {
    struct stat info {};
    // Any stat failure, not only a missing file, gives an empty refusal.
    if (::stat(path.c_str(), &info) != 0) return {};
    if (!S_ISREG(info.st_mode)) return "it is not a regular file";
    for (const std::string& project : projects)
        if (IsSameFile(path, project)) return "it is a project file of this run";
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return "it cannot be read";
    if (!IsIniText(*bytes)) return "it is not a settings store (INI text)";
    return {};
}
