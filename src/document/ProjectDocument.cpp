#include "document/ProjectDocument.h"

#include <cctype>
#include <filesystem>
#include <utility>

#include "core/Format.h"
#include "core/Prompt.h"
#include "io/ProjectFile.h"
#include "model/ObjectStatistics.h"
#include "model/SurveyObject.h"
#include "survey/SurveyRecompute.h"

namespace {
bool IsProjectFileName(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    if (extension.size() != 4) return false;
    for (size_t i = 1; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(extension[i])) != kProjectExtension[i - 1])
            return false;
    return true;
}
}  // namespace

CProjectDocument::CProjectDocument(CProfile& profile, CPrompt& prompt)
    : m_Profile(profile), m_Prompt(prompt), m_pObject(std::make_unique<CSurveyObject>()) {}

CProjectDocument::~CProjectDocument() = default;

void CProjectDocument::DeleteContents() { m_pObject = std::make_unique<CSurveyObject>(std::string()); }

void CProjectDocument::OnNewDocument() {
    m_pObject = std::make_unique<CSurveyObject>();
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
    // Legacy archives have no reader yet: they are refused like a broken file, so the open
    // project is never lost to a file that cannot be read.
    if (!IsProjectFileName(path)) {
        ShowCorrupted(path);
        return false;
    }
    CProjectReadResult read = ReadProjectFile(path, m_Profile);
    if (!read.m_pObject) {
        ShowCorrupted(path);
        return false;
    }
    for (const std::string& warning : read.m_Warnings)
        m_Prompt.Inform(warning, kProgramCaption, EPromptIcon::Warning);

    m_pObject = std::move(read.m_pObject);
    m_pObject->m_strFileName = path;
    RecomputeFieldSurveys(*m_pObject);
    m_strPathName = path;
    m_strTitle = std::filesystem::path(path).filename().string();
    m_nCurrentNode = kSchemeNode;
    m_bRefresh = true;
    m_bModified = false;
    return true;
}

bool CProjectDocument::OnSaveDocument(const std::string& path, std::string* error) {
    std::string reason;
    if (!WriteProjectFile(*m_pObject, path, &reason)) {
        m_Prompt.Inform(reason, kProgramCaption, EPromptIcon::Error);
        if (error) *error = reason;
        return false;
    }
    m_strPathName = path;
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

void CProjectDocument::ApplyCharacteristics(const std::string& name, const std::string& description) {
    if (name != m_pObject->m_strName || description != m_pObject->m_strDescription) m_bModified = true;
    m_pObject->m_strName = name;
    m_pObject->m_strDescription = description;
    m_strTitle = name;
}
