#pragma once
// CReportText: the lines of the report window and the rules by which AddText cuts a text
// piece into lines: tabs become four blanks, carriage returns vanish, the run of line feeds at
// the end is dropped; the rest is cut at every line feed (empty pieces between two line feeds,
// and before a leading one, stay as empty lines; an empty text gives nothing). A double quote
// is not printed: it ends the current piece, and the text up to the next double quote is one
// piece in which line feeds do not cut (a final double quote at the very end is dropped).

#include <string>
#include <vector>

#include "report/ReportSink.h"

class CReportText : public CReportSink {
public:
    void Clear() override;
    void AddText(const std::string& text) override;
    void Refresh() override {}
    void Show() override { m_bShown = true; }

    const std::vector<std::string>& GetLines() const { return m_Lines; }
    // The lines joined with a line feed after each (how the CLI prints the report).
    std::string JoinedLines() const;
    bool WasShown() const { return m_bShown; }

private:
    std::vector<std::string> m_Lines;
    bool m_bShown = false;
};

// The pieces (lines) of one AddText call.
std::vector<std::string> SplitReportText(const std::string& text);
