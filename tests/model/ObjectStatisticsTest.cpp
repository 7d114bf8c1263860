/*
 * Checks the text report that BuildStatisticsText builds from a survey object against exact
 * expected strings. It covers an empty object and an object with a few records of each kind, then
 * the defaults of a new CSurveyObject and the captions of numbered project records. The expected
 * strings fix the whole report, so any change of wording, order, tab or line ending in the report
 * breaks these tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/ObjectStatistics.h"
#include "model/SurveyObject.h"

namespace {

// With nothing added, every count in the report is zero, including the stake-out count in the
// middle of the last sentence.
TEST(ObjectStatistics, EmptyObject) {
    CSurveyObject object;
    EXPECT_EQ(BuildStatisticsText(object),
              " Задачи Плановых сетей - 0.\n"
              " Задачи Высотных сетей - 0.\n"
              " Пункты сети:\n"
              "\tВсего - 0, Исходных - 0, Определяемых - 0.\n"
              " Пункты проекта - 0.\n"
              " Полярная съемка:\n"
              "\tИзмерений - 0, Точек - 0.\n"
              " Метод перпендикуляров:\n"
              "\tИзмерений - 0, Точек - 0.\n"
              " Обратная геодезическая задача:\n"
              "\tТрассы - 0.\n"
              "\tВыносные элементы: Измерения с 0 пунктов.\n");
}

// Worked counts: three points in all, one with kInitial, and two determined (3 − 1, so the
// unflagged point "3" counts as determined). Polar survey has 2 stations and 3 + 1 = 4 points,
// with the 2 orientations left out. One perpendicular task has 4 points. There is one route and
// five stake-out tasks, while neither the parcel nor the perpendicular stake-out task appears in
// the text.
TEST(ObjectStatistics, CountsEveryPartOfASmallObject) {
    CSurveyObject object;
    for (int i = 0; i < 2; ++i) object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
    object.m_HeightTasks.Add(std::make_unique<CHeightTask>());
    // Lookup with creation works on a new object because both catalogues allow creation by
    // default, as NewObjectDefaults checks.
    object.m_Points.Lookup("1", true)->m_nFlags = point_flags::kInitial;
    object.m_Points.Lookup("2", true)->m_nFlags = point_flags::kComputed;
    object.m_Points.Lookup("3", true);
    object.m_DesignPoints.Lookup("П1", true);
    object.m_DesignPoints.Lookup("П2", true);

    auto first = std::make_unique<CPolarStation>();
    first->m_Readings.resize(3);
    first->m_Orientations.resize(2);  // orientations are not surveyed points
    auto second = std::make_unique<CPolarStation>();
    second->m_Readings.resize(1);
    object.m_PolarSurvey.Add(std::move(first));
    object.m_PolarSurvey.Add(std::move(second));

    auto base = std::make_unique<CPerpTask>();
    base->m_Points.resize(4);
    object.m_PerpSurvey.Add(std::move(base));

    object.m_Routes.Add(std::make_unique<CRoute>());
    object.m_Areas.Add(std::make_unique<CParcel>());  // parcels are not counted
    for (int i = 0; i < 5; ++i) object.m_StakeOut.Add(std::make_unique<CStakeOutTask>());
    object.m_PerpStakeOut.Add(std::make_unique<CPerpStakeOutTask>());

    EXPECT_EQ(BuildStatisticsText(object),
              " Задачи Плановых сетей - 2.\n"
              " Задачи Высотных сетей - 1.\n"
              " Пункты сети:\n"
              "\tВсего - 3, Исходных - 1, Определяемых - 2.\n"
              " Пункты проекта - 2.\n"
              " Полярная съемка:\n"
              "\tИзмерений - 2, Точек - 4.\n"
              " Метод перпендикуляров:\n"
              "\tИзмерений - 1, Точек - 4.\n"
              " Обратная геодезическая задача:\n"
              "\tТрассы - 1.\n"
              "\tВыносные элементы: Измерения с 5 пунктов.\n");
}

// Constructing from an empty string keeps the empty name instead of falling back to the default
// name.
TEST(SurveyObject, NewObjectDefaults) {
    CSurveyObject object;
    EXPECT_EQ(object.m_strName, "Объект без названия");
    EXPECT_TRUE(object.m_Points.m_bAllowCreate);
    EXPECT_TRUE(object.m_DesignPoints.m_bAllowCreate);
    EXPECT_EQ(object.m_nLegacy1, 0);
    EXPECT_EQ(object.m_nLegacy2, 0);
    EXPECT_EQ(object.m_Errors, CStandardErrors());
    EXPECT_EQ(CSurveyObject("").m_strName, "");
}

// The second route added reads number 2 although no number was set on it, while a parcel built
// outside any object takes its caption number from m_nNumber.
TEST(ProjectRecords, CaptionsCarryTheNumber) {
    CSurveyObject object;
    object.m_Routes.Add(std::make_unique<CRoute>());
    CRoute* route = object.m_Routes.Add(std::make_unique<CRoute>());
    CParcel parcel;
    parcel.m_nNumber = 12;
    EXPECT_EQ(route->GetCaption(), "Трасса 2");
    EXPECT_EQ(parcel.GetCaption(), "Участок 12");
}

}  // namespace
