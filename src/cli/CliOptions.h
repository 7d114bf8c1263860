#pragma once
// Command-line parsing of tav-cli: the command word, its positional arguments and its options,
// which may stand before or after the positional arguments.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct CCliOptionSpec {
    std::string m_strName;     // "--settings"
    bool m_bTakesValue = false;
    std::string m_strAlias;    // "-o" for "--output", may be empty
    bool m_bRepeatable = false;  // may be given more than once (the table command's actions)
};

struct CCliArguments {
    std::string m_strCommand;
    std::vector<std::string> m_Positionals;
    std::map<std::string, std::string> m_Options;  // by the option's long name; the first of repeats
    // Every option as given, in order: (long name, value).
    std::vector<std::pair<std::string, std::string>> m_Sequence;
    bool m_bHelp = false;

    bool Has(const std::string& name) const { return m_Options.count(name) != 0; }
    std::optional<std::string> Get(const std::string& name) const;
};

// Parses argv[1..]. Options not in specs, a missing option value and a repeated option that is
// not repeatable are errors (returned in error, with nullopt).
std::optional<CCliArguments> ParseCliArguments(const std::vector<std::string>& args,
                                               const std::vector<CCliOptionSpec>& specs,
                                               std::string& error);
