// "Ведомость статистического анализа уравнивания": the global test, the error ellipses and the
// residual statistics of every observation, in the box style of the other planar statements.

#include <cmath>
#include <optional>
#include <string>

#include "core/text/Format.h"
#include "model/settings/ObjectSettings.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/diagnostics/NetworkDiagnostics.h"
#include "planar/network/PlanNetwork.h"
#include "planar/statements/PlanStatements.h"
#include "planar/statements/StatementText.h"
#include "report/ReportSink.h"

namespace {

constexpr int kEllipseRuleWidth = 79;
constexpr int kObservationRuleWidth = 127;

const char* NameOf(const CNetPoint* point) { return point != nullptr ? point->m_strName.c_str() : ""; }

// An unlisted kind gives an empty column.
const char* KindText(EObservationKind kind) {
    switch (kind) {
        case EObservationKind::Angle: return "Угол";
        case EObservationKind::Azimuth: return "Д.угол";
        case EObservationKind::Distance: return "Расст.";
    }
    return "";
}

// How the line under the table names an observation.
std::string Description(const CObservationDiagnostics& row) {
    switch (row.m_eKind) {
        case EObservationKind::Angle:
            return std::string("угол ") + NameOf(row.m_pFrom) + " - " + NameOf(row.m_pAt) + " - " + NameOf(row.m_pTo);
        case EObservationKind::Azimuth:
            return std::string("дирекционный угол ") + NameOf(row.m_pFrom) + " - " + NameOf(row.m_pTo);
        case EObservationKind::Distance:
            return std::string("расстояние ") + NameOf(row.m_pFrom) + " - " + NameOf(row.m_pTo);
    }
    return "";
}

// Angular values are printed in seconds, distances in metres.
std::optional<double> InPrintedUnit(const CObservationDiagnostics& row, std::optional<double> value) {
    // An angular value in radians is scaled to seconds; an empty value stays empty.
    if (value && row.IsAngular()) return *value * kRhoSeconds;
    return value;
}

void WriteNetworkTest(const CNetworkDiagnostics& diagnostics, CReportSink& report) {
    const CGlobalTest& test = diagnostics.m_Test;
    report.AddText(Format("Число измерений n = %lld", static_cast<long long>(test.m_nObservations)));
    report.AddText(Format("Число неизвестных u = %lld", static_cast<long long>(test.m_nUnknowns)));
    report.AddText(Format("Число избыточных измерений f = n - u = %lld", static_cast<long long>(test.m_nRedundancy)));
    report.AddText(Format("Ошибка единицы веса mu = %lf", test.m_dMu));
    report.AddText("Априорная ошибка единицы веса = 1");
    // An empty verdict means no test was made. The statistic and the chi-square bounds are printed
    // only when the verdict holds a value.
    if (!test.m_bAccepted) {
        report.AddText("Избыточных измерений нет: гипотеза не проверяется");
        return;
    }
    report.AddText(Format("Статистика mu^2 * f = %.3lf", test.m_dStatistic));
    // The significance is stored as a fraction, so 0.05 prints as 5 %. In this direct Format, %%
    // gives a literal percent sign.
    report.AddText(Format("Критические значения хи-квадрат(f) при уровне значимости %g %%: %.3lf и %.3lf",
                          100.0 * diagnostics.m_Levels.m_dSignificance, *test.m_dLowerBound, *test.m_dUpperBound));
    report.AddText(*test.m_bAccepted ? "Гипотеза принимается" : "Гипотеза отвергается");
}

void WriteEllipses(const CNetworkDiagnostics& diagnostics, CReportSink& report, const CObjectSettings& settings) {
    const std::string rule = StatementRule(kEllipseRuleWidth);
    const std::string angleFormat = StatementAngleFormat(settings);
    const bool seconds = PrintsSeconds(settings);
    // The axis direction angle goes in through %s, already formatted as text by
    // FormatStatementAngle.
    const std::string row = Format("| %%12s | %%9.%dlf | %%9.%dlf | %%s | %%9.%dlf | %%9.%dlf |\n",
                                   settings.m_nLinearDecimals, settings.m_nLinearDecimals,
                                   settings.m_nLinearDecimals, settings.m_nLinearDecimals);
    report.AddText(Format("\nЭллипсы ошибок пунктов (полуоси в м, доверительная вероятность %g %%):",
                          100.0 * diagnostics.m_Levels.m_dConfidence));
    report.AddText(rule + "\n");
    report.AddText("|   Название   |      Стандартный эллипс ошибок       |  Доверительный эллипс |\n");
    report.AddText("|    пункта    |--------------------------------------|-----------------------|\n");
    report.AddText("|              |     a     |     b     | Дир.угол оси |     a     |     b     |\n");
    report.AddText(rule + "\n");
    // Rows come in the order of the diagnostics' ellipse list.
    for (const CPointEllipse& ellipse : diagnostics.m_Ellipses)
        report.AddText(Format(row, NameOf(ellipse.m_pPoint), ellipse.m_dA, ellipse.m_dB,
                              FormatStatementAngle(angleFormat, seconds, settings.m_nAngleDecimals, ellipse.m_dTheta),
                              ellipse.m_dConfidenceA, ellipse.m_dConfidenceB));
    report.AddText(rule + "\n");
}

void WriteObservations(const CNetworkDiagnostics& diagnostics, CReportSink& report, const CObjectSettings& settings) {
    const std::string rule = StatementRule(kObservationRuleWidth);
    // Both row kinds share one layout and differ only in decimals: angle decimals for values
    // converted to seconds, linear decimals for metres.
    auto rowFormat = [](int decimals) {
        return Format("| %%-6s | %%10s | %%10s | %%10s | %%10.%dlf | %%9.%dlf | %%5.3lf | %%7.2lf | %%7.2lf | %%9.%dlf "
                      "| %%-10s |\n",
                      decimals, decimals, decimals);
    };
    const std::string angularRow = rowFormat(settings.m_nAngleDecimals);
    const std::string distanceRow = rowFormat(settings.m_nLinearDecimals);

    report.AddText("\nИзмерения (поправки и ошибки углов в секундах, расстояний в метрах):");
    report.AddText(rule + "\n");
    report.AddText("|  Вид   |   Назад    |  Стояния   |   Вперед   |  Поправка  |  Ошибка   |   r   |    w    |   tau   "
                   "| Мин.обн.  |  Отметка   |\n");
    report.AddText("|        |    /От     |            |    /До     |     v      |    mv     |       |         |         "
                   "|  ошибка   |            |\n");
    report.AddText(rule + "\n");
    for (const CObservationDiagnostics& row : diagnostics.m_Observations) {
        // A flagged and weak observation gets "* неконтр.", a weak one alone gets "неконтр.", and
        // a flagged one alone gets "*".
        std::string mark = row.m_bFlagged ? "*" : "";
        if (row.IsWeak()) mark += mark.empty() ? "неконтр." : " неконтр.";
        // The residual and its error are converted to seconds for angular rows before printing.
        report.AddText(Format(row.IsAngular() ? angularRow : distanceRow, KindText(row.m_eKind), NameOf(row.m_pFrom),
                              NameOf(row.m_pAt), NameOf(row.m_pTo), *InPrintedUnit(row, row.m_dResidual),
                              *InPrintedUnit(row, row.m_dResidualError), row.m_dRedundancy, row.m_dW, row.m_dTau,
                              InPrintedUnit(row, row.m_dMinimalBias), mark));
    }
    report.AddText(rule + "\n");
}

void WriteConclusion(const CNetworkDiagnostics& diagnostics, CReportSink& report) {
    const double alpha = 100.0 * diagnostics.m_Levels.m_dSignificance;
    // Legend lines for the two marks and for the minimal bias column, then the verdict on the
    // observation with the largest |w|.
    report.AddText(Format("*: |w| > %.3lf (уровень значимости %g %%)", diagnostics.m_dCriticalW, alpha));
    report.AddText(Format("неконтр.: r < %g, измерение практически не контролируется", kWeakRedundancy));
    report.AddText(Format("Мин.обн. ошибка: при мощности теста %g %% (параметр нецентральности %.3lf)",
                          100.0 * diagnostics.m_Levels.m_dPower, diagnostics.m_dNonCentrality));
    // An empty index of the largest |w| means no observation is controlled by the others.
    if (!diagnostics.m_nLargestW) {
        report.AddText("\nНи одно измерение не контролируется другими");
        return;
    }
    const CObservationDiagnostics& largest = diagnostics.m_Observations[*diagnostics.m_nLargestW];
    // A flagged observation is named as the likely blunder with its signed w; otherwise the
    // largest w is printed as an absolute value.
    if (largest.m_bFlagged)
        report.AddText(Format("\nНаиболее вероятная грубая ошибка: %s (w = %.2lf)", Description(largest), *largest.m_dW));
    else
        report.AddText(Format("\nГрубых ошибок не обнаружено; наибольшее |w| = %.2lf: %s", std::fabs(*largest.m_dW),
                              Description(largest)));
}

}  // namespace

void WriteDiagnosticStatement(const CNetworkDiagnostics& diagnostics, CReportSink& report,
                              const CObjectSettings& settings) {
    // The sections are written in this order: the global test, the ellipses, the observation table
    // and the conclusion.
    report.AddText("Ведомость статистического анализа уравнивания\n\n");
    WriteNetworkTest(diagnostics, report);
    WriteEllipses(diagnostics, report, settings);
    WriteObservations(diagnostics, report, settings);
    WriteConclusion(diagnostics, report);
}
