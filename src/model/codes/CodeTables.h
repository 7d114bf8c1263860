#pragma once
// CCodeTables: the three code tables of the point-code file ("SC" for the point catalogue, "ST"
// for the polar survey, "SP" for the design points), read once from the program's data folder,
// with the picture of every code found beside the file: code + ".bmp", else "empty.bmp", else
// none.

#include <array>
#include <string>
#include <vector>

#include "model/codes/CodeTable.h"

inline constexpr std::array<const char*, 3> kCodeTableNames = {"SC", "ST", "SP"};

class CCodeTables {
public:
    // Reads every table from folder + "codes.tvk"; false when the file cannot be opened (the
    // tables stay empty and codes are typed freely).
    bool Load(const std::string& folder);
    // The table of that name; null for an unknown name.
    const CCodeTable* Find(const std::string& name) const;

private:
    std::array<CCodeTable, kCodeTableNames.size()> m_Tables;
};

// The first of the folders that holds the point-code file; empty when none does.
std::string FindCodeFolder(const std::vector<std::string>& candidates);
// The folders the point-code file is looked for in: the program's own folder, then the shared
// data folders (ProgramShareFolders).
std::vector<std::string> CodeFolderCandidates(const std::string& executableFolder);
