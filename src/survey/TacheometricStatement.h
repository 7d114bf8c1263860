#pragma once
// The statement of a polar survey station ("Ведомость обработки тахеометрической съемки"): its
// setup, its limb orientation with the largest orientation error, and one box row per reading.
// Decimals and the angle form follow the object's settings.

class CObjectSettings;
class CPolarStation;
class CReportSink;

// Writes the statement of one station. The limb orientation is computed again on the way.
void WriteStatement(CPolarStation& station, const CObjectSettings& settings, CReportSink& report);
