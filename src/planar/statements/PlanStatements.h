#pragma once
// The statements of a planar adjustment, written line by line into a report sink: the run head,
// "Ведомость уравненных координат", "Ведомость оценки точности", "Ведомость уравненных
// измерений" and "Ведомость статистического анализа уравнивания". Every box line has the
// width of its rule, whatever the script of the names.

#include <cstdint>

class CObjectSettings;
class CPlanNetwork;
class CReportSink;
class CSurveyObject;
struct CNetworkDiagnostics;
struct CPrecisionEstimate;

// Statement selection bits (kept with the planar task list).
inline constexpr uint16_t kPrecisionStatement = 1;
inline constexpr uint16_t kCoordinateStatement = 2;
inline constexpr uint16_t kMeasurementStatement = 4;
inline constexpr uint16_t kDiagnosticStatement = 8;

// "Объект: %s", then "\nЗадача %d" + ": " + name for each existing task first..last, with the
// empty texts around them.
void WriteRunHead(CReportSink& report, const CSurveyObject& object, int32_t first, int32_t last);
// After the run head of an iterated adjustment: the steps that ran and the largest coordinate
// correction of the last one (metres, shown in millimetres), after an empty line.
inline constexpr const char* kIterationNote =
    "\nИтерационное уравнивание: шагов %d, наибольшая поправка последнего шага %.3f мм";
void WriteIterationNote(CReportSink& report, int steps, double lastCorrection);
void WriteCoordinateStatement(const CPlanNetwork& network, CReportSink& report,
                              const CObjectSettings& settings);
void WritePrecisionStatement(const CPrecisionEstimate& estimate, CReportSink& report);
void WriteMeasurementStatement(const CPlanNetwork& network, CReportSink& report,
                               const CObjectSettings& settings);
// The global test, the error ellipses and the residual statistics of every observation.
void WriteDiagnosticStatement(const CNetworkDiagnostics& diagnostics, CReportSink& report,
                              const CObjectSettings& settings);
