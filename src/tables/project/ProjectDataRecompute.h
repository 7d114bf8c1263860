#pragma once
// What follows an edit of design coordinates in any table: the routes and parcels drawn
// through the design points are computed again, and the field surveys against the catalogues.

class CSurveyObject;

void RecomputeProjectData(CSurveyObject& object);
