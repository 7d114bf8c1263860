#include <algorithm>
#include <vector>

#include "core/text/Format.h"
#include "model/SurveyObject.h"
#include "planar/statements/PlanStatements.h"
#include "report/ReportSink.h"

void WriteRunHead(CReportSink& report, const CSurveyObject& object, int32_t first, int32_t last) {
    report.AddText("");
    report.AddText(Format("Объект: %s", object.m_strName));
    report.AddText("");
    // The tasks of the range in the order of their numbers; gathered from the list rather than
    // probed number by number, so a wide range costs nothing.
    std::vector<const CPlanTask*> tasks;
    for (const CPlanTask& task : object.m_PlanTasks)
        if (task.GetId() >= first && task.GetId() <= last) tasks.push_back(&task);
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const CPlanTask* a, const CPlanTask* b) { return a->GetId() < b->GetId(); });
    for (const CPlanTask* task : tasks) {
        // The name is appended, not formatted: a "%" in it is text.
        report.AddText(Format("\nЗадача %d", task->GetId()) + ": " + task->m_strName);
    }
    report.AddText("");
}

void WriteIterationNote(CReportSink& report, int steps, double lastCorrection) {
    report.AddText(Format(kIterationNote, steps, lastCorrection * 1000.0));
}
