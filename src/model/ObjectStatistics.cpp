/*
 * Builds the project's statistics text from a CSurveyObject. It first sums the nested counts:
 * readings over every polar station, points over every perpendicular task, and initial points in
 * the control catalogue. It then appends one formatted line per count under short headings, each
 * line ended by a line feed.
 */
#include "model/ObjectStatistics.h"

#include "core/text/Format.h"
#include "model/SurveyObject.h"

std::string BuildStatisticsText(const CSurveyObject& object) {
    auto count = [](size_t n) { return static_cast<long long>(n); };

    size_t readings = 0;
    for (const CPolarStation& station : object.m_PolarSurvey) readings += station.m_Readings.size();
    size_t perpPoints = 0;
    for (const CPerpTask& task : object.m_PerpSurvey) perpPoints += task.m_Points.size();
    size_t points = object.m_Points.GetCount();
    size_t initial = object.m_Points.CountInitial();

    std::string text;
    text += Format(" Задачи Плановых сетей - %d.\n", count(object.m_PlanTasks.GetCount()));
    text += Format(" Задачи Высотных сетей - %d.\n", count(object.m_HeightTasks.GetCount()));
    text += " Пункты сети:\n";
    text += Format("\tВсего - %d, Исходных - %d, Определяемых - %d.\n", count(points),
                   count(initial), count(points - initial));
    text += Format(" Пункты проекта - %d.\n", count(object.m_DesignPoints.GetCount()));
    text += " Полярная съемка:\n";
    // The first number counts polar stations; the second counts their readings, summed above.
    text += Format("\tИзмерений - %d, Точек - %d.\n", count(object.m_PolarSurvey.GetCount()),
                   count(readings));
    text += " Метод перпендикуляров:\n";
    text += Format("\tИзмерений - %d, Точек - %d.\n", count(object.m_PerpSurvey.GetCount()),
                   count(perpPoints));
    text += " Обратная геодезическая задача:\n";
    text += Format("\tТрассы - %d.\n", count(object.m_Routes.GetCount()));
    text += Format("\tВыносные элементы: Измерения с %d пунктов.\n",
                   count(object.m_StakeOut.GetCount()));
    return text;
}
