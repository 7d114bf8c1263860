// tav-cli: the computations of TAV without a window, one command per run.
#include <unistd.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/CliPrompt.h"
#include "cli/CliSettingsFile.h"
#include "model/settings/Profile.h"
#include "platform/IniProfile.h"

namespace {
// The options text shared by both help screens, printed after the command list or after a
// command's own help.
const char* kCommonHelp =
    "Common options (before or after the arguments):\n"
    "  --settings FILE      the settings store to use (default: the per-user store)\n"
    "  --answer yes|no      how every Yes/No question is answered (default yes)\n"
    "  -o FILE, --output FILE\n"
    "                       where a command that changes the project writes it\n"
    "  --in-place           write a changed project over the project file\n"
    "                       (by default a changed project is not written anywhere)\n"
    "  --help               this text, or a command's own with COMMAND --help\n"
    "\n"
    "stdout: what the report window would show, one line per line, UTF-8\n"
    "stderr: every message box as \"<caption>: <text>\"\n"
    "exit:   0 done; 1 cancelled or nothing to do; 2 bad usage or an unreadable project;\n"
    "        3 the result (the project, a task file or the settings store) could not be written\n";

void PrintOverallHelp(std::ostream& out) {
    out << "Usage: tav-cli COMMAND [ARGUMENTS] [OPTIONS]\n\nCommands:\n";
    for (const CCliCommand& command : CliCommands()) out << "  " << command.m_strSynopsis << '\n';
    out << '\n' << kCommonHelp;
}

void PrintCommandHelp(std::ostream& out, const CCliCommand& command) {
    out << "Usage: tav-cli " << command.m_strSynopsis << " [OPTIONS]\n\n"
        << command.m_strHelp << '\n'
        << kCommonHelp;
}

const CCliCommand* FindCommand(const std::string& name) {
    for (const CCliCommand& command : CliCommands())
        if (command.m_strName == name) return &command;
    return nullptr;
}

int UsageError(const std::string& message) {
    std::cerr << "tav-cli: " << message << "\nTry 'tav-cli --help'.\n";
    return kExitUsage;
}
}  // namespace

int main(int argc, char** argv) {
    // The program name is dropped, so words holds only what the user typed.
    std::vector<std::string> words(argv + 1, argv + argc);

    // Find the command word first, so that its own options are known to the parser.
    std::vector<CCliOptionSpec> allOptions = CommonCliOptions();
    // This first pass accepts the options of every command, because the command word is not known
    // yet. An option that belongs to another command gets through here and is only rejected by the
    // second pass.
    for (const CCliCommand& command : CliCommands())
        for (const CCliOptionSpec& option : command.m_Options) allOptions.push_back(option);
    std::string error;
    auto probe = ParseCliArguments(words, allOptions, error);
    if (!probe) return UsageError(error);
    // With no command word, a bare --help is a request and goes to stdout with exit 0. Anything
    // else is a usage error, so the same text goes to stderr.
    if (probe->m_strCommand.empty()) {
        if (probe->m_bHelp) {
            PrintOverallHelp(std::cout);
            return kExitDone;
        }
        PrintOverallHelp(std::cerr);
        return kExitUsage;
    }
    const CCliCommand* command = FindCommand(probe->m_strCommand);
    if (!command) return UsageError("unknown command " + probe->m_strCommand);

    // The second pass knows only the common options and this command's own, so the same words are
    // parsed again under stricter rules.
    std::vector<CCliOptionSpec> options = CommonCliOptions();
    options.insert(options.end(), command->m_Options.begin(), command->m_Options.end());
    auto args = ParseCliArguments(words, options, error);
    if (!args) return UsageError(error);
    if (args->m_bHelp) {
        PrintCommandHelp(std::cout, *command);
        return kExitDone;
    }
    // Both bounds are inclusive. For a command with one to two positionals, zero or three are
    // refused.
    if (args->m_Positionals.size() < command->m_nMinPositionals ||
        args->m_Positionals.size() > command->m_nMaxPositionals)
        return UsageError("usage: tav-cli " + command->m_strSynopsis);
    // If --answer is absent, every Yes/No question is answered yes.
    std::string answer = args->Get("--answer").value_or("yes");
    if (answer != "yes" && answer != "no") return UsageError("--answer takes yes or no");
    if (args->Has("--output") && args->Has("--in-place"))
        return UsageError("-o and --in-place exclude each other");
    // Commands that never write the project refuse the output options outright instead of ignoring
    // them.
    if (!command->m_bWritesProject && (args->Has("--output") || args->Has("--in-place")))
        return UsageError(command->m_strName + " does not change the project: -o and --in-place do not apply");

    std::unique_ptr<CIniProfile> profile;
    // Every file the run reads or writes is offered to SettingsStoreRefusal: the positionals, plus
    // the -o target when one is given. A non-empty result is the reason for refusing the store.
    if (auto settings = args->Get("--settings")) {
        std::vector<std::string> files = args->m_Positionals;
        if (auto output = args->Get("--output")) files.push_back(*output);
        const std::string refusal = SettingsStoreRefusal(*settings, files);
        if (!refusal.empty()) return UsageError("--settings " + *settings + ": " + refusal);
        profile = std::make_unique<CIniProfile>(*settings);
    } else {
        // Without --settings the profile is default-constructed, which the help text calls the
        // per-user store.
        profile = std::make_unique<CIniProfile>();
    }
    CCliPrompt prompt(std::cerr, answer == "yes");
    CCliContext context{*args, *profile, prompt, std::cout, std::cerr};
    // Commands can read this to tell a terminal on stderr from a file or pipe.
    context.m_bErrIsTerminal = isatty(STDERR_FILENO) != 0;
    int code = command->m_pRun(context);
    // stdout is flushed before the settings store is written, so the report is complete even when
    // the store then fails.
    std::cout.flush();
    if (!profile->Flush()) {
        std::cerr << "tav-cli: cannot write the settings store " << profile->GetPath() << '\n';
        // A failed store write only replaces exit 0 or 1 with 3. For example, a usage error (2)
        // stays 2, and a cancelled run (1) becomes 3.
        if (code == kExitDone || code == kExitNothing) code = kExitWriteFailed;
    }
    return code;
}
