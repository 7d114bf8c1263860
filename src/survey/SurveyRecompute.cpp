/*
 * Recomputes the polar and then the perpendicular field survey of an object against its control
 * catalogue.
 */
#include "survey/SurveyRecompute.h"

#include "model/SurveyObject.h"
#include "survey/PerpSurvey.h"
#include "survey/PolarSurvey.h"

void RecomputeFieldSurveys(CSurveyObject& object) {
    RecomputePolarSurvey(object);
    RecomputeSurvey(object.m_PerpSurvey, object.m_Points);
}

void RecomputePolarSurvey(CSurveyObject& object) { RecomputeSurvey(object.m_PolarSurvey, object.m_Points); }
