#pragma once
// The statement of a perpendicular-method task ("Ведомость обработки съемки методом
// перпендикуляров"): the base line, then one box row per point.

class CPerpTask;
class CReportSink;

// Writes the statement of one task; its points are computed first, as the rows show them.
void WriteStatement(CPerpTask& task, CReportSink& report);
