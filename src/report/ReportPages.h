#pragma once
// CReportPages: how a printed report falls into pages. Every page holds the same number of whole
// lines (the last one what is left), lines are never cut or wrapped, and each page carries its
// number at the foot.

#include <string>

class CReportPages {
public:
    // lineCount ≥ 0; linesPerPage is raised to 1 when a page is too short for a line.
    CReportPages(int lineCount, int linesPerPage);

    // At least 1: an empty report still prints one (empty) page with its number.
    int PageCount() const;
    // The lines of page 0 … PageCount() − 1: FirstLine(page) up to, not including, EndLine(page).
    int FirstLine(int page) const;
    int EndLine(int page) const;

private:
    int m_nLineCount;
    int m_nLinesPerPage;
};

// The foot of a printed page: "Страница 2 из 5" (page counted from 1).
std::string ReportPageFooter(int page, int pageCount);
