#pragma once
// CReportLayout: how the report view scrolls. The view shows whole lines from a first visible
// line downwards; the scroll position is that first line. The scroll bar appears only when the
// text is taller than the view, and its range then ends one line past the last position at which
// the text bottom still reaches the view bottom, so the last line can always be brought up.

#include <cstdint>

// The navigation keys of the report view.
enum class EReportKey { Up, Down, PageUp, PageDown, Home, End };

class CReportLayout {
public:
    // lineCount ≥ 0; lineHeight in pixels, > 0; clientHeight in pixels, ≥ 0.
    CReportLayout(int lineCount, int lineHeight, int clientHeight);

    // True when lines × line height exceeds the client height.
    bool HasScrollBar() const;
    // The last scroll position: 0 without a scroll bar, else
    // (total height − client height) / line height + 1 (integer division).
    int MaxPosition() const;
    // The whole lines that fit in the client height; at least 1, so that a page key always moves.
    int PageLines() const;
    // The position in 0 … MaxPosition() nearest to the given one.
    int Clamp(int position) const;
    // The first visible line after a navigation key: Up and Down by one line, Page Up and Page
    // Down by PageLines(), Home to 0, End to MaxPosition().
    int Move(int position, EReportKey key) const;
    // The line under the vertical pixel y of the client area (y may lie outside it) when the
    // first visible line is `position`; −1 above the first line, lineCount below the last.
    int LineAt(int position, int y) const;

private:
    int64_t TotalHeight() const { return int64_t{m_nLineCount} * m_nLineHeight; }

    int m_nLineCount;
    int m_nLineHeight;
    int m_nClientHeight;
};
