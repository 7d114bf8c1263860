/*
 * Writes the stake-out statement: for each task, a header naming the station and, when the task
 * has an orientation point, that point's line and a table that includes circle readings; otherwise
 * a narrower table without them. Each row recomputes its design point's elements with
 * ComputeStakeOut just before printing, so writing the statement also refreshes the values stored
 * in the task's points. ReportStakeOut clears the sink, writes every non-null task in turn, and
 * only then refreshes and shows it. A task whose station is missing raises an error prompt and
 * writes no lines, and the tasks after it are still written.
 */
#include <string>

#include "core/text/Format.h"
#include "core/Prompt.h"
#include "model/PointCatalog.h"
#include "model/records/ProjectRecords.h"
#include "project/ProjectStatements.h"
#include "project/SideGeometry.h"
#include "project/StakeOut.h"
#include "report/ReportSink.h"

using project_detail::WholeSeconds;

namespace {

constexpr const char* kTitle = " Ведомость выносных элементов точек проекта с пунктов геодезической сети.";
constexpr const char* kStationLine = " Пункт стояния - %s. \tXст=%.3lf\tYст=%.3lf";
constexpr const char* kOrientationLine = " Пункт ориентирования - %s. \tXо=%.3lf\tYо=%.3lf";

constexpr const char* kReadingsRule =
    "+---------------------------------------------------------------------------------+";
constexpr const char* kReadingsHead[] = {
    "|           |                         | Дирекционный  |    Отсчет     |           |",
    "| Название  |        Координаты       |     угол      |горизонтального|Расстояние |",
    "| точки     |                         |               |     круга     |           |",
    "|           |-------------------------|---------------|---------------|           |",
    "|           |   X (м.)   |   Y (м.)   | гр. |мин.|сек.| гр. |мин.|сек.|   S(м.)   |",
};
constexpr const char* kReadingsRow =
    "| %-10s|%11.3lf |%11.3lf |%4d | %2d | %2d |%4d | %2d | %2d | %9.3lf |";

constexpr const char* kPlainRule = "+-----------------------------------------------------------------+";
constexpr const char* kPlainHead[] = {
    "|           |                         | Дирекционный  |           |",
    "| Название  |        Координаты       |     угол      |Расстояние |",
    "| точки     |                         |               |           |",
    "|           |-------------------------|---------------|           |",
    "|           |   X (м.)   |   Y (м.)   | гр. |мин.|сек.|   S(м.)   |",
};
constexpr const char* kPlainRow = "| %-10s|%11.3lf |%11.3lf |%4d | %2d | %2d | %9.3lf |";

}  // namespace

// The task's own name is the station's name in the control catalogue. Every row of one statement
// is drawn with the same rule, so its head, body and foot stay the same width.
void WriteStatement(CStakeOutTask& task, const CPointCatalog& control, const CPointCatalog& design,
                    CReportSink& sink, CPrompt& prompt) {
    const CControlPoint* station = control.Find(task.m_strName);
    if (station == nullptr) {
        prompt.Inform("Пункт стояния " + task.m_strName + " не найден!", kStatementErrorCaption,
                      EPromptIcon::Error);
        return;
    }
    // The blank line separates this statement from the one written before it in the same sink.
    sink.AddText("");
    sink.AddText(kTitle);
    sink.AddText(Format(kStationLine, station->m_strName, station->m_dX, station->m_dY));

    const CControlPoint* orientation = StakeOutOrientation(task, control);
    // The rule is chosen once so that its width matches the header and rows picked below: the
    // readings table has two more columns than the plain one.
    const char* rule = orientation != nullptr ? kReadingsRule : kPlainRule;
    if (orientation != nullptr) {
        sink.AddText(Format(kOrientationLine, orientation->m_strName, orientation->m_dX, orientation->m_dY));
        sink.AddText(rule);
        for (const char* line : kReadingsHead) sink.AddText(line);
    } else {
        sink.AddText(rule);
        for (const char* line : kPlainHead) sink.AddText(line);
    }
    // This rule closes the header; with no points it also ends the table, which is why the closing
    // rule below depends on the task having points.
    sink.AddText(rule);

    // The points are taken by non-const reference because ComputeStakeOut writes the distance,
    // angle and reading into them.
    for (CStakeOutPoint& point : task.m_Points) {
        const CControlPoint* target = design.Find(point.m_strName);
        // A point whose design point is gone from the design catalogue is skipped without a row or
        // a message.
        if (target == nullptr) continue;
        ComputeStakeOut(point, *station, orientation, *target);
        // Only whole seconds are printed, through WholeSeconds, in both the angle and the reading
        // columns.
        const CAngleValue& a = point.m_angA;
        if (orientation != nullptr) {
            const CAngleValue& r = point.m_angReading;
            sink.AddText(Format(kReadingsRow, point.m_strName, target->m_dX, target->m_dY, a.m_nDegrees,
                                a.m_nMinutes, WholeSeconds(a), r.m_nDegrees, r.m_nMinutes, WholeSeconds(r),
                                point.m_dDist));
        } else {
            sink.AddText(Format(kPlainRow, point.m_strName, target->m_dX, target->m_dY, a.m_nDegrees,
                                a.m_nMinutes, WholeSeconds(a), point.m_dDist));
        }
    }
    // Skipped points still count here, so a task whose points were all skipped ends with two rules
    // in a row.
    if (!task.m_Points.empty()) sink.AddText(rule);
}

void ReportStakeOut(const std::vector<CStakeOutTask*>& tasks, const CPointCatalog& control,
                    const CPointCatalog& design, CReportSink& sink, CPrompt& prompt) {
    // Clearing first makes the report hold only these tasks, in the order given.
    sink.Clear();
    for (CStakeOutTask* task : tasks)
        if (task != nullptr) WriteStatement(*task, control, design, sink, prompt);
    // Refresh and Show run once, after every statement has been added, rather than after each
    // task.
    sink.Refresh();
    sink.Show();
}
