/*
 * Opens and saves the project a tav-cli command works on. LoadCliProject reads the file and
 * reports failure and reader warnings through the prompt. It keeps the records the reading dropped
 * in the context and recomputes the field surveys. SaveCliProject picks the target from --output
 * or --in-place, and WriteCliProject checks it against those dropped records and the nameless rows
 * before writing.
 */
#include "cli/CliProject.h"

#include <filesystem>
#include <ostream>
#include <utility>
#include <vector>

#include "cli/CliPrompt.h"
#include "core/text/Format.h"
#include "io/legacy/LegacyArchive.h"
#include "io/ProjectOpen.h"
#include "io/ProjectFile.h"
#include "model/SurveyObject.h"
#include "survey/SurveyRecompute.h"

namespace {
std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // If the absolute path cannot be formed, the name is kept as given and the load goes on.
    return error ? path : absolute.lexically_normal().string();
}

}  // namespace

std::unique_ptr<CSurveyObject> LoadCliProject(CCliContext& context, const std::string& path) {
    CProjectOpenResult read = ReadAnyProject(path, context.m_Profile);
    if (!read.m_pObject) {
        context.m_Prompt.Inform(Format(kFileCorrupted, path), kProgramCaption, EPromptIcon::Error);
        return nullptr;
    }
    // These are kept in the context because WriteCliProject passes them to LossyOverwriteRefusal,
    // so a write must follow a load in the same context.
    context.m_Dropped = std::move(read.m_Dropped);
    for (const std::string& warning : read.m_Warnings)
        context.m_Prompt.Inform(warning, kProgramCaption, EPromptIcon::Warning);
    std::unique_ptr<CSurveyObject> object = std::move(read.m_pObject);
    object->m_strFileName = AbsolutePath(path);
    // An opened project shows its field surveys computed against the catalogue; an archive
    // keeps the coordinates its perpendicular method holds.
    if (read.m_bLegacy)
        RecomputePolarSurvey(*object);
    else
        RecomputeFieldSurveys(*object);
    return object;
}

int WriteCliProject(CCliContext& context, const CSurveyObject& object, const std::string& path,
                    const std::vector<CNamelessRow>& shown) {
    // Any other name would be taken for a legacy archive when it is opened again, and the
    // project written into it could not be read back.
    if (IsLegacyArchivePath(path)) {
        context.m_Err << "tav-cli: cannot write " << path << ": a project is written only as a .tvb file\n";
        return kExitUsage;
    }
    std::string error = LossyOverwriteRefusal(context.m_Dropped, object.m_strFileName, path);
    // Each step runs only while error is empty. A refusal skips the question about nameless rows
    // and goes straight to the message with kExitWriteFailed, and a No to that question returns
    // kExitNothing before anything is written.
    if (error.empty() && !ConfirmNamelessRows(object, shown, context.m_Prompt)) return kExitNothing;
    if (error.empty() && WriteProjectFile(object, path, &error)) return kExitDone;
    context.m_Err << "tav-cli: cannot write " << path << ": " << error << '\n';
    return kExitWriteFailed;
}

int SaveCliProject(CCliContext& context, const CSurveyObject& object, const std::string& projectPath,
                   const std::vector<CNamelessRow>& shown) {
    // --output wins when both options are given; with neither, nothing is written and the result
    // is kExitDone.
    if (auto output = context.m_Args.Get("--output")) return WriteCliProject(context, object, *output, shown);
    if (context.m_Args.Has("--in-place")) return WriteCliProject(context, object, projectPath, shown);
    return kExitDone;
}
