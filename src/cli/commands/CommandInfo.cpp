// tav-cli info: the project's characteristics.
#include <ostream>

#include "cli/CliCommands.h"
#include "cli/CliProject.h"
#include "model/ObjectStatistics.h"
#include "model/SurveyObject.h"

// Read-only: the project is loaded and printed and never saved.
int RunInfoCommand(CCliContext& context) {
    const std::string& path = context.m_Args.m_Positionals[0];
    auto object = LoadCliProject(context, path);
    if (!object) return kExitUsage;
    // Adds no line break after the statistics text; it is printed exactly as BuildStatisticsText
    // returns it.
    context.m_Out << "Имя: " << object->m_strName << '\n'
                  << "Описание: " << object->m_strDescription << '\n'
                  << "Имя файла: " << object->m_strFileName << '\n'
                  << "Статистика:" << '\n'
                  << BuildStatisticsText(*object);
    return kExitDone;
}
