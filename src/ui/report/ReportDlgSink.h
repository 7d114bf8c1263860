#pragma once
// CReportDlgSink: the report window as the computations see it. The lines go to the window's
// text; Show brings the window up.

#include "report/ReportSink.h"

class CReportDlg;

class CReportDlgSink : public CReportSink {
public:
    explicit CReportDlgSink(CReportDlg& dialog) : m_Dialog(dialog) {}
    void Clear() override;
    void AddText(const std::string& text) override;
    void Refresh() override;
    void Show() override;

private:
    CReportDlg& m_Dialog;
};
