/*
 * Writes the adjusted coordinate statement as two boxed tables, initial points first and then the
 * others. Each row lists a point's coordinates and, for every side ending at that point, the other
 * end with the direction angle and distance taken from the current coordinates. The formats are
 * built once from the settings' decimals. Their percent signs are doubled so that the first Format
 * leaves printf specifiers for the per-row call.
 */
#include <string>

#include "core/text/Format.h"
#include "core/angles/PlaneGeometry.h"
#include "model/settings/ObjectSettings.h"
#include "planar/network/PlanNetwork.h"
#include "planar/statements/PlanStatements.h"
#include "planar/statements/StatementText.h"
#include "report/ReportSink.h"

namespace {

constexpr int kCoordinateRuleWidth = 82;
constexpr const char* kCoordinateHeader =
    "|   Пункт      |     X     |     Y     |   На пункт   | Дирекц.угол   |Расстояние|";

// The rule, then for each listed point its line and one part per side. Every side part ends with a
// line feed and "|" + 38 blanks, so the next side continues that line under the point's columns
// and the last one leaves a spacer line behind.
std::string PointBlock(const CPlanNetwork& network, bool initial, const std::string& pointFormat,
                       const std::string& sideFormat, bool seconds, int angleDecimals) {
    std::string block = StatementRule(kCoordinateRuleWidth);
    for (const CNetPoint* point : network.Points()) {
        // A point with no sides is left out, even when it has coordinates.
        if (point->IsInitial() != initial || point->m_Sides.empty()) continue;
        // The point format starts with a line feed, and the first side part continues on that same
        // line.
        block += Format(pointFormat, point->m_strName, point->m_dX, point->m_dY);
        for (const CNetSide* side : point->m_Sides) {
            const CNetPoint* other = side->Other(point);
            // The angle is taken from this point, so a side listed under both of its ends shows
            // direction angles that differ by a half turn.
            const CStatementAngle angle = StatementAngle(DirectionAngle(*point, *other), angleDecimals, seconds);
            const double distance = Distance(*point, *other);
            // With seconds the side format takes degrees, minutes and seconds; otherwise it takes
            // degrees and decimal minutes. The trailing blank fills the %38c field, giving 38
            // blanks.
            if (seconds)
                block += Format(sideFormat, other->m_strName, angle.m_nDegrees, angle.m_nMinutes, angle.m_dSeconds,
                                distance, ' ');
            else
                block += Format(sideFormat, other->m_strName, angle.m_nDegrees, angle.DecimalMinutes(), distance, ' ');
        }
    }
    return block;
}

}  // namespace

void WriteCoordinateStatement(const CPlanNetwork& network, CReportSink& report, const CObjectSettings& settings) {
    const int coord = settings.m_nCoordDecimals;
    const int angular = settings.m_nAngleDecimals;
    const int linear = settings.m_nLinearDecimals;
    const bool seconds = PrintsSeconds(settings);
    // With 3 coordinate decimals this yields "\n| %12s | %9.3lf | %9.3lf ".
    const std::string pointFormat = Format("\n| %%12s | %%9.%dlf | %%9.%dlf ", coord, coord);
    const std::string sideFormat =
        seconds ? Format("| %%12s | %%3ld %%2ld %%5.%dlf | %%9.%dlf |\n|%%38c", angular, linear)
                : Format("| %%12s | %%3ld %%5.%dlf    | %%9.%dlf |\n|%%38c", angular, linear);
    const std::string rule = StatementRule(kCoordinateRuleWidth);

    report.AddText("Ведомость уравненных координат");
    report.AddText("");
    report.AddText("Исходные пункты:");
    report.AddText(rule);
    report.AddText(kCoordinateHeader);
    report.AddText(PointBlock(network, true, pointFormat, sideFormat, seconds, angular));
    report.AddText(rule);
    report.AddText("\nОпределяемые пункты:\n");
    report.AddText(rule);
    report.AddText(kCoordinateHeader);
    report.AddText(PointBlock(network, false, pointFormat, sideFormat, seconds, angular));
    report.AddText(rule);
}
