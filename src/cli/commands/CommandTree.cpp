// tav-cli tree: the project's outline as the tree shows it, with the key of every node.
#include <ostream>

#include "cli/CliCommands.h"
#include "cli/CliProject.h"
#include "core/text/Format.h"
#include "model/SurveyObject.h"
#include "outline/TreeOutline.h"

int RunTreeCommand(CCliContext& context) {
    auto object = LoadCliProject(context, context.m_Args.m_Positionals[0]);
    if (!object) return kExitUsage;
    CTreeOutline outline;
    outline.Build(*object);
    outline.Walk([&context](const COutlineNode& node, int depth) {
        context.m_Out << std::string(2 * static_cast<size_t>(depth), ' ') << Format("0x%08X", node.m_nKey) << "  "
                      << node.m_strText << '\n';
    });
    return kExitDone;
}
