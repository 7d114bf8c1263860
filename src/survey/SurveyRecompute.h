#pragma once
// The field surveys (polar survey, perpendicular method) recomputed against the catalogues,
// after anything that changed catalogue coordinates: loading a project, planar and height
// computations, catalogue edits.

class CSurveyObject;

void RecomputeFieldSurveys(CSurveyObject& object);
