/*
 * Writes the adjusted measurements statement as three boxed tables: angles formed from the
 * stations' directions, measured direction angles and measured distances. Each row gives the
 * measured value, the correction (adjusted minus measured) and the adjusted value computed from
 * the current coordinates. Angles come from Stations() in creation order. Direction angles and
 * distances come from the Sides() walk, filtered by the measured flags. CMeasurementFormats
 * carries the formats built once from the settings for all three writers.
 */
#include <string>

#include "core/angles/AngleConstants.h"
#include "core/text/Format.h"
#include "core/angles/PlaneGeometry.h"
#include "model/settings/ObjectSettings.h"
#include "planar/network/PlanNetwork.h"
#include "planar/statements/PlanStatements.h"
#include "planar/statements/StatementText.h"
#include "report/ReportSink.h"

namespace {

constexpr int kAngleRuleWidth = 83;
constexpr int kSideRuleWidth = 70;

struct CMeasurementFormats {
    bool m_bSeconds = false;
    int m_nAngleDecimals = 1;
    std::string m_strAngle;       // 12 characters
    std::string m_strCorrection;  // 10 characters
    std::string m_strDistanceRow;

    std::string Angle(double radians) const {
        return FormatStatementAngle(m_strAngle, m_bSeconds, m_nAngleDecimals, radians);
    }
    // CorrectionValue is given the seconds flag, matching the header's "в сек." or "в мин.".
    std::string Correction(double v) const { return Format(m_strCorrection, CorrectionValue(v, m_bSeconds)); }
};

// One row per pair of directions of each station: the consecutive pairs and, with more than
// two directions, the closing pair (last, first) - the angles the adjustment used.
void WriteAngleRows(const CPlanNetwork& network, CReportSink& report, const CMeasurementFormats& formats) {
    for (const auto& station : network.Stations()) {
        const auto& directions = station->m_Directions;
        const size_t count = directions.size();
        // A station with fewer than two directions yields no angle.
        if (count < 2) continue;
        // With 3 directions the rows are (0,1), (1,2) and (2,0). With 2 directions there is only
        // (0,1), since a closing pair would repeat the same angle.
        const size_t pairs = count > 2 ? count : 1;
        for (size_t j = 1; j <= pairs; ++j) {
            const CNetDirection& back = directions[j - 1];
            const CNetDirection& fore = directions[j % count];
            const CNetPoint* backPoint = station->Target(back);
            const CNetPoint* forePoint = station->Target(fore);
            const CNetPoint& vertex = *station->m_pPoint;
            // Example: back 5.0 and fore 1.0 give -4.0, raised by a full turn to about 2.283.
            double measured = fore.m_dValue - back.m_dValue;
            if (measured < 0) measured += angle::kFullTurn;
            // A small angle is compared with the plain difference of the direction angles, so a
            // value a hair below zero stays a small correction instead of nearly a full turn.
            const double adjusted = measured <= network.m_dSmallAngle
                                        ? DirectionAngle(vertex, *forePoint) - DirectionAngle(vertex, *backPoint)
                                        : HorizontalAngle(*backPoint, vertex, *forePoint);
            report.AddText(Format("| %10s | %10s | %10s | %s | %s | %s |\n", backPoint->m_strName, vertex.m_strName,
                                  forePoint->m_strName, formats.Angle(measured),
                                  formats.Correction(adjusted - measured), formats.Angle(adjusted)));
        }
    }
}

void WriteAzimuthRows(const CPlanNetwork& network, CReportSink& report, const CMeasurementFormats& formats) {
    for (const CNetSide* side : network.Sides()) {
        if (!side->Has(CNetSide::kAzimuthMeasured)) continue;
        // The stored value, reduced by SetAzimuthFrom, is the measured angle from the first end.
        const double measured = side->AzimuthFrom(side->m_pFirst);
        const double adjusted = DirectionAngle(*side->m_pFirst, *side->m_pSecond);
        // The correction is wrapped into minus pi to pi. For example, measured 6.2 and adjusted
        // 0.05 give -6.15 plus 2 pi, about 0.133, not almost a full turn.
        double correction = adjusted - measured;
        if (correction > angle::kHalfTurn) correction -= angle::kFullTurn;
        else if (correction < -angle::kHalfTurn) correction += angle::kFullTurn;
        report.AddText(Format("| %10s | %10s | %s | %s | %s |\n", side->m_pFirst->m_strName,
                              side->m_pSecond->m_strName, formats.Angle(measured), formats.Correction(correction),
                              formats.Angle(adjusted)));
    }
}

void WriteDistanceRows(const CPlanNetwork& network, CReportSink& report, const CMeasurementFormats& formats) {
    for (const CNetSide* side : network.Sides()) {
        // Every distance row is printed from the side's first end to its second, whichever way it
        // was measured.
        if (!side->Has(CNetSide::kDistanceMeasured)) continue;
        const double measured = side->m_dDistance;
        const double adjusted = Distance(*side->m_pFirst, *side->m_pSecond);
        report.AddText(Format(formats.m_strDistanceRow, side->m_pFirst->m_strName, side->m_pSecond->m_strName,
                              measured, adjusted - measured, adjusted));
    }
}

}  // namespace

void WriteMeasurementStatement(const CPlanNetwork& network, CReportSink& report, const CObjectSettings& settings) {
    const int angular = settings.m_nAngleDecimals;
    const int linear = settings.m_nLinearDecimals;
    CMeasurementFormats formats;
    formats.m_bSeconds = PrintsSeconds(settings);
    formats.m_nAngleDecimals = angular;
    formats.m_strAngle = StatementAngleFormat(settings);
    // The width of 10 matches the correction column of both angle tables.
    formats.m_strCorrection = Format("%%10.%dlf", angular);
    formats.m_strDistanceRow =
        Format("| %%10s | %%10s | %%12.%dlf | %%10.%dlf | %%12.%dlf |\n", linear, linear, linear);
    const std::string angleRule = StatementRule(kAngleRuleWidth);
    const std::string sideRule = StatementRule(kSideRuleWidth);

    report.AddText("Ведомость уравненных измерений\n\n");
    report.AddText("Горизонтальные Углы:\n");
    report.AddText(angleRule + "\n");
    report.AddText("|   Пункт    |    Пункт   |   Пункт    |  Измеренный  |  Поправка  |  Уравненный  |\n");
    report.AddText(formats.m_bSeconds
                       ? "|   Назад    |   Стояния  |   Вперед   |     угол     |   в сек.   |     угол     |\n"
                       : "|   Назад    |   Стояния  |   Вперед   |     угол     |   в мин.   |     угол     |\n");
    report.AddText(angleRule + "\n");
    WriteAngleRows(network, report, formats);

    report.AddText(angleRule + "\n\n");
    report.AddText("Дирекционные углы:\n");
    report.AddText(sideRule + "\n");
    report.AddText("|     От     |     До     |  Измеренный  |  Поправка  |  Уравненный  |\n");
    report.AddText(formats.m_bSeconds ? "|   пункта   |   пункта   |     угол     |    в сек.  |     угол     |\n"
                                      : "|   пункта   |   пункта   |     угол     |    в мин.  |     угол     |\n");
    report.AddText(sideRule + "\n");
    WriteAzimuthRows(network, report, formats);

    report.AddText(sideRule + "\n\n");
    report.AddText("Расстояния:\n");
    report.AddText(sideRule + "\n");
    report.AddText("|     От     |      До    |  Измеренное  |  Поправка  |  Уравненное  |\n");
    report.AddText("|   пункта   |   пункта   |  расстояние  |    в м.    |  расстояние  |\n");
    report.AddText(sideRule + "\n");
    WriteDistanceRows(network, report, formats);
    report.AddText(sideRule + "\n");
}
