// tav-cli convert: read a project (a project file or a legacy archive) and write it as a project
// file.
#include "cli/CliCommands.h"
#include "cli/CliProject.h"
#include "model/SurveyObject.h"

int RunConvertCommand(CCliContext& context) {
    auto object = LoadCliProject(context, context.m_Args.m_Positionals[0]);
    if (!object) return kExitUsage;
    return WriteCliProject(context, *object, context.m_Args.m_Positionals[1]);
}
