/*
 * Writes the perpendicular-method statement as text lines to a report sink: a header with the base
 * ends, direction and length, then a fixed box heading and one row per point. Each point is
 * recomputed in place just before its row is written, so the task's stored results change as a
 * side effect.
 */
#include "survey/PerpStatement.h"

#include "core/angles/AngleText.h"
#include "core/text/Format.h"
#include "model/records/SurveyRecords.h"
#include "report/ReportSink.h"
#include "survey/PerpSurvey.h"

namespace {

constexpr const char* kRule =
    "+------------------------------------------------------------------------------------------------------+";
constexpr const char* kHead[] = {
    "|           | Расстояние | Расстояние |               | Расстояние |                                   |",
    "| Название  | вдоль      | по перпен- | Дирекционный  |    от      |     Координаты  точки             |",
    "| съемочной | базисной   | дикуляру к |     угол      | начальной  |                                   |",
    "| точки     | линии от   | базисной   |               | точки  до  |                                   |",
    "|           | начальной  | линии      |               | съемочной  |-----------------------------------|",
    "|           | точки      |            |---------------| точки      |           |           |           |",
    "|           |            |            |     |    |    |            |           |           |           |",
    "|           | Вперед <+> | Вправо <+> | гр. |мин.|сек.|            |     X     |     Y     |     H     |",
    "|           | Назад  <-> | Влево  <-> |     |    |    |            |           |           |           |",
};

}  // namespace

void WriteStatement(CPerpTask& task, CReportSink& report) {
    report.AddText(" Ведомость обработки съемки методом перпендикуляров");
    report.AddText("");
    report.AddText(Format(" Начальная точка базиса: %s \tX=%.3lf м.\tY=%.3lf м.\n", task.m_strStart,
                          task.m_dStartX, task.m_dStartY));
    report.AddText(Format(" Конечная  точка базиса: %s \tX=%.3lf м.\tY=%.3lf м.\n", task.m_strEnd,
                          task.m_dEndX, task.m_dEndY));
    CAngleValue base;
    // The base direction comes in radians and is turned into degrees, minutes and seconds for the
    // text.
    base.SetRadians(BaseDirection(task));
    report.AddText(Format(" Дирекционный угол от начальной точки на конечную точку базисной линии - %s",
                          FormatAngleDms(base)));
    report.AddText(Format(" Расстояние от начальной точки до конечной точки базисной линии - %.3lf",
                          BaseLength(task)));
    report.AddText("");
    report.AddText(kRule);
    for (const char* line : kHead) report.AddText(line);
    report.AddText(kRule);
    // Without points the box ends at the heading's closing rule, with no second rule.
    if (!task.m_Points.empty()) {
        for (CPerpPoint& point : task.m_Points) {
            // Fills the fields the row prints: the offsets or coordinates derived from the other
            // form, plus the direction and distance from the start point.
            ComputePoint(task, point);
            const CAngleValue& a = point.m_angA;
            // The int cast cuts seconds rather than rounding them, so 12.9 prints as 12.
            report.AddText(Format(
                "| %-10s| %10.3lf | %10.3lf | %3d | %2d | %2d | %10.3lf | %9.3lf | %9.3lf | %9.3lf |\n",
                point.m_strName, point.m_dSb, point.m_dSp, a.m_nDegrees, a.m_nMinutes,
                static_cast<int>(a.m_dSeconds), point.m_dDist, point.m_dX, point.m_dY, point.m_dH));
        }
        report.AddText(kRule);
    }
    report.AddText("");
}
