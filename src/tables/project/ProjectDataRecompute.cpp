/*
 * Routes and parcels are computed from the design points first; the field surveys are then
 * recomputed over the whole object.
 */
#include "tables/project/ProjectDataRecompute.h"

#include "model/SurveyObject.h"
#include "project/Parcels.h"
#include "project/Routes.h"
#include "survey/SurveyRecompute.h"

void RecomputeProjectData(CSurveyObject& object) {
    ComputeRoutes(object.m_Routes, object.m_DesignPoints);
    ComputeParcels(object.m_Areas, object.m_DesignPoints);
    RecomputeFieldSurveys(object);
}
