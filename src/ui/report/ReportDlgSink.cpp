/*
 * Forwards each sink call to the dialog: Clear, AddText and Refresh go to its view, Show to
 * ShowReport.
 */
#include "ui/report/ReportDlgSink.h"

#include "ui/report/ReportDlg.h"
#include "ui/report/ReportView.h"

void CReportDlgSink::Clear() { m_Dialog.View().Clear(); }

void CReportDlgSink::AddText(const std::string& text) { m_Dialog.View().AddText(text); }

void CReportDlgSink::Refresh() { m_Dialog.View().Refresh(); }

void CReportDlgSink::Show() { m_Dialog.ShowReport(); }
