/*
 * Writes the route statement: a title with the route's name, the head, and one row per point that
 * has a design point, with the direction, distance and chainage stored in the point. Nothing is
 * recomputed here, so the rows show whatever ComputeRoute last stored. ReportRoutes clears the
 * sink, writes each non-null route in order, then refreshes and shows it.
 */
#include <string>

#include "core/text/Format.h"
#include "model/PointCatalog.h"
#include "model/records/ProjectRecords.h"
#include "project/ProjectStatements.h"
#include "project/SideGeometry.h"
#include "report/ReportSink.h"

using project_detail::WholeSeconds;

namespace {

constexpr const char* kTitle = " Ведомость координат, дирекционных углов и расстояний по трассе - %s.";
constexpr const char* kRule =
    "+------------------------------------------------------------------------------+";
constexpr const char* kHead[] = {
    "|            |                         | Дирекционный  |Расстояние |           |",
    "| Название   |        Координаты       |    угол на    |до следующ.|  Пикетаж  |",
    "| точки      |                         | следующ.точку |  точки    |           |",
    "|            |-------------------------|---------------|           |           |",
    "|            |   X (м.)   |   Y (м.)   | гр. |мин.|сек.|   S(м.)   |     м.    |",
};
constexpr const char* kRow = "| %-10s |%11.3lf |%11.3lf |%4d | %2d | %2d | %9.3lf | %9.3lf |";

}  // namespace

void WriteStatement(const CRoute& route, CReportSink& sink, const CPointCatalog& design) {
    sink.AddText("");
    sink.AddText(Format(kTitle, route.m_strName));
    sink.AddText("");
    sink.AddText(kRule);
    for (const char* line : kHead) sink.AddText(line);
    sink.AddText(kRule);
    for (const CRoutePoint& point : route.m_Points) {
        const CControlPoint* target = design.Find(point.m_strName);
        // Points missing from the design catalogue are skipped without a message; only their
        // coordinates are needed from the catalogue.
        if (target == nullptr) continue;
        const CAngleValue& a = point.m_angA;
        sink.AddText(Format(kRow, point.m_strName, target->m_dX, target->m_dY, a.m_nDegrees, a.m_nMinutes,
                            WholeSeconds(a), point.m_dDist, point.m_dChainage));
    }
    // The closing rule is written whenever the route has points, even if none produced a row.
    if (!route.m_Points.empty()) sink.AddText(kRule);
}

void ReportRoutes(const std::vector<const CRoute*>& routes, const CPointCatalog& design, CReportSink& sink) {
    sink.Clear();
    for (const CRoute* route : routes)
        if (route != nullptr) WriteStatement(*route, sink, design);
    sink.Refresh();
    sink.Show();
}
