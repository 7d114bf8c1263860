#pragma once
// The statements of the records of the selected rows, written the way the report commands of
// the record lists do: the report is cleared, each record's statement follows in table order,
// then the report is refreshed and shown.

#include <vector>

#include "grid/GridSheet.h"
#include "model/Collection.h"
#include "report/ReportSink.h"

// write(record) writes one statement. -1 (the report untouched) when no selected row is bound
// to a record; else 0.
template <class T, class Write>
int ReportSelectedRecords(const CGridSheet& sheet, const CCollection<T>& records, CReportSink& report, Write write) {
    std::vector<T*> chosen;
    for (int row : sheet.GetSelectedRows()) {
        const int64_t id = sheet.GetRecordId(row);
        if (T* record = id == kNoRecord ? nullptr : records.FindById(static_cast<int32_t>(id)))
            chosen.push_back(record);
    }
    if (chosen.empty()) return -1;
    report.Clear();
    for (T* record : chosen) write(*record);
    report.Refresh();
    report.Show();
    return 0;
}
