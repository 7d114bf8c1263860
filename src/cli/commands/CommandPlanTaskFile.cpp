// tav-cli import-tpn and export-tpn: a planar task brought in from, or written to, a planar
// task file.
#include <charconv>
#include <ostream>

#include "cli/CliCommands.h"
#include "cli/CliProject.h"
#include "cli/CliPrompt.h"
#include "document/PlanTaskFile.h"
#include "model/SurveyObject.h"

int RunImportPlanTaskCommand(CCliContext& context) {
    const std::string& projectPath = context.m_Args.m_Positionals[0];
    const std::string& taskPath = context.m_Args.m_Positionals[1];
    auto object = LoadCliProject(context, projectPath);
    if (!object) return kExitUsage;
    std::string error;
    std::vector<std::string> warnings;
    // Warnings are reported first, even when the import fails, and the error follows them.
    std::optional<int32_t> id = ImportPlanTaskFile(*object, taskPath, &error, &warnings);
    for (const std::string& warning : warnings)
        context.m_Prompt.Inform(warning, kProgramCaption, EPromptIcon::Warning);
    if (!id) {
        context.m_Prompt.Inform(error, kProgramCaption, EPromptIcon::Error);
        return kExitUsage;
    }
    // The number of the new task goes to stdout before the project is saved.
    context.m_Out << "Задача " << *id << '\n';
    return SaveCliProject(context, *object, projectPath);
}

int RunExportPlanTaskCommand(CCliContext& context) {
    const std::string option = context.m_Args.Get("--task").value_or("");
    int32_t taskId = 0;
    auto [end, parseError] = std::from_chars(option.data(), option.data() + option.size(), taskId);
    // The empty check makes a missing --task a usage error; from_chars for int32_t also accepts a
    // leading minus.
    if (option.empty() || parseError != std::errc() || end != option.data() + option.size()) {
        context.m_Err << "tav-cli: --task N (a planar task number) is required\n";
        return kExitUsage;
    }
    const std::string& projectPath = context.m_Args.m_Positionals[0];
    const std::string& taskPath = context.m_Args.m_Positionals[1];
    auto object = LoadCliProject(context, projectPath);
    if (!object) return kExitUsage;
    // The task is looked up before the file name is checked, so an unknown task is reported first.
    if (!object->m_PlanTasks.FindById(taskId)) {
        context.m_Err << "tav-cli: the project has no planar task " << taskId << '\n';
        return kExitUsage;
    }
    // An empty string means the name is accepted; any other text is printed as the reason.
    std::string error = PlanTaskFileNameRefusal(*object, taskPath);
    if (!error.empty()) {
        context.m_Err << "tav-cli: " << error << '\n';
        return kExitUsage;
    }
    if (!ExportPlanTaskFile(*object, taskId, taskPath, &error)) {
        // The path printed is the one PlanTaskFilePath gives for the argument, not the argument as
        // typed.
        context.m_Err << "tav-cli: cannot write " << PlanTaskFilePath(taskPath) << ": " << error << '\n';
        return kExitWriteFailed;
    }
    return kExitDone;
}
