#include "cli/CliProject.h"

#include <filesystem>
#include <ostream>

#include "cli/CliPrompt.h"
#include "core/Format.h"
#include "io/ProjectFile.h"
#include "model/SurveyObject.h"
#include "survey/SurveyRecompute.h"

namespace {
std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

bool HasProjectExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    if (extension.size() != 4) return false;
    for (size_t i = 1; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(extension[i])) != kProjectExtension[i - 1])
            return false;
    return true;
}
}  // namespace

std::unique_ptr<CSurveyObject> LoadCliProject(CCliContext& context, const std::string& path) {
    if (!HasProjectExtension(path)) {
        context.m_Err << "tav-cli: " << path
                      << ": only project files (.tvb) can be read by this version\n";
        return nullptr;
    }
    CProjectReadResult result = ReadProjectFile(path, context.m_Profile);
    if (!result.m_pObject) {
        context.m_Prompt.Inform(Format(kFileCorrupted, path), kProgramCaption, EPromptIcon::Error);
        return nullptr;
    }
    for (const std::string& warning : result.m_Warnings)
        context.m_Prompt.Inform(warning, kProgramCaption, EPromptIcon::Warning);
    result.m_pObject->m_strFileName = AbsolutePath(path);
    // An opened project shows its field surveys computed against the catalogue.
    RecomputeFieldSurveys(*result.m_pObject);
    return std::move(result.m_pObject);
}

int WriteCliProject(CCliContext& context, const CSurveyObject& object, const std::string& path) {
    std::string error;
    if (WriteProjectFile(object, path, &error)) return kExitDone;
    context.m_Err << "tav-cli: cannot write " << path << ": " << error << '\n';
    return kExitUsage;
}

int SaveCliProject(CCliContext& context, const CSurveyObject& object, const std::string& projectPath) {
    if (auto output = context.m_Args.Get("--output")) return WriteCliProject(context, object, *output);
    if (context.m_Args.Has("--in-place")) return WriteCliProject(context, object, projectPath);
    return kExitDone;
}
