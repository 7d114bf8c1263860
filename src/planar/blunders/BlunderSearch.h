#pragma once
// "Поиск ошибок": looks for a gross error among the measurements of the planar tasks of a
// range by leaving out one measurement at a time, adjusting the network without it and
// listing the unit weight error of every trial. The listing has a section per kind of
// measurement (a station line per station among the directions), each only when it holds a
// trial. The measurements keep their switched-off state and the catalogue is never written.

#include <cstdint>
#include <string>

class CMeasureSet;
class CObjectSettings;
class CProgress;
class CPrompt;
class CReportSink;
class CSurveyObject;
struct CMeasuredAngle;
struct CMeasuredAzimuth;
struct CMeasuredDistance;
class CAngleValue;

inline constexpr const char* kSelectionFailed = "Selection was not successful!";
inline constexpr const char* kBlunderSearchCaption = "Поиск ошибок";
inline constexpr const char* kRecomputeQuestion = "Выполнить предварительно расчет приближенных координат?";
inline constexpr const char* kBlunderTaskTitle = "Задача %d";
inline constexpr const char* kDistancesOff = "Отключение измеренных расстояний:";
inline constexpr const char* kAzimuthsOff = "Отключение дирекционных углов:";
inline constexpr const char* kAnglesOff = "Отключение углов:";
inline constexpr const char* kDirectionsOff = "Отключение направлений:";
inline constexpr const char* kBlunderStation = "Станция: %s\n";
inline constexpr const char* kDistanceLabel = " Расстояние:\n";
inline constexpr const char* kAzimuthLabel = " Дирекционный угол:\n";
inline constexpr const char* kAngleLabel = " Угол:\n";
inline constexpr const char* kDirectionLabel = " Направление: Станция: %s \n";
inline constexpr const char* kBlunderRow = "%-60s\t- %.6lf\n";
inline constexpr const char* kBlunderRowRecomputed = "%-60s\t- %4d\t- %.6lf\n";
// A trial whose network cannot be adjusted shows this in place of the unit weight error.
inline constexpr const char* kBlunderRowNotAdjusted = "%-60s\t- %s\n";
inline constexpr const char* kBlunderRowRecomputedNotAdjusted = "%-60s\t- %4d\t- %s\n";
inline constexpr const char* kNotAdjustedMark = "сеть не может быть уравнена";
inline constexpr const char* kBestTrial =
    " Минимальное значение единицы веса получено при отключении измерения:\n %s";
inline constexpr const char* kBlunderSearchStopped = "Поиск ошибок прерван пользователем.";
inline constexpr double kInitialSmallestMu = 1000000.0;

// How the trials are computed: by updating the solution of the whole range's network (the
// default; a trial it cannot reproduce faithfully is rebuilt), or by building and adjusting a
// network for every trial. Both give the same report.
enum class EBlunderTrials { Updated, Rebuilt };

// The search over the tasks first..last (identifiers). Returns 0, or -1 without a range, when a
// question was answered No, or when progress asked to stop (the report then says so). Progress
// (optional) hears (done, total) trials before the first and after every trial.
int SearchPlanBlunders(CSurveyObject& object, int32_t first, int32_t last, CPrompt& prompt, CReportSink& report,
                       CProgress* progress = nullptr, EBlunderTrials method = EBlunderTrials::Updated);

// The first column of a listing row, with the object's rounding settings.
std::string DescribeDistance(const CMeasuredDistance& distance, const CObjectSettings& settings);
std::string DescribeAzimuth(const CMeasuredAzimuth& azimuth, const CObjectSettings& settings);
std::string DescribeAngle(const CMeasuredAngle& angle, const CObjectSettings& settings);
std::string DescribeDirection(const std::string& target, const CAngleValue& direction,
                              const CObjectSettings& settings);
