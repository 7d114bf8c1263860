#include "core/text/Format.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/network/PlanNetwork.h"
#include "planar/statements/PlanStatements.h"
#include "planar/statements/StatementText.h"
#include "report/ReportSink.h"

namespace {

constexpr int kPrecisionRuleWidth = 107;

const char* NameOf(const CNetPoint* point) { return point != nullptr ? point->m_strName.c_str() : ""; }

}  // namespace

void WritePrecisionStatement(const CPrecisionEstimate& estimate, CReportSink& report) {
    const std::string rule = StatementRule(kPrecisionRuleWidth);
    report.AddText("Ведомость оценки точности\n\n");
    report.AddText(Format("Ошибка единицы веса = %lf\n", estimate.m_dMu));
    report.AddText(rule);
    report.AddText("|   Название   |   Средние квадратические ошибки                                           |              |\n");
    report.AddText("|    пункта    |---------------------------------------------------------------------------|   На пункт   |\n");
    report.AddText("|              |     M      |    Mx     |    My     |    Ms     |    Ms/S   |      Ma      |              |\n");
    report.AddText(rule);
    for (const CPrecisionRow& row : estimate.m_Rows) {
        if (row.m_bFirstOfPoint)
            report.AddText(Format("| %12s | %10.3lf | %9.3lf | %9.3lf | %9.3lf | %9.3lf | %12.3lf | %12s |\n",
                                  NameOf(row.m_pPoint), row.m_dM, row.m_dMx, row.m_dMy, row.m_dMs, row.m_dT,
                                  row.m_dMa, NameOf(row.m_pOther)));
        else
            report.AddText(Format("|                                                   | %9.3lf | %9.3lf | %12.3lf | %12s |\n",
                                  row.m_dMs, row.m_dT, row.m_dMa, NameOf(row.m_pOther)));
    }
    report.AddText(rule);
}
