/*
 * Strips trailing slashes (a lone "/" stays) and returns the installed share/tav folder first,
 * then the build tree's.
 */
#include "core/ProgramFolders.h"

std::vector<std::string> ProgramShareFolders(const std::string& executableFolder) {
    std::string folder = executableFolder;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return {folder + "/../share/tav", folder + "/../../share/tav"};
}
