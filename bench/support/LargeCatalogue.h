#pragma once
// A project of 100,000 control points with Cyrillic and Latin names (every fiftieth a fixed
// point), shared by the benchmarks of the catalogue table and of the table widget.

#include "core/Prompt.h"
#include "core/text/Format.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "report/ReportText.h"
#include "tables/TableContext.h"

namespace bench_catalogue {

inline constexpr int kPoints = 100000;

// The table says nothing while it is filled; a refusal would only be counted.
class CQuietPrompt : public CPrompt {
public:
    EPromptAnswer Ask(const std::string&, const std::string&, EPromptButtons, EPromptIcon) override {
        return EPromptAnswer::Yes;
    }
    void Inform(const std::string&, const std::string&, EPromptIcon) override {}
};

struct CProject {
    CProject() {
        static const char* const prefixes[] = {"Пункт ", "Rp", "ОП-", "ёлка ", "Марка "};
        for (int i = 0; i < kPoints; ++i) {
            CControlPoint* point = m_Object.m_Points.Lookup(Format("%s%d", prefixes[i % 5], (i * 7919) % kPoints), true);
            point->m_dX = 5000.0 + i * 0.731;
            point->m_dY = 3000.0 + (i % 977) * 1.137;
            point->m_nFlags = i % 50 == 0 ? point_flags::kInitial : point_flags::kComputed;
        }
    }
    CSurveyObject m_Object;
    CMemoryProfile m_Profile;
    CQuietPrompt m_Prompt;
    CReportText m_Report;
    CTableContext m_Context{m_Object, m_Profile, m_Prompt, m_Report};
};

inline CProject& Project() {
    static CProject project;
    return project;
}

}  // namespace bench_catalogue
