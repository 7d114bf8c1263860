/*
 * Checks that RecomputeFieldSurveys derives polar readings and perpendicular points from the
 * current catalogue coordinates, so moving the known points moves the surveyed points with them.
 */
#include <gtest/gtest.h>

#include "model/SurveyObject.h"
#include "survey/SurveyRecompute.h"
#include "SurveyTestSupport.h"

using namespace survey_test;

namespace {

TEST(RecomputeFieldSurveys, BothSurveysFollowTheCatalogue) {
    CSurveyObject object;
    AddPoint(object.m_Points, "A", 0, 0, 10, 0x3);
    AddPoint(object.m_Points, "B", 100, 0);

    auto station = std::make_unique<CPolarStation>();
    station->m_strName = "A";
    // A is at 0/0 and B at 100/0, so with a zero orientation on B the 20 m reading lands at X 20.
    // Once A moves to X 50 it lands at X 70.
    station->m_Orientations.push_back({"B", 0, 0, Dms(0, 0, 0)});
    CPolarReading r;
    r.m_nFormat = 12;
    r.m_dD = 20.0;
    station->m_Readings.push_back(r);
    object.m_PolarSurvey.Add(std::move(station));

    auto task = std::make_unique<CPerpTask>();
    task->m_strStart = "A";
    task->m_strEnd = "B";
    CPerpPoint p;
    // 5 m along A→B and 2 m across gives X 5, Y 2. Shifting A and B by 50 in X moves the point to
    // X 55.
    p.m_dSb = 5;
    p.m_dSp = 2;
    task->m_Points.push_back(p);
    object.m_PerpSurvey.Add(std::move(task));

    RecomputeFieldSurveys(object);
    EXPECT_NEAR(object.m_PolarSurvey[0].m_Readings[0].m_dX, 20.0, 1e-12);
    EXPECT_NEAR(object.m_PerpSurvey[0].m_Points[0].m_dY, 2.0, 1e-12);

    object.m_Points.Lookup("A")->m_dX = 50.0;
    object.m_Points.Lookup("B")->m_dX = 150.0;
    RecomputeFieldSurveys(object);
    EXPECT_NEAR(object.m_PolarSurvey[0].m_Readings[0].m_dX, 70.0, 1e-12);
    EXPECT_NEAR(object.m_PerpSurvey[0].m_Points[0].m_dX, 55.0, 1e-12);
}

}  // namespace
