#pragma once
// The planar commands every table of the planar networks offers ("Расчет", "Расчет вставки",
// "Уравнивание", "Поиск ошибок", "Реккурентное уравнивание"), run on a range of planar tasks.

#include <cstdint>

#include "tables/NodeTable.h"

// True for the five planar commands.
bool IsPlanTableCommand(ETableCommand command);

// Runs a planar command on the tasks first..last (identifiers, either order): what the
// computation returns; -1 for "Реккурентное уравнивание", which has no computation attached,
// and for a command that is not planar.
int RunPlanTableCommand(CTableContext& context, ETableCommand command, int32_t first, int32_t last);
