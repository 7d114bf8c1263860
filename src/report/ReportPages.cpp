#include "report/ReportPages.h"

#include <algorithm>

#include "core/text/Format.h"

CReportPages::CReportPages(int lineCount, int linesPerPage)
    : m_nLineCount(std::max(lineCount, 0)), m_nLinesPerPage(std::max(linesPerPage, 1)) {}

int CReportPages::PageCount() const {
    return std::max((m_nLineCount + m_nLinesPerPage - 1) / m_nLinesPerPage, 1);
}

int CReportPages::FirstLine(int page) const { return std::min(page * m_nLinesPerPage, m_nLineCount); }

int CReportPages::EndLine(int page) const { return std::min(FirstLine(page) + m_nLinesPerPage, m_nLineCount); }

std::string ReportPageFooter(int page, int pageCount) { return Format("Страница %d из %d", page, pageCount); }
