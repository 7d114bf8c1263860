#include "io/ProjectOpen.h"

#include "io/LegacyArchive.h"
#include "io/ProjectFile.h"
#include "model/SurveyObject.h"

CProjectOpenResult ReadAnyProject(const std::string& path, CProfile& profile) {
    CProjectOpenResult result;
    result.m_bLegacy = IsLegacyArchivePath(path);
    if (result.m_bLegacy) {
        CLegacyReadResult read = ReadLegacyArchiveFile(path, profile);
        result.m_pObject = std::move(read.m_pObject);
        result.m_Warnings = std::move(read.m_Warnings);
    } else {
        CProjectReadResult read = ReadProjectFile(path, profile);
        result.m_pObject = std::move(read.m_pObject);
        result.m_Warnings = std::move(read.m_Warnings);
    }
    return result;
}
