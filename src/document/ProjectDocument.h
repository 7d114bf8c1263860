#pragma once
// CProjectDocument: the open project carried through new, open, merge and save, without the
// toolkit. It owns the survey object (never null), keeps the node the views show and the mark
// that tells them to rebuild, and tells the user of failures through the prompt.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/NamelessRows.h"
#include "document/ProjectMerge.h"

class CProfile;
class CPrompt;
class CSurveyObject;

// Saving refuses a name that would be opened as a legacy archive.
inline constexpr const char* kNotProjectFileName = "Проект сохраняется только в файл с расширением .tvb: %s";

// The node kind of the scheme ("Схема"), shown after new and open.
inline constexpr int32_t kSchemeNode = 116;

// What the characteristics dialog ("Характеристики объекта") shows.
struct CObjectCharacteristics {
    std::string m_strName;         // "Имя", editable
    std::string m_strDescription;  // "Описание", editable
    std::string m_strFileName;     // "Имя файла", read only
    std::string m_strStatistics;   // "Статистика"
};

class CProjectDocument {
public:
    // A new document: the object "Объект без названия", the scheme node, no refresh mark.
    CProjectDocument(CProfile& profile, CPrompt& prompt);
    ~CProjectDocument();
    CProjectDocument(const CProjectDocument&) = delete;
    CProjectDocument& operator=(const CProjectDocument&) = delete;

    // Replaces the object by an empty one with an empty name.
    void DeleteContents();
    // A new project "Объект без названия"; scheme node, refresh mark, not modified.
    void OnNewDocument();
    // Opens a project: a name ending in "tvb" in any case is read as a project file, any other
    // name (none included) as a legacy archive with its .nvm side file; an empty archive gives
    // an empty project. On failure "Файл %s поврежден!" is shown and the open project stays as
    // it was.
    bool OnOpenDocument(const std::string& path);
    // Writes the project safely (the previous file stays whole on failure); clears the modified
    // flag on success. A name that is not a .tvb name is refused (it would be read back as a
    // legacy archive), and so is the opened file when reading it left records out. On failure
    // the reason is shown and returned in error when given. Rows without a point name, which
    // the file cannot keep, are named first and the user is asked (see NamelessRows.h; shown:
    // those of the open table); "Нет" writes nothing (false, no error).
    bool OnSaveDocument(const std::string& path, std::string* error = nullptr,
                        const std::vector<CNamelessRow>& shown = {});

    // "Импорт": reads the other project (nothing happens and nothing is said when it cannot be
    // read) and merges the chosen groups. False when the file could not be read.
    bool MergeFile(const std::string& path, const CMergeOptions& options,
                   CMergeResult* result = nullptr);
    // The same with a project already read (the group chooser needs it first).
    CMergeResult Merge(std::unique_ptr<CSurveyObject> source, const CMergeOptions& options);

    // "Импорт" of the planar networks: a planar task file added as a new task (see
    // PlanTaskFile.h); the project counts as modified and the views rebuild. Warnings are shown.
    std::optional<int32_t> ImportPlanTask(const std::string& path, std::string* error = nullptr);

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    CObjectCharacteristics GetCharacteristics() const;
    // "Да" in the characteristics dialog: name and description taken, the title becomes the
    // name; the project counts as modified when either changed. A name or description that the
    // project file cannot carry as it is (see StorableText.h; the name, a line of its own, may
    // hold quotes) is refused with its message and nothing changes (false).
    bool ApplyCharacteristics(const std::string& name, const std::string& description);

    CSurveyObject& GetObject() { return *m_pObject; }
    const CSurveyObject& GetObject() const { return *m_pObject; }
    // The file name part after opening, the object's name after the characteristics.
    const std::string& GetTitle() const { return m_strTitle; }
    // Where "Сохранить" writes; empty for a new project and after opening a legacy archive, which
    // is never written over.
    const std::string& GetPathName() const { return m_strPathName; }

    int32_t m_nCurrentNode = kSchemeNode;
    // Set when the views must rebuild their pages from the object (after new, open, merge);
    // the views clear it.
    bool m_bRefresh = false;

private:
    void ShowCorrupted(const std::string& path);

    CProfile& m_Profile;
    CPrompt& m_Prompt;
    std::unique_ptr<CSurveyObject> m_pObject;
    // Records the opening of the object's file left out (see LossyOverwriteRefusal).
    std::vector<std::string> m_Dropped;
    // The file they were left out of: it is never written over while they are missing.
    std::string m_strReadPath;
    bool m_bModified = false;
    std::string m_strTitle;
    std::string m_strPathName;
};
