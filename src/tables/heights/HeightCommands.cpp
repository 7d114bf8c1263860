#include "tables/heights/HeightCommands.h"

#include <utility>

#include "heights/HeightComputations.h"

bool IsHeightCommand(ETableCommand command) {
    return command == ETableCommand::Calculate || command == ETableCommand::Adjust;
}

int RunHeightCommand(const CTableContext& context, ETableCommand command, int32_t first, int32_t last) {
    // A selection made from the bottom up (or in a list sorted downwards) names its last task
    // first.
    if (first > last) std::swap(first, last);
    switch (command) {
    case ETableCommand::Calculate: return ComputeApproxHeights(context.m_Object, first, last, context.m_Prompt);
    case ETableCommand::Adjust:
        return AdjustHeights(context.m_Object, first, last, context.m_Prompt, context.m_Report);
    default: return -1;
    }
}
