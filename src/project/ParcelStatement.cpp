/*
 * Writes a parcel's area statement to a report sink: a title with the parcel's name, a table head
 * in one of two layouts, one row per corner whose design point exists, and a line with the area
 * and the perimeter. The rows and totals come from the values ComputeParcel stored in the corners,
 * with the accumulated area held in each corner's m_dChainage. ReportParcels therefore recomputes
 * all parcels first, then clears the sink, writes each statement and refreshes and shows it.
 */
#include <string>

#include "core/text/Format.h"
#include "model/settings/ObjectSettings.h"
#include "model/PointCatalog.h"
#include "model/records/ProjectRecords.h"
#include "project/Parcels.h"
#include "project/ProjectStatements.h"
#include "project/SideGeometry.h"
#include "report/ReportSink.h"

using project_detail::WholeSeconds;

namespace {

constexpr const char* kTitle = " Ведомость вычисления площади участка - %s.";

constexpr const char* kRhumbRule = "+-----------------------------------------------------------------------+";
constexpr const char* kRhumbHead[] = {
    "|            |                         |       Румб на      |Расстояние |",
    "| Название   |        Координаты       |   следующую точку  |до следующ.|",
    "| точки      |                         |                    |  точки    |",
    "|            |-------------------------|--------------------|           |",
    "|            |   X (м.)   |   Y (м.)   | гр. |мин.|сек.|зона|   S(м.)   |",
};
constexpr const char* kRhumbRow = "| %-10s |%11.3lf |%11.3lf |%4d | %2d | %2d | %2s | %9.3lf |";

constexpr const char* kAngleRule = "+------------------------------------------------------------------+";
constexpr const char* kAngleHead[] = {
    "|            |                         | Дирекционный  |Расстояние |",
    "| Название   |        Координаты       |    угол на    |до следующ.|",
    "| точки      |                         | следующ.точку |  точки    |",
    "|            |-------------------------|---------------|           |",
    "|            |   X (м.)   |   Y (м.)   | гр. |мин.|сек.|   S(м.)   |",
};
constexpr const char* kAngleRow = "| %-10s |%11.3lf |%11.3lf |%4d | %2d | %2d | %9.3lf |";

constexpr const char* kTotalHectares = " Площадь участка (га) - %.3lf \tПериметр участка (м) - %.3lf";
constexpr const char* kTotalMetres = " Площадь участка (м2) - %.3lf \tПериметр участка (м) - %.3lf";

}  // namespace

void WriteStatement(const CParcel& parcel, CReportSink& sink, const CPointCatalog& design,
                    const CObjectSettings& settings) {
    // A setting of 1 gives rhumbs (angle from the meridian with its quadrant); any other value
    // gives direction angles. The rule and the head are chosen by the same flag because each
    // rule's width matches its own table.
    const bool rhumbs = settings.m_nAreaDirections == 1;
    const char* rule = rhumbs ? kRhumbRule : kAngleRule;
    sink.AddText("");
    sink.AddText(Format(kTitle, parcel.m_strName));
    sink.AddText("");
    sink.AddText(rule);
    if (rhumbs)
        for (const char* line : kRhumbHead) sink.AddText(line);
    else
        for (const char* line : kAngleHead) sink.AddText(line);
    sink.AddText(rule);

    // The total starts at the parcel's given area, so a parcel without corners reports that area;
    // each corner then replaces it with its accumulated area, so the last corner's value is the
    // one printed.
    double area = parcel.m_dStart;
    double perimeter = 0.0;
    for (const CRoutePoint& corner : parcel.m_Points) {
        // A corner without a design point gets no row, yet its length still adds to the perimeter
        // and its area still replaces the total; after ComputeParcel such a corner's length is 0.
        if (const CControlPoint* target = design.Find(corner.m_strName)) {
            if (rhumbs) {
                const CRhumb rhumb = GetRhumb(corner.m_angA);
                sink.AddText(Format(kRhumbRow, corner.m_strName, target->m_dX, target->m_dY, rhumb.m_nDegrees,
                                    rhumb.m_nMinutes, rhumb.m_nSeconds, rhumb.m_strQuadrant, corner.m_dDist));
            } else {
                const CAngleValue& a = corner.m_angA;
                sink.AddText(Format(kAngleRow, corner.m_strName, target->m_dX, target->m_dY, a.m_nDegrees,
                                    a.m_nMinutes, WholeSeconds(a), corner.m_dDist));
            }
        }
        perimeter += corner.m_dDist;
        area = corner.m_dChainage;
    }
    // The closing rule follows whenever the parcel has corners, even if none of them produced a
    // row.
    if (!parcel.m_Points.empty()) sink.AddText(rule);

    // Hectares are square metres times 0.0001, e.g. 12500 m2 prints as 1.250; the perimeter stays
    // in metres either way.
    if (settings.m_nAreaUnits == 1)
        sink.AddText(Format(kTotalHectares, area * 0.0001, perimeter));
    else
        sink.AddText(Format(kTotalMetres, area, perimeter));
}

void ReportParcels(const std::vector<CParcel*>& parcels, const CPointCatalog& design,
                   const CObjectSettings& settings, CReportSink& sink) {
    // All parcels are recomputed before the sink is cleared, so every statement reads fresh
    // values; null entries are skipped in both passes.
    for (CParcel* parcel : parcels)
        if (parcel != nullptr) ComputeParcel(*parcel, design);
    sink.Clear();
    for (const CParcel* parcel : parcels)
        if (parcel != nullptr) WriteStatement(*parcel, sink, design, settings);
    sink.Refresh();
    sink.Show();
}
