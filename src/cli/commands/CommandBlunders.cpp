// tav-cli blunders: "Поиск ошибок" over planar tasks, the listing on stdout. Nothing is saved:
// the search leaves the project as it was.
#include <ostream>

#include "cli/CliCommands.h"
#include "cli/CliProject.h"
#include "cli/CliPrompt.h"
#include "cli/CliTaskRange.h"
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

}  // namespace

int RunBlundersCommand(CCliContext& context) {
    const std::string& path = context.m_Args.m_Positionals[0];
    auto object = LoadCliProject(context, path);
    if (!object) return kExitUsage;
    auto range = SelectTaskRange(context.m_Args.Get("--tasks"), object->m_PlanTasks, context.m_Err);
    if (!range) return kExitUsage;

    CBlundersPrompt prompt(context.m_Prompt, context.m_Args.Has("--recompute"));
    CReportText report;
    const int result = SearchPlanBlunders(*object, range->m_nFirst, range->m_nLast, prompt, report, nullptr);
    context.m_Out << report.JoinedLines();
    return result < 0 ? kExitNothing : kExitDone;
}
