#pragma once
// CReportSelection: the lines of the report a user has marked, always one run of whole lines
// between an anchor (where the click was) and the line the mouse or Shift-click reached. What
// "Копировать" takes: the marked lines, or the whole report when nothing is marked.

#include <string>
#include <vector>

class CReportSelection {
public:
    bool IsEmpty() const { return m_nAnchor < 0; }
    // The first and last marked line; meaningless when IsEmpty().
    int First() const { return m_nAnchor < m_nActive ? m_nAnchor : m_nActive; }
    int Last() const { return m_nAnchor < m_nActive ? m_nActive : m_nAnchor; }
    bool Contains(int line) const { return !IsEmpty() && line >= First() && line <= Last(); }

    void Clear() { m_nAnchor = m_nActive = -1; }
    // A plain click: the line alone. A line outside 0 … lineCount − 1 clears the selection.
    void Click(int line, int lineCount);
    // Shift-click and dragging: from the anchor to the line (clamped to the report); without an
    // anchor it acts as a click.
    void ExtendTo(int line, int lineCount);
    void SelectAll(int lineCount);

    // The text for the clipboard: each line taken followed by a line feed.
    std::string CopyText(const std::vector<std::string>& lines) const;

private:
    int m_nAnchor = -1;
    int m_nActive = -1;
};
