/*
 * Keeps the recent project list in memory, loaded from and saved to ten numbered profile values.
 * Add and Remove keep the list free of duplicates and at most ten long.
 */
#include "frame/RecentFiles.h"

#include <algorithm>

#include "core/text/Format.h"
#include "model/settings/Profile.h"

namespace {

// Value names count from 1: index 0 is "Recent File 1".
std::string ValueName(size_t index) { return Format("Recent File %d", static_cast<int>(index + 1)); }

}  // namespace

void CRecentFiles::Load(const CProfile& profile) {
    m_Files.clear();
    for (size_t i = 0; i < kMaxFiles; ++i) {
        const std::string path = profile.GetString(ValueName(i));
        // Empty and repeated values are skipped, so later entries move up.
        if (!path.empty() && std::find(m_Files.begin(), m_Files.end(), path) == m_Files.end()) m_Files.push_back(path);
    }
}

void CRecentFiles::Save(CProfile& profile) const {
    // Unused slots are written empty, so entries of a longer earlier list do not come back on the
    // next Load.
    for (size_t i = 0; i < kMaxFiles; ++i) profile.WriteString(ValueName(i), i < m_Files.size() ? m_Files[i] : "");
}

void CRecentFiles::Add(const std::string& path) {
    Remove(path);
    m_Files.insert(m_Files.begin(), path);
    if (m_Files.size() > kMaxFiles) m_Files.resize(kMaxFiles);
}

void CRecentFiles::Remove(const std::string& path) {
    m_Files.erase(std::remove(m_Files.begin(), m_Files.end(), path), m_Files.end());
}

std::string RecentFileMenuText(size_t index, const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (index < 9) return Format("&%d %s", static_cast<int>(index + 1), name.c_str());
    // Every index from 9 on gets the tenth entry's text. "/data/a.tav" at index 0 shows "&1
    // a.tav".
    return Format("1&0 %s", name.c_str());
}
