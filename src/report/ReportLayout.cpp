/*
 * Computes the report view's scroll range, page step and hit lines from the line count, line
 * height and client height. The constructor clamps all three, so the divisions by the line height
 * below are always by at least 1.
 */
#include "report/ReportLayout.h"

#include <algorithm>

CReportLayout::CReportLayout(int lineCount, int lineHeight, int clientHeight)
    : m_nLineCount(std::max(lineCount, 0)), m_nLineHeight(std::max(lineHeight, 1)),
      m_nClientHeight(std::max(clientHeight, 0)) {}

bool CReportLayout::HasScrollBar() const { return TotalHeight() > m_nClientHeight; }

int CReportLayout::MaxPosition() const {
    if (!HasScrollBar()) return 0;
    // For example, 10 lines of 20 pixels in a 150-pixel client give a total of 200 and (200 − 150)
    // / 20 + 1 = 3, so positions 0 to 3.
    return static_cast<int>((TotalHeight() - m_nClientHeight) / m_nLineHeight + 1);
}

int CReportLayout::PageLines() const { return std::max(m_nClientHeight / m_nLineHeight, 1); }

int CReportLayout::Clamp(int position) const { return std::clamp(position, 0, MaxPosition()); }

int CReportLayout::Move(int position, EReportKey key) const {
    switch (key) {
    case EReportKey::Up: return Clamp(position - 1);
    case EReportKey::Down: return Clamp(position + 1);
    case EReportKey::PageUp: return Clamp(position - PageLines());
    case EReportKey::PageDown: return Clamp(position + PageLines());
    case EReportKey::Home: return 0;
    case EReportKey::End: return MaxPosition();
    }
    return Clamp(position);
}

int CReportLayout::LineAt(int position, int y) const {
    // Floor division, so that a pixel just above the view is the line before the first.
    const int64_t offset = y >= 0 ? y / m_nLineHeight : -((int64_t{-y} + m_nLineHeight - 1) / m_nLineHeight);
    const int64_t line = int64_t{position} + offset;
    return static_cast<int>(std::clamp<int64_t>(line, -1, m_nLineCount));
}
