#include "survey/SurveyRecompute.h"

#include "model/SurveyObject.h"

void RecomputeFieldSurveys(CSurveyObject& object) {
    // The polar survey and the perpendicular method take their station and base-line points
    // from the catalogue; their computations arrive with the field-survey component. Until
    // then a survey record keeps the values it was read with.
    (void)object;
}
