/*
 * Declares the entry functions of the tav-cli commands, nineteen in all, one for each entry of the
 * command table in CliCommands.cpp; each takes the run's CCliContext and returns one of the kExit
 * codes.
 */
#pragma once
// The entry points of the tav-cli commands.

#include "cli/CliCommand.h"

int RunInfoCommand(CCliContext& context);
int RunPointsCommand(CCliContext& context);
int RunTreeCommand(CCliContext& context);
int RunTableCommand(CCliContext& context);
int RunConvertCommand(CCliContext& context);
int RunApproxCommand(CCliContext& context);
int RunInsertionCommand(CCliContext& context);
int RunAdjustCommand(CCliContext& context);
int RunReportCommand(CCliContext& context);
int RunStakeOutCommand(CCliContext& context);
int RunRouteCommand(CCliContext& context);
int RunExportSurveyCommand(CCliContext& context);
int RunMergeCommand(CCliContext& context);
int RunImportPlanTaskCommand(CCliContext& context);
int RunExportPlanTaskCommand(CCliContext& context);
int RunExportSchemeCommand(CCliContext& context);
int RunBlundersCommand(CCliContext& context);
int RunHeightsApproxCommand(CCliContext& context);
int RunHeightsAdjustCommand(CCliContext& context);
