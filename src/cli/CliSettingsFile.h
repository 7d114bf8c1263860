#pragma once
// --settings FILE: the settings store a run reads and writes. Reading a project can write to
// the store, so a file that is not a settings store is refused before anything touches it.

#include <string>
#include <vector>

// Why path cannot serve as the settings store, in a few English words for the usage error;
// empty when it can (a file that does not exist yet is created when first written). The
// project files of the run (projects) are never taken.
std::string SettingsStoreRefusal(const std::string& path, const std::vector<std::string>& projects);
