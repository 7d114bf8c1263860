#pragma once
// The planar commands on a range of tasks of a project: building the network, "Расчет"
// (approximate coordinates) and "Расчет вставки" (insertion between two unoriented initial
// points). They write into the catalogue and report through the prompt.

#include <cstdint>
#include <functional>
#include <memory>

class CPlanNetwork;
class CPrompt;
class CSurveyObject;
class CMeasureSet;
class CSkippedMeasurements;

inline constexpr const char* kResultCaption = "Результат вычисления";
inline constexpr const char* kAllComputed = "Все приближенные координаты вычислены.";
inline constexpr const char* kNotComputed = "Не вычислены координаты %ld станций!\n";
inline constexpr const char* kInsertionTaskCaption = "Сообщение X";
inline constexpr const char* kInsertionTaskNotComputed = "Не вычислено %d станции(й) для задачи %d!";

// The network of the tasks first..last (identifiers) with their measurements; nullptr when no
// task in the range has usable measurements. The object's small angle is applied. What the
// network leaves out (points missing from the catalogue, negative distances) is noted in
// skipped when it is given.
std::unique_ptr<CPlanNetwork> BuildPlanNetwork(CSurveyObject& object, int32_t first, int32_t last,
                                               CMeasureSet* set, CSkippedMeasurements* skipped = nullptr);

// "Расчет": returns the number of points not computed, or -1 (no network, no message).
long ComputeApproximateCoordinates(CSurveyObject& object, int32_t first, int32_t last, CPrompt& prompt);

// "Расчет вставки": returns the number of points not computed (0 when all were), or -1.
long ComputeInsertion(CSurveyObject& object, int32_t first, int32_t last, CPrompt& prompt);

class CReportSink;
class CProfile;
struct CNetworkDiagnostics;

inline constexpr const char* kAdjustWarningCaption = "Предупреждение";
inline constexpr const char* kApproximateMissing =
    "Приближенные координаты для задачи %d не вычислены!\nПродолжить расчет?";
inline constexpr const char* kAdjustResultCaption = "Результат уравнивания";
inline constexpr const char* kUnitWeightErrorText = "Ошибка единицы веса: %lf";

// How "Уравнивание" adjusts: one linearised step (the default), or the step repeated until the
// corrections vanish (the run head then tells how many steps ran).
struct CAdjustOptions {
    bool m_bIterate = false;
    // When given, receives the diagnostics of the adjusted network while the network lives (the
    // rows point into it); not called when the adjustment did not take place or the
    // diagnostics could not be computed.
    std::function<void(const CNetworkDiagnostics&)> m_OnDiagnostics;
};
// The options the settings store chooses ("Iterate Adjustment").
CAdjustOptions AdjustOptionsFromProfile(const CProfile& profile);

// "Уравнивание" of the tasks first..last: 0 done, -1 cancelled, nothing to adjust, or a
// network that cannot be determined, that does not converge or that does not fit in memory
// (the user is told why with a warning; nothing is written and no status changes).
int AdjustPlanTasks(CSurveyObject& object, int32_t first, int32_t last, CPrompt& prompt,
                    CReportSink& report, const CAdjustOptions& options = {});
