/*
 * Turns the argument words of a run into a CCliArguments. Plain words become the command and its
 * positionals. Each option word is checked against the specs, its value is taken inline or from
 * the next word, and it is recorded both by name and in order.
 */
#include "cli/CliOptions.h"

std::optional<std::string> CCliArguments::Get(const std::string& name) const {
    auto it = m_Options.find(name);
    if (it == m_Options.end()) return std::nullopt;
    return it->second;
}

namespace {
const CCliOptionSpec* FindSpec(const std::vector<CCliOptionSpec>& specs, const std::string& word) {
    for (const auto& known : specs)
        if (known.m_strName == word || (!known.m_strAlias.empty() && known.m_strAlias == word))
            return &known;
    return nullptr;
}
}  // namespace

std::optional<CCliArguments> ParseCliArguments(const std::vector<std::string>& args,
                                               const std::vector<CCliOptionSpec>& specs,
                                               std::string& error) {
    CCliArguments result;
    bool onlyPositionals = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string word = args[i];
        // Empty words and a lone "-" count as plain words, and after "--" every word does, even
        // "--help".
        if (onlyPositionals || word.empty() || word[0] != '-' || word == "-") {
            if (result.m_strCommand.empty())
                result.m_strCommand = word;
            else
                result.m_Positionals.push_back(word);
            continue;
        }
        if (word == "--") {
            onlyPositionals = true;
            continue;
        }
        // Help is handled before the spec lookup, so it needs no spec and is never reported as an
        // unknown option.
        if (word == "--help" || word == "-h") {
            result.m_bHelp = true;
            continue;
        }
        std::string value;
        bool inlineValue = false;
        // Only long options split at the first "=": "--output=a=b" gives the value "a=b", while
        // "-o=x" stays whole and fails as unknown.
        if (auto eq = word.find('='); word.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = word.substr(eq + 1);
            word = word.substr(0, eq);
            inlineValue = true;
        }
        const CCliOptionSpec* known = FindSpec(specs, word);
        if (!known) {
            error = "unknown option " + word;
            return std::nullopt;
        }
        if (known->m_bTakesValue && !inlineValue) {
            if (i + 1 >= args.size()) {
                error = "option " + known->m_strName + " needs a value";
                return std::nullopt;
            }
            // The next word is taken as the value even when it starts with "-".
            value = args[++i];
        } else if (!known->m_bTakesValue && inlineValue) {
            error = "option " + known->m_strName + " takes no value";
            return std::nullopt;
        }
        // emplace keeps the first value, so the later values of a repeatable option are found only
        // in m_Sequence.
        if (!result.m_Options.emplace(known->m_strName, value).second && !known->m_bRepeatable) {
            error = "option " + known->m_strName + " given twice";
            return std::nullopt;
        }
        result.m_Sequence.emplace_back(known->m_strName, value);
    }
    return result;
}
