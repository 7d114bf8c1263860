#pragma once
// Opening a project by its file name: a name whose extension is "tvb" in any letter case is a
// project file; any other name, one without an extension included, a legacy archive with its
// .nvm side file.

#include <memory>
#include <string>
#include <vector>

class CProfile;
class CSurveyObject;

struct CProjectOpenResult {
    std::unique_ptr<CSurveyObject> m_pObject;  // null when the file was refused
    std::vector<std::string> m_Warnings;       // records that could not be taken, in plain words
    bool m_bLegacy = false;
};

CProjectOpenResult ReadAnyProject(const std::string& path, CProfile& profile);
