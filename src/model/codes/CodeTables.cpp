/*
 * Loads all three tables from a single read of the file, then resolves each item's picture path.
 * The path is the code's own bitmap if present, else "empty.bmp", else an empty string. Find picks
 * a table by its index in kCodeTableNames.
 */
#include "model/codes/CodeTables.h"

#include <filesystem>
#include <system_error>

#include "core/ProgramFolders.h"

namespace {

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload turns a missing or unreadable path into false instead of an
    // exception.
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

bool CCodeTables::Load(const std::string& folder) {
    const std::optional<std::string> bytes = ReadCodeFile(folder);
    const std::filesystem::path base(folder);
    const std::filesystem::path empty = base / kEmptyPictureName;
    const std::string emptyPath = IsFile(empty) ? empty.string() : std::string();
    for (size_t index = 0; index < kCodeTableNames.size(); ++index) {
        CCodeTable& table = m_Tables[index];
        // After a failed read, each table loads from empty text and stays empty. The picture loop
        // then has nothing to set, and only the return value reports the failure.
        table.LoadFromText(bytes.value_or(std::string()), kCodeTableNames[index]);
        for (CCodeItem& item : table.GetItems()) {
            const std::filesystem::path own = base / item.m_strPictureFile;
            item.m_strPicturePath = IsFile(own) ? own.string() : emptyPath;
        }
    }
    return bytes.has_value();
}

const CCodeTable* CCodeTables::Find(const std::string& name) const {
    for (size_t index = 0; index < kCodeTableNames.size(); ++index)
        if (name == kCodeTableNames[index]) return &m_Tables[index];
    return nullptr;
}

std::vector<std::string> CodeFolderCandidates(const std::string& executableFolder) {
    std::vector<std::string> folders = {executableFolder};
    for (std::string& folder : ProgramShareFolders(executableFolder)) folders.push_back(std::move(folder));
    return folders;
}

std::string FindCodeFolder(const std::vector<std::string>& candidates) {
    for (const std::string& folder : candidates)
        if (!folder.empty() && IsFile(std::filesystem::path(folder) / kCodeFileName)) return folder;
    return {};
}
