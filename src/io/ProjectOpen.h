#pragma once
// Opening a project by its file name: a name whose extension is "tvb" in any letter case is a
// project file; any other name, one without an extension included, a legacy archive with its
// .nvm side file. Point names the project file could not carry are renamed on the way in (see
// WritableNames.h).

#include <memory>
#include <string>
#include <vector>

class CProfile;
class CSurveyObject;

struct CProjectOpenResult {
    std::unique_ptr<CSurveyObject> m_pObject;  // null when the file was refused
    std::vector<std::string> m_Warnings;       // what the user is told about the reading
    std::vector<std::string> m_Dropped;        // records left out: the file must not be written over
    bool m_bLegacy = false;
};

// Saving over a file whose reading left records out would lose them for good.
inline constexpr const char* kLossyOverwrite =
    "При чтении файла %s не были приняты записи: %s. Запись поверх него их уничтожит; сохраните "
    "проект в другой файл.";

// The refusal to write the project read from source over target, when they are one file and
// the reading left records out; empty when writing there loses nothing.
std::string LossyOverwriteRefusal(const std::vector<std::string>& dropped, const std::string& source,
                                  const std::string& target);

CProjectOpenResult ReadAnyProject(const std::string& path, CProfile& profile);
