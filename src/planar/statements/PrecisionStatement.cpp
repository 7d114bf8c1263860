/*
 * Writes the precision statement into the report: the unit-weight error, a boxed header, one line
 * per row of the estimate and a closing rule. A row that begins a point prints the point's name,
 * all six errors and the other point's name. A following row of the same point prints only Ms,
 * Ms/S and Ma with the other point's name, blank under the name, M, Mx and My columns.
 */
#include "core/text/Format.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/network/PlanNetwork.h"
#include "planar/statements/PlanStatements.h"
#include "planar/statements/StatementText.h"
#include "report/ReportSink.h"

namespace {

// The length of the rule written above the header, between the header and the rows, and under the
// last row.
constexpr int kPrecisionRuleWidth = 107;

// A row without a point prints an empty name instead of reaching through a null pointer.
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
    // The first field of a continuation line is 51 blanks wide, which covers the name cell (14), M
    // (12), Mx (11) and My (11) with their three inner bars, so its Ms value lines up under the Ms
    // column.
    for (const CPrecisionRow& row : estimate.m_Rows) {
        if (row.m_bFirstOfPoint)
            report.AddText(Format("| %12s | %s | %s | %s | %s | %s | %s | %12s |\n", NameOf(row.m_pPoint),
                                  FormatFitted(row.m_dM, 10, 3), FormatFitted(row.m_dMx, 9, 3),
                                  FormatFitted(row.m_dMy, 9, 3), FormatFitted(row.m_dMs, 9, 3),
                                  FormatFitted(row.m_dT, 9, 3), FormatFitted(row.m_dMa, 12, 3),
                                  NameOf(row.m_pOther)));
        else
            report.AddText(Format("|                                                   | %s | %s | %s | %12s |\n",
                                  FormatFitted(row.m_dMs, 9, 3), FormatFitted(row.m_dT, 9, 3),
                                  FormatFitted(row.m_dMa, 12, 3), NameOf(row.m_pOther)));
    }
    report.AddText(rule);
}
