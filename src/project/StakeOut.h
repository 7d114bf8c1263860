#pragma once
// Polar stake-out of design points: choosing the nearest control points as stations
// ("Вынос"), and the stake-out elements of one design point from a station (direction angle,
// horizontal circle reading on the orientation point, distance).

#include <cstdint>
#include <string>
#include <vector>

class CControlPoint;
class CPointCatalog;
class CPrompt;
class CStakeOutPoint;
class CStakeOutTask;
class CSurveyObject;

inline constexpr const char* kStakeOutTooFewStations =
    "В сети задано только %d исходных пунктов,\nкоторые могут быть использованы для расчета!";
inline constexpr const char* kStakeOutDone = "Выносные элементы рассчитаны!";

// The range the dialog "Расчет выносных элементов" accepts for N, and its starting value.
inline constexpr int32_t kStakeOutMinStations = 1;
inline constexpr int32_t kStakeOutMaxStations = 100;
inline constexpr int32_t kStakeOutDefaultStations = 2;

// The names of up to n points of the catalogue nearest to (x, y), orienting points (0x020)
// left out, in the order of the slots they ended in (not sorted by distance). Squared
// distances are compared cut to whole numbers; the first of equal candidates is replaced
// first. Points without coordinates take part like any other.
std::vector<std::string> FindNearest(const CPointCatalog& catalog, int32_t n, double x, double y);

// "Вынос" for the design points selected in the table (names in table order), n stations
// each (n from the dialog, 1..100). Warns when the control catalogue holds fewer than n
// points, adds each design point to the task without orientation point of each of its nearest
// stations (creating such tasks as needed), and tells the user it is done. Returns the number
// of stake-out points added, or -1 (nothing done) when n is outside 1..100.
int32_t CreateStakeOut(CSurveyObject& object, const std::vector<std::string>& designPoints, int32_t n,
                       CPrompt& prompt);

// The task's orientation point in the control catalogue; null when the task names none or the
// catalogue has no point of that name: the circle readings then are not computed.
const CControlPoint* StakeOutOrientation(const CStakeOutTask& task, const CPointCatalog& control);

// The elements of a design point from station `station`: distance, direction angle (kept when
// the point lies on the station) and, with an orientation point, the circle reading set to
// zero on it. Without one the reading is no value (CAngleValue::SetUndefined): the file keeps
// no readings, and one left from an earlier orientation point would be shown until the project
// is opened again.
void ComputeStakeOut(CStakeOutPoint& point, const CControlPoint& station, const CControlPoint* orientation,
                     const CControlPoint& design);

// ComputeStakeOut for every point of the task whose design point exists, with the task's
// StakeOutOrientation; nothing when the station is not in the control catalogue.
void ComputeStakeOutTask(CStakeOutTask& task, const CPointCatalog& control, const CPointCatalog& design);
