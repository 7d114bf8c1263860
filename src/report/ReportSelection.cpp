/*
 * Keeps the marked run as an anchor and an active end, both −1 when nothing is marked. Every
 * change takes the current line count, so the ends stay within 0 … lineCount − 1. CopyText cuts a
 * left-over selection down to the lines it is given.
 */
#include "report/ReportSelection.h"

#include <algorithm>

void CReportSelection::Click(int line, int lineCount) {
    if (line < 0 || line >= lineCount) {
        Clear();
        return;
    }
    m_nAnchor = m_nActive = line;
}

void CReportSelection::ExtendTo(int line, int lineCount) {
    if (lineCount <= 0) {
        Clear();
        return;
    }
    line = std::clamp(line, 0, lineCount - 1);
    // With an anchor, only the active end moves, so the anchor keeps the line first clicked.
    if (IsEmpty()) m_nAnchor = line;
    m_nActive = line;
}

void CReportSelection::SelectAll(int lineCount) {
    if (lineCount <= 0) {
        Clear();
        return;
    }
    m_nAnchor = 0;
    m_nActive = lineCount - 1;
}

std::string CReportSelection::CopyText(const std::vector<std::string>& lines) const {
    const int count = static_cast<int>(lines.size());
    int first = 0;
    int last = count - 1;
    if (!IsEmpty()) {
        // A selection left over from a longer report takes only the lines still there.
        first = std::min(First(), count);
        last = std::min(Last(), count - 1);
    }
    std::string text;
    for (int line = first; line <= last; ++line) {
        text += lines[static_cast<size_t>(line)];
        text += '\n';
    }
    return text;
}
