#pragma once
// The statements ("Ведомость ...") of the project data: stake-out elements of a task,
// perpendicular stake-out of a task, coordinates and chainages of a route, and the area of a
// parcel; and the report commands of their tables, which clear the report, write the
// statement of each selected record in table order, then refresh and show it.

#include <vector>

class CObjectSettings;
class CParcel;
class CPerpStakeOutTask;
class CPointCatalog;
class CPrompt;
class CReportSink;
class CRoute;
class CStakeOutTask;

inline constexpr const char* kStatementErrorCaption = "Ошибка";

// Recomputes the elements of the task's points as it prints them. A station missing from the
// control catalogue is reported ("Пункт стояния ... не найден!") and nothing is written.
void WriteStatement(CStakeOutTask& task, const CPointCatalog& control, const CPointCatalog& design,
                    CReportSink& sink, CPrompt& prompt);
// Recomputes the elements of the task's points as it prints them. A missing base start or end
// is reported and nothing is written.
void WriteStatement(CPerpStakeOutTask& task, const CPointCatalog& control, const CPointCatalog& design,
                    CReportSink& sink, CPrompt& prompt);
// Prints the stored values of the route.
void WriteStatement(const CRoute& route, CReportSink& sink, const CPointCatalog& design);
// Prints the stored values of the parcel, sides as direction angles or rhumbs and the area in
// square metres or hectares as the settings choose.
void WriteStatement(const CParcel& parcel, CReportSink& sink, const CPointCatalog& design,
                    const CObjectSettings& settings);

void ReportStakeOut(const std::vector<CStakeOutTask*>& tasks, const CPointCatalog& control,
                    const CPointCatalog& design, CReportSink& sink, CPrompt& prompt);
void ReportPerpStakeOut(const std::vector<CPerpStakeOutTask*>& tasks, const CPointCatalog& control,
                        const CPointCatalog& design, CReportSink& sink, CPrompt& prompt);
void ReportRoutes(const std::vector<const CRoute*>& routes, const CPointCatalog& design, CReportSink& sink);
// Recomputes each parcel before the report.
void ReportParcels(const std::vector<CParcel*>& parcels, const CPointCatalog& design,
                   const CObjectSettings& settings, CReportSink& sink);
