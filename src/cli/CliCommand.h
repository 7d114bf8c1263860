#pragma once
// What every tav-cli command gets, and the table of commands. A command returns the exit code:
// 0 done, 1 cancelled or nothing to do, 2 bad usage or an unreadable project, 3 the result
// (the project, a task file or the settings store) could not be written.

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/CliOptions.h"

class CProfile;
class CCliPrompt;

enum ECliExit { kExitDone = 0, kExitNothing = 1, kExitUsage = 2, kExitWriteFailed = 3 };

struct CCliContext {
    const CCliArguments& m_Args;
    CProfile& m_Profile;
    CCliPrompt& m_Prompt;
    std::ostream& m_Out;  // what the report window would show
    std::ostream& m_Err;  // message boxes, usage errors and the progress of long computations
    // Records the reading of the project left out: it must not be written over.
    std::vector<std::string> m_Dropped = {};
    bool m_bErrIsTerminal = false;  // m_Err is a terminal: progress rewrites one line
};

struct CCliCommand {
    std::string m_strName;
    std::string m_strSynopsis;  // "info PROJECT"
    std::string m_strHelp;      // what it does, its options
    std::vector<CCliOptionSpec> m_Options;  // beyond the common ones
    size_t m_nMinPositionals = 0;
    size_t m_nMaxPositionals = 0;
    int (*m_pRun)(CCliContext& context) = nullptr;
    // Takes -o and --in-place: the command changes the project and can keep the result.
    bool m_bWritesProject = true;
};

// Every command, in the order the overall help lists them.
const std::vector<CCliCommand>& CliCommands();

// The options every command takes.
std::vector<CCliOptionSpec> CommonCliOptions();
