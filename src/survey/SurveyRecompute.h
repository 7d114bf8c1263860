#pragma once
// The field surveys recomputed against the catalogues after something changed catalogue
// coordinates. Loading a project file and the planar computations recompute both surveys;
// loading a legacy archive and the height computations recompute the polar survey only (the
// perpendicular method keeps the coordinates it holds).

class CSurveyObject;

void RecomputeFieldSurveys(CSurveyObject& object);
void RecomputePolarSurvey(CSurveyObject& object);
