/*
 * Reads and writes planar task files for a survey object and hooks the import into the project
 * document. On import, PlanTaskFilePath completes the name, ReadWholeFile loads the bytes and
 * ReadPlanTaskFileBytes builds the task apart from the object. The task joins the object only
 * after the capacity check, point-name renaming and status clearing. On export, the name check,
 * the serialisation with its report of texts that cannot be written, and an atomic write run in
 * turn. Failures reach the caller only through the optional error string set by SetError.
 */
#include "document/PlanTaskFile.h"

#include <filesystem>
#include <memory>

#include "core/text/Format.h"
#include "core/text/NameText.h"
#include "core/Prompt.h"
#include "document/ProjectDocument.h"
#include "io/legacy/LegacyNetworkForms.h"
#include "io/ProjectFile.h"
#include "io/SafeFile.h"
#include "io/WritableNames.h"
#include "model/SurveyObject.h"

namespace {
constexpr const char* kCannotOpen = "Не удалось открыть файл %s.";
constexpr const char* kNoRoomForTask = "В объект нельзя добавить еще одну задачу.";
constexpr const char* kNoSuchTask = "Задачи %d нет.";
constexpr const char* kNotTaskFileName = "Задача сохраняется только в файл с расширением .tpn: %s";
constexpr const char* kTaskOverProject = "Задача не записывается поверх файла самого проекта: %s";

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}
}  // namespace

std::string PlanTaskFilePath(const std::string& path) {
    // A name with any extension is used as given, so "net.txt" stays "net.txt", while "net"
    // becomes "net.tpn".
    if (std::filesystem::path(path).has_extension()) return path;
    return path + "." + kPlanTaskExtension;
}

std::string PlanTaskFileNameRefusal(const CSurveyObject& object, const std::string& path) {
    const std::string filePath = PlanTaskFilePath(path);
    // Any other name would be opened as something else; over the project it would destroy it.
    if (!EqualsNoCase(std::filesystem::path(filePath).extension().string(), std::string(".") + kPlanTaskExtension))
        return Format(kNotTaskFileName, filePath);
    // The check runs on the completed path, so "proj" is compared as "proj.tpn" against the
    // object's file name.
    if (IsSameFile(filePath, object.m_strFileName)) return Format(kTaskOverProject, filePath);
    return {};
}

std::optional<int32_t> ImportPlanTaskFile(CSurveyObject& object, const std::string& path,
                                          std::string* error, std::vector<std::string>* warnings) {
    const std::string filePath = PlanTaskFilePath(path);
    std::optional<std::string> bytes = ReadWholeFile(filePath);
    if (!bytes) {
        SetError(error, Format(kCannotOpen, filePath));
        return std::nullopt;
    }
    // The task is read apart from the object and joins it only when the whole file was read,
    // so a damaged file leaves the project exactly as it was.
    std::unique_ptr<CPlanTask> task;
    std::vector<std::string> messages;
    try {
        // The messages gather the stations or traverses the task could not take. Only a
        // CArchiveError is turned into the corruption message; other exceptions pass to the
        // caller.
        task = ReadPlanTaskFileBytes(*bytes, &messages);
    } catch (const CArchiveError&) {
        SetError(error, Format(kFileCorrupted, filePath));
        return std::nullopt;
    }
    // Capacity is checked after reading, so a damaged file is reported as damaged even when the
    // object is full. In both cases nothing has been added yet.
    if (!object.m_PlanTasks.CanAdd()) {
        SetError(error, kNoRoomForTask);
        return std::nullopt;
    }
    // Names are made writable against this object before the task is added, and the rename notice
    // joins the other warnings.
    if (auto renamed = MakePointNamesWritable(*task, object)) messages.push_back(*renamed);
    // Keeps the high 16 bits and clears the computation status: for example 0x00050003 becomes
    // 0x00050000.
    task->m_nStatus &= 0xFFFF0000u;
    // After the move, task is empty; everything below works through the pointer the collection
    // returns, which carries the identifier the object gave it.
    CPlanTask* added = object.m_PlanTasks.Add(std::move(task));
    // This runs after the add, so the points the stored task refers to are offered to the
    // catalogue.
    OfferPlanTaskPointNames(*added, object.m_Points);
    // Warnings reach the caller only on success; a failed import returns before this and reports
    // just its error.
    if (warnings) warnings->insert(warnings->end(), messages.begin(), messages.end());
    return added->GetId();
}

bool ExportPlanTaskFile(const CSurveyObject& object, int32_t taskId, const std::string& path,
                        std::string* error) {
    const CPlanTask* task = object.m_PlanTasks.FindById(taskId);
    if (!task) {
        SetError(error, Format(kNoSuchTask, taskId));
        return false;
    }
    const std::string filePath = PlanTaskFilePath(path);
    // The raw path is passed on purpose, because the refusal completes it the same way filePath
    // was completed.
    if (std::string refusal = PlanTaskFileNameRefusal(object, path); !refusal.empty()) {
        SetError(error, refusal);
        return false;
    }
    std::string unwritable;
    // A non-empty report means some text cannot be held by the file's code page, so nothing is
    // written.
    const std::string bytes = WritePlanTaskFileBytes(*task, &unwritable);
    if (!unwritable.empty()) {
        SetError(error, unwritable);
        return false;
    }
    // The atomic writer fills error itself when the write or the rename fails.
    return WriteFileAtomically(filePath, bytes, error);
}

// CProjectDocument's import of a planar task file lives with the file form it reads.
std::optional<int32_t> CProjectDocument::ImportPlanTask(const std::string& path, std::string* error) {
    std::vector<std::string> warnings;
    // Warnings are shown one by one, and the modified and refresh marks are set only when the task
    // was actually added.
    std::optional<int32_t> id = ImportPlanTaskFile(*m_pObject, path, error, &warnings);
    for (const std::string& warning : warnings)
        m_Prompt.Inform(warning, kProgramCaption, EPromptIcon::Warning);
    if (id) {
        m_bModified = true;
        m_bRefresh = true;
    }
    return id;
}
