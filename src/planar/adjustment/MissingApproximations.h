#pragma once
// Telling a network that cannot be determined from one that only lacks approximate
// coordinates. Points that were never computed (or lie on top of each other) make the normal
// equations singular just as points without enough measurements do; the difference is that the
// approximate computation can reach them from the measurements and would move them.

#include <cstdint>

class CSurveyObject;
struct CAdjustmentFailure;

inline constexpr const char* kNoApproximateCoordinates =
    "Сеть не может быть уравнена: нет приближенных координат пунктов: %s. Выполните расчет "
    "приближенных координат.";

// When every point the failure names as not determined is reached by the approximate
// computation of the tasks first..last, and the computation would move at least one of them,
// the failure's text becomes kNoApproximateCoordinates with the same names. The project is not
// changed.
void ExplainMissingApproximations(CSurveyObject& object, int32_t first, int32_t last, CAdjustmentFailure& failure);
