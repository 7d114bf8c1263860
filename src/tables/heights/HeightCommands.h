#pragma once
// The height network commands the tables of the height tasks, their levelling lines and their
// sections share: "Расчет" (approximate heights) and "Уравнивание" (the adjustment with its
// statements) on a range of task ids.

#include <cstdint>

#include "tables/NodeTable.h"

// Whether the command is one of the two.
bool IsHeightCommand(ETableCommand command);
// Runs Calculate or Adjust on the tasks first..last; -1 for any other command.
int RunHeightCommand(const CTableContext& context, ETableCommand command, int32_t first, int32_t last);
