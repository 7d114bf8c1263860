#pragma once
// The commands of a height network on a range of height tasks: "Расчет" (approximate heights)
// and "Уравнивание" (least-squares adjustment with the statements), and the distribution of a
// line's misclosure over its sections. They write into the point catalogue and report through
// the prompt and the report sink.

#include <cstdint>
#include <string>
#include <vector>

class CHeightLine;
class CPointCatalog;
class CPrompt;
class CReportSink;
class CSurveyObject;

inline constexpr const char* kHeightResultCaption = "Результат вычисления";
inline constexpr const char* kAllHeightsComputed = "Все приближенные отметки вычислены.";
inline constexpr const char* kHeightsNotComputed = "Не вычислены отметки %ld станций!\n";
inline constexpr const char* kHeightNameSeparator = ";  ";

inline constexpr const char* kHeightWarningCaption = "Предупреждение";
inline constexpr const char* kApproxHeightsMissing =
    "Приближенные отметки для задачи %d не вычислены!\nПродолжить расчет?";
inline constexpr const char* kHeightAdjustCaption = "Результат уравнивания";
inline constexpr const char* kHeightUnitWeightError = "Ошибка единицы веса: %lf";
inline constexpr const char* kHeightUnitWeightErrorLine = "Ошибка единицы веса: %lf.\n\n";
// In place of the two texts above when the network has no redundant line: the heights are
// adjusted, but the unit weight error has no value to show.
inline constexpr const char* kHeightNoUnitWeightError =
    "Ошибка единицы веса: не определяется (нет избыточных измерений)";
inline constexpr const char* kHeightNoUnitWeightErrorLine =
    "Ошибка единицы веса: не определяется (нет избыточных измерений).\n\n";

// Why a network cannot be adjusted, told in plain words instead of showing non-finite numbers.
inline constexpr const char* kHeightNetUndetermined =
    "Высотная сеть не может быть уравнена: не определяются пункты: %s.";
inline constexpr const char* kHeightNetNoRedundancy =
    "Высотная сеть не может быть уравнена: нет избыточных измерений.";
inline constexpr const char* kHeightNetBadWeight =
    "Высотная сеть не может быть уравнена: у хода %s - %s нулевая или отрицательная длина "
    "либо нулевая ошибка измерения.";
inline constexpr const char* kHeightNetNotFinite =
    "Высотная сеть не может быть уравнена: вычисленные отметки не являются конечными числами.";
inline constexpr const char* kHeightNameListSeparator = ", ";

// The task state word (m_nTaskFlag).
inline constexpr uint16_t kHeightTaskNothing = 0;
inline constexpr uint16_t kHeightTaskApproximate = 1;
inline constexpr uint16_t kHeightTaskAdjusted = 2;

// Statement selection bits (m_nStatements of the height task list).
inline constexpr uint16_t kMisclosureStatement = 1;
inline constexpr uint16_t kLineStatement = 2;

// "Расчет" of the height tasks first..last: returns the number of nodes whose height was not
// found (0 when all were), or -1 when no task of the range exists (nothing shown).
int32_t ComputeApproxHeights(CSurveyObject& object, int32_t first, int32_t last, CPrompt& prompt);

// "Уравнивание" of the height tasks first..last: 0 done; -1 when the user stops at a question,
// when no task of the range exists, or when the network cannot be adjusted (the user is told
// why; the catalogue, the task states and the report are left as they were).
int32_t AdjustHeights(CSurveyObject& object, int32_t first, int32_t last, CPrompt& prompt,
                      CReportSink& report);

enum class EDistributionMode { Approximate, Adjusted };

// One section of a distributed line, as the statement of lines prints it.
struct CDistributedSection {
    int m_nNumber = 0;          // s = 1 ... count - 1
    double m_dLength = 0.0;     // length (or set-ups) of section s - 1
    double m_dMeasured = 0.0;   // its measured difference, millimetres
    double m_dCorrection = 0.0; // its share of the misclosure, millimetres
    double m_dAdjusted = 0.0;   // measured + correction, millimetres
    bool m_bPointRow = false;   // an inner point that is in the catalogue follows
    std::string m_strPoint;
    double m_dPointH = 0.0;     // that point's height after the distribution, metres
};

// What DistributeLine did with one line.
struct CLineDistribution {
    std::string m_strStart;
    std::string m_strEnd;
    double m_dStartH = 0.0;     // metres
    double m_dEndH = 0.0;       // the end point's height after the distribution
    double m_dLength = 0.0;     // L, the sum of the section lengths
    double m_dMeasured = 0.0;   // sum of the measured differences, millimetres
    double m_dMisclosure = 0.0; // f = (H_end - H_start) - h, metres (adjusted mode)
    double m_dComputed = 0.0;   // H_end - H_start, metres (adjusted mode)
    std::vector<CDistributedSection> m_Sections;
};

// Writes the heights of the inner points of a usable line whose start point (and, adjusted,
// end point) is in the catalogue: approximate mode runs the measured differences from the start
// height; adjusted mode first spreads the misclosure f over the sections in proportion to their
// lengths. Inner points that are in the catalogue and not initial get the height and the flag
// 0x002; adjusted, the end points get 0x002 too unless they carry 0x001 or 0x002. A line whose
// heights would not be finite (zero length in adjusted mode) is left alone. False when the line
// was not processed; result, when given, receives what the statement of lines prints.
bool DistributeLine(const CHeightLine& line, CPointCatalog& catalogue, EDistributionMode mode,
                    CLineDistribution* result = nullptr);
