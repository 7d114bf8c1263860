/*
 * Writes the perpendicular stake-out statement of a task: the base ends from the control
 * catalogue, their coordinates, the base direction and length, then one row per point that has a
 * design point. Each row's elements are recomputed by ComputePerpStakeOut and stored back into the
 * task's point before printing. ReportPerpStakeOut clears the sink, writes each non-null task in
 * order, then refreshes and shows it.
 */
#include <string>

#include "core/angles/AngleText.h"
#include "core/text/Format.h"
#include "core/Prompt.h"
#include "model/PointCatalog.h"
#include "model/records/ProjectRecords.h"
#include "project/PerpStakeOut.h"
#include "project/ProjectStatements.h"
#include "project/SideGeometry.h"
#include "report/ReportSink.h"

using project_detail::SetSideDirection;
using project_detail::SideLength;
using project_detail::WholeSeconds;

namespace {

constexpr const char* kTitle = " Ведомость выносных элементов точек проекта методом перпендикуляров";
constexpr const char* kStartLine = " Начальная точка базиса: %s \tX=%.3lf м.\tY=%.3lf м.";
constexpr const char* kEndLine = " Конечная  точка базиса: %s \tX=%.3lf м.\tY=%.3lf м.";
constexpr const char* kBaseDirection =
    " Дирекционный угол от начальной точки на конечную точку базисной линии - %s";
constexpr const char* kBaseLength = " Расстояние от начальной точки до конечной точки базисной линии - %.3lf";

constexpr const char* kRule =
    "+------------------------------------------------------------------------------------------+";
constexpr const char* kHead[] = {
    "|           | Расстояние | Расстояние |               | Расстояние |                       |",
    "| Название  | вдоль      | по перпен- | Дирекционный  |    от      |  Координаты точки     |",
    "| съемочной | базисной   | дикуляру к |     угол      | начальной  |                       |",
    "| точки     | линии от   | базисной   |               | точки  до  |                       |",
    "|           | начальной  | линии      |               | съемочной  |-----------------------|",
    "|           | точки      |            |---------------| точки      |           |           |",
    "|           |            |            |     |    |    |            |           |           |",
    "|           | Вперед <+> | Вправо <+> | гр. |мин.|сек.|            |     X     |     Y     |",
    "|           | Назад  <-> | Влево  <-> |     |    |    |            |           |           |",
};
constexpr const char* kRow = "| %-10s|%11.3lf |%11.3lf |%4d | %2d | %2d | %10.3lf | %9.3lf | %9.3lf |";

}  // namespace

void WriteStatement(CPerpStakeOutTask& task, const CPointCatalog& control, const CPointCatalog& design,
                    CReportSink& sink, CPrompt& prompt) {
    const CControlPoint* start = control.Find(task.m_strName);
    // The start is checked first, so when both ends are missing only the start is reported;
    // nothing is written for this task, but the report goes on with the next one.
    if (start == nullptr) {
        prompt.Inform("Начальный пункт " + task.m_strName + " не найден!", kStatementErrorCaption,
                      EPromptIcon::Error);
        return;
    }
    const CControlPoint* end = control.Find(task.m_strSecond);
    if (end == nullptr) {
        prompt.Inform("Конечный пункт " + task.m_strSecond + " не найден!", kStatementErrorCaption,
                      EPromptIcon::Error);
        return;
    }
    sink.AddText("");
    sink.AddText(kTitle);
    sink.AddText("");
    sink.AddText(Format(kStartLine, start->m_strName, start->m_dX, start->m_dY));
    sink.AddText(Format(kEndLine, end->m_strName, end->m_dX, end->m_dY));

    // The base is measured with the same helpers ComputePerpStakeOut uses, so the printed base
    // direction is the one the offsets are taken from.
    const double dX = end->m_dX - start->m_dX;
    const double dY = end->m_dY - start->m_dY;
    CAngleValue base;
    SetSideDirection(base, dX, dY);  // stays 0 for a base of coincident points
    sink.AddText(Format(kBaseDirection, FormatAngleDms(base)));
    sink.AddText(Format(kBaseLength, SideLength(dX, dY)));
    sink.AddText("");

    sink.AddText(kRule);
    for (const char* line : kHead) sink.AddText(line);
    sink.AddText(kRule);

    for (CStakeOutPoint& point : task.m_Points) {
        const CControlPoint* target = design.Find(point.m_strName);
        if (target == nullptr) continue;
        // The task is not const because this call writes the elements into the point; points
        // without a design point keep their earlier values and get no row.
        ComputePerpStakeOut(point, start, end, *target);
        const CAngleValue& a = point.m_angA;
        // The along-base distance comes before the offset, matching the head; seconds are cut
        // towards zero, e.g. 12.9 seconds print as 12.
        sink.AddText(Format(kRow, point.m_strName, point.m_dSb, point.m_dSp, a.m_nDegrees, a.m_nMinutes,
                            WholeSeconds(a), point.m_dDist, target->m_dX, target->m_dY));
    }
    // The closing rule is written whenever the task has points, even if none had a design point.
    if (!task.m_Points.empty()) sink.AddText(kRule);
}

void ReportPerpStakeOut(const std::vector<CPerpStakeOutTask*>& tasks, const CPointCatalog& control,
                        const CPointCatalog& design, CReportSink& sink, CPrompt& prompt) {
    // Clearing first means a report holds only the tasks of this call; a task with a missing base
    // end adds a prompt but no text.
    sink.Clear();
    for (CPerpStakeOutTask* task : tasks)
        if (task != nullptr) WriteStatement(*task, control, design, sink, prompt);
    sink.Refresh();
    sink.Show();
}
