// tav-cli blunders: "Поиск ошибок" over planar tasks, the listing on stdout and, for a long
// search, how far it is on stderr. Nothing is saved: the search leaves the project as it was.
#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "cli/CliCommands.h"
#include "cli/CliProject.h"
#include "cli/CliPrompt.h"
#include "cli/CliTaskRange.h"
#include "core/StreamProgress.h"
#include "model/SurveyObject.h"
#include "planar/blunders/BlunderSearch.h"
#include "report/ReportText.h"

namespace {

// Answers the recompute question as --recompute says and every other one as --answer says.
class CBlundersPrompt : public CPrompt {
public:
    CBlundersPrompt(CCliPrompt& prompt, bool recompute) : m_Prompt(prompt), m_bRecompute(recompute) {}

    EPromptAnswer Ask(const std::string& text, const std::string& caption, EPromptButtons buttons,
                      EPromptIcon icon) override {
        if (text == kRecomputeQuestion && caption == kBlunderSearchCaption) {
            m_Prompt.Inform(text, caption, icon);
            return m_bRecompute ? EPromptAnswer::Yes : EPromptAnswer::No;
        }
        return m_Prompt.Ask(text, caption, buttons, icon);
    }
    void Inform(const std::string& text, const std::string& caption, EPromptIcon icon) override {
        m_Prompt.Inform(text, caption, icon);
    }

private:
    CCliPrompt& m_Prompt;
    bool m_bRecompute;
};

// Seconds: a finite number, not negative.
std::optional<double> ParseSeconds(const std::string& text) {
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0)
        return std::nullopt;
    return value;
}

}  // namespace

int RunBlundersCommand(CCliContext& context) {
    const std::string& path = context.m_Args.m_Positionals[0];
    double quiet = CStreamProgress::kQuietSeconds;
    if (auto option = context.m_Args.Get("--progress-after")) {
        const std::optional<double> seconds = ParseSeconds(*option);
        if (!seconds) {
            context.m_Err << "tav-cli: --progress-after takes a number of seconds, 0 or more\n";
            return kExitUsage;
        }
        quiet = *seconds;
    }
    auto object = LoadCliProject(context, path);
    if (!object) return kExitUsage;
    auto range = SelectTaskRange(context.m_Args.Get("--tasks"), object->m_PlanTasks, context.m_Err);
    if (!range) return kExitUsage;

    CBlundersPrompt prompt(context.m_Prompt, context.m_Args.Has("--recompute"));
    CReportText report;
    CStreamProgress progress(context.m_Err, kBlunderSearchCaption, context.m_bErrIsTerminal, quiet);
    const int result = SearchPlanBlunders(*object, range->m_nFirst, range->m_nLast, prompt, report, &progress);
    context.m_Out << report.JoinedLines();
    return result < 0 ? kExitNothing : kExitDone;
}
