#pragma once
// CReportSink: where the statements of a computation go (the report window in the GUI, stdout
// in the CLI, a recorder in tests). A computation clears it, writes its run head and its
// statements one AddText at a time, and then refreshes and shows it.

#include <string>

class CReportSink {
public:
    virtual ~CReportSink() = default;
    virtual void Clear() = 0;
    // Appends the lines of a text piece (see CReportText for the line rules).
    virtual void AddText(const std::string& text) = 0;
    virtual void Refresh() = 0;
    virtual void Show() = 0;
};
