#include "document/ProjectDocument.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "core/text/Format.h"
#include "core/text/StorableText.h"
#include "core/Prompt.h"
#include "io/legacy/LegacyArchive.h"
#include "io/ProjectOpen.h"
#include "io/ProjectFile.h"
#include "model/ObjectStatistics.h"
#include "model/settings/ObjectSettings.h"
#include "model/SurveyObject.h"
#include "survey/SurveyRecompute.h"

CProjectDocument::CProjectDocument(CProfile& profile, CPrompt& prompt)
    : m_Profile(profile), m_Prompt(prompt), m_pObject(std::make_unique<CSurveyObject>()) {}

CProjectDocument::~CProjectDocument() = default;

void CProjectDocument::DeleteContents() {
    m_pObject = std::make_unique<CSurveyObject>(std::string());
    m_Dropped.clear();
}

void CProjectDocument::OnNewDocument() {
    m_pObject = std::make_unique<CSurveyObject>();
    // A new project starts with the test levels the store keeps (the last ones a project set).
    LoadTestLevels(m_Profile, m_pObject->m_Settings);
    // Angles are read off instruments and written in field books in degrees, minutes and
    // seconds: a new project takes them so. (A project file says its own form.)
    m_pObject->m_Settings.m_nAngleFormat = 1;
    m_Dropped.clear();
    m_strPathName.clear();
    m_strTitle.clear();
    m_nCurrentNode = kSchemeNode;
    m_bRefresh = true;
    m_bModified = false;
}

void CProjectDocument::ShowCorrupted(const std::string& path) {
    m_Prompt.Inform(Format(kFileCorrupted, path), kProgramCaption, EPromptIcon::Error);
}

bool CProjectDocument::OnOpenDocument(const std::string& path) {
    CProjectOpenResult read = ReadAnyProject(path, m_Profile);
    const bool legacy = read.m_bLegacy;
    // Either reader builds a fresh object: the open project is replaced only by a whole one.
    if (!read.m_pObject) {
        ShowCorrupted(path);
        return false;
    }
    for (const std::string& warning : read.m_Warnings)
        m_Prompt.Inform(warning, kProgramCaption, EPromptIcon::Warning);

    m_pObject = std::move(read.m_pObject);
    m_pObject->m_strFileName = path;
    m_Dropped = std::move(read.m_Dropped);
    m_strReadPath = path;
    if (legacy)
        RecomputePolarSurvey(*m_pObject);
    else
        RecomputeFieldSurveys(*m_pObject);
    // A legacy archive is read only: saving asks for a project file name instead of writing
    // the text form into the archive, which could then not be opened again.
    m_strPathName = legacy ? std::string() : path;
    m_strTitle = std::filesystem::path(path).filename().string();
    m_nCurrentNode = kSchemeNode;
    m_bRefresh = true;
    m_bModified = false;
    return true;
}

bool CProjectDocument::OnSaveDocument(const std::string& path, std::string* error,
                                      const std::vector<CNamelessRow>& shown) {
    std::string reason;
    bool written = false;
    // A file of any other name is opened as a legacy archive: the project would be lost to it.
    if (IsLegacyArchivePath(path))
        reason = Format(kNotProjectFileName, path);
    else
        reason = LossyOverwriteRefusal(m_Dropped, m_strReadPath, path);
    if (reason.empty() && !ConfirmNamelessRows(*m_pObject, shown, m_Prompt)) {
        if (error) error->clear();
        return false;
    }
    if (reason.empty()) written = WriteProjectFile(*m_pObject, path, &reason);
    if (!written) {
        m_Prompt.Inform(reason, kProgramCaption, EPromptIcon::Error);
        if (error) *error = reason;
        return false;
    }
    // The project now lives in the file written: "Сохранить" writes there next, and the title
    // and the characteristics name it.
    m_strPathName = path;
    m_strTitle = std::filesystem::path(path).filename().string();
    m_pObject->m_strFileName = path;
    m_bModified = false;
    return true;
}

bool CProjectDocument::MergeFile(const std::string& path, const CMergeOptions& options,
                                 CMergeResult* result) {
    std::unique_ptr<CSurveyObject> source = ReadMergeSource(path, m_Profile);
    if (!source) return false;
    CMergeResult merged = Merge(std::move(source), options);
    if (result) *result = merged;
    return true;
}

CMergeResult CProjectDocument::Merge(std::unique_ptr<CSurveyObject> source, const CMergeOptions& options) {
    CMergeResult result = MergeSurveyObjects(*m_pObject, std::move(source), options, m_Prompt);
    if (result.m_nPointsAdded + result.m_nPointsReplaced + result.m_nRecordsAdded > 0)
        m_bModified = true;
    m_bRefresh = true;
    return result;
}

CObjectCharacteristics CProjectDocument::GetCharacteristics() const {
    return {m_pObject->m_strName, m_pObject->m_strDescription, m_pObject->m_strFileName,
            BuildStatisticsText(*m_pObject)};
}

bool CProjectDocument::ApplyCharacteristics(const std::string& name, const std::string& description) {
    std::string refusal = StorableLineRefusal(name);
    if (refusal.empty()) refusal = StorableTextRefusal(description);
    if (!refusal.empty()) {
        m_Prompt.Inform(refusal, kProgramCaption, EPromptIcon::Error);
        return false;
    }
    if (name != m_pObject->m_strName || description != m_pObject->m_strDescription) m_bModified = true;
    m_pObject->m_strName = name;
    m_pObject->m_strDescription = description;
    m_strTitle = name;
    return true;
}
