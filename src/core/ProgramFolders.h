#pragma once
// Where the data shipped with the program (the point-code file and its pictures, the manual)
// is looked for, given the folder of the running executable: <prefix>/share/tav next to the
// installed <prefix>/bin, then the build tree's share/tav one folder further up (the
// executables of the build lie two folders below it).

#include <string>
#include <vector>

std::vector<std::string> ProgramShareFolders(const std::string& executableFolder);
