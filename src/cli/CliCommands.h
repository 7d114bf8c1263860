#pragma once
// The entry points of the tav-cli commands.

#include "cli/CliCommand.h"

int RunInfoCommand(CCliContext& context);
int RunPointsCommand(CCliContext& context);
int RunConvertCommand(CCliContext& context);
int RunApproxCommand(CCliContext& context);
int RunInsertionCommand(CCliContext& context);
