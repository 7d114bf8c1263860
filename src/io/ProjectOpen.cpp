/*
 * Opens a project in either format, and says when saving over the source would lose records its
 * reading could not take.
 */
#include "io/ProjectOpen.h"

#include "core/text/Format.h"
#include "io/legacy/LegacyArchive.h"
#include "io/ProjectFile.h"
#include "io/SafeFile.h"
#include "io/WritableNames.h"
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
        result.m_Dropped = std::move(read.m_Dropped);
    }
    // The renaming notice joins the reading's warnings but is not counted as a dropped record.
    if (result.m_pObject)
        if (auto renamed = MakePointNamesWritable(*result.m_pObject)) result.m_Warnings.push_back(*renamed);
    return result;
}

std::string LossyOverwriteRefusal(const std::vector<std::string>& dropped, const std::string& source,
                                  const std::string& target) {
    // An empty answer lets the write go ahead: either nothing was dropped or the target is a
    // different file from the source.
    if (dropped.empty() || !IsSameFile(source, target)) return {};
    std::string list;
    // The dropped records are joined with ", " between them.
    for (const std::string& record : dropped) list += (list.empty() ? "" : ", ") + record;
    return Format(kLossyOverwrite, source, list);
}
