// tav-cli merge: "Импорт" of another project's groups into a project.
#include <ostream>
#include <sstream>
#include <string>

#include "cli/CliCommands.h"
#include "cli/CliProject.h"
#include "cli/CliPrompt.h"
#include "document/ProjectMerge.h"
#include "model/SurveyObject.h"

namespace {
// Pairs a word accepted by --groups with the merge bit it sets.
struct CGroupName {
    const char* m_szName;
    uint32_t m_nGroup;
};
const CGroupName kGroupNames[] = {
    {"points", kMergePoints},           {"plan", kMergePlanTasks},
    {"heights", kMergeHeightTasks},     {"polar", kMergePolarSurvey},
    {"perp", kMergePerpSurvey},         {"design", kMergeDesignPoints},
    {"routes", kMergeRoutes},           {"stakeout", kMergeStakeOut},
    {"perp-stakeout", kMergePerpStakeOut}, {"areas", kMergeAreas},
};

// The comma-separated group names; false (with the bad name) for an unknown or empty list.
bool ParseGroups(const std::string& text, uint32_t& groups, std::string& bad) {
    // Cleared first, so the result holds only the bits of the names in this text.
    groups = 0;
    std::istringstream in(text);
    std::string word;
    // getline drops a trailing empty piece, so "points," is accepted, but "points,,plan" gives an
    // empty word that matches no name and is reported as bad.
    while (std::getline(in, word, ',')) {
        bool found = false;
        // Each word is compared with every table entry; matching any one of them sets its bit.
        for (const CGroupName& group : kGroupNames)
            if (word == group.m_szName) {
                groups |= group.m_nGroup;
                found = true;
            }
        if (!found) {
            bad = word;
            return false;
        }
    }
    // An empty text yields no words at all, so groups stays 0 and the whole text is reported as
    // the bad name.
    if (groups == 0) bad = text;
    return groups != 0;
}
}  // namespace

int RunMergeCommand(CCliContext& context) {
    CMergeOptions options;
    if (auto groups = context.m_Args.Get("--groups")) {
        std::string bad;
        if (!ParseGroups(*groups, options.m_nGroups, bad)) {
            context.m_Err << "tav-cli: unknown group '" << bad
                          << "' (groups: points,plan,heights,polar,perp,design,routes,stakeout,"
                             "perp-stakeout,areas)\n";
            return kExitUsage;
        }
    }
    // Without --replace the value is "ask", which leaves m_eReplace as CMergeOptions sets it.
    std::string replace = context.m_Args.Get("--replace").value_or("ask");
    if (replace == "yes")
        options.m_eReplace = EMergeReplace::Replace;
    else if (replace == "no")
        options.m_eReplace = EMergeReplace::Keep;
    else if (replace != "ask") {
        context.m_Err << "tav-cli: --replace takes yes, no or ask\n";
        return kExitUsage;
    }

    const std::string& projectPath = context.m_Args.m_Positionals[0];
    const std::string& otherPath = context.m_Args.m_Positionals[1];
    auto object = LoadCliProject(context, projectPath);
    if (!object) return kExitUsage;
    // The window stays silent when the other project cannot be read; a batch run must say why
    // it did nothing.
    auto other = ReadMergeSource(otherPath, context.m_Profile);
    if (!other) {
        context.m_Err << "tav-cli: " << otherPath << ": cannot be read as a project file\n";
        return kExitUsage;
    }
    // The other project is moved into the merge, so it is not used after this line.
    const CMergeResult merged = MergeSurveyObjects(*object, std::move(other), options, context.m_Prompt);
    // Only when nothing was added or replaced is the save skipped; a single replaced point is
    // enough to rewrite the project.
    if (merged.m_nPointsAdded + merged.m_nPointsReplaced + merged.m_nRecordsAdded == 0) {
        context.m_Err << "tav-cli: nothing to merge: no point or record of " << otherPath
                      << " was added or replaced\n";
        return kExitNothing;
    }
    return SaveCliProject(context, *object, projectPath);
}
