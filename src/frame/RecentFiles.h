#pragma once
// The list of the ten projects opened or saved last, newest first, kept in the settings store
// as "Recent File 1" .. "Recent File 10".

#include <string>
#include <vector>

class CProfile;

class CRecentFiles {
public:
    static constexpr size_t kMaxFiles = 10;

    void Load(const CProfile& profile);
    void Save(CProfile& profile) const;

    // Puts the path first; the same path further down is dropped (compared as written), and
    // the oldest falls off past ten.
    void Add(const std::string& path);
    // Drops a path that could not be opened.
    void Remove(const std::string& path);

    const std::vector<std::string>& GetFiles() const { return m_Files; }

private:
    std::vector<std::string> m_Files;
};

// The menu text of an entry: "&1 name" for the first nine, "1&0 name" for the tenth.
std::string RecentFileMenuText(size_t index, const std::string& path);
