#pragma once
// CPageDrawing: what a printed page shows besides the scheme, as plain shapes on the page: framed
// cells (the table's header cells filled grey), texts in boxes and check marks. The printing
// decides every place and every text here; the painter only puts the shapes on paper, shortening
// a text that does not fit its box with an ellipsis.
//
// Page coordinates are page pixels of 1/96 inch (a screen pixel at its usual size), from the top
// left corner of the printable area, x to the right and y downwards.

#include <string>
#include <vector>

// Page pixels per inch: what is a pixel on the screen keeps its size on paper.
inline constexpr double kPagePixelsPerInch = 96.0;
inline constexpr double kMillimetresPerInch = 25.4;

inline constexpr double PagePixelsFromMillimetres(double millimetres) {
    return millimetres * kPagePixelsPerInch / kMillimetresPerInch;
}

struct CPageRect {
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;

    double Right() const { return m_dX + m_dWidth; }
    double Bottom() const { return m_dY + m_dHeight; }
    bool operator==(const CPageRect&) const = default;
};

enum class EPageAlign { Left, Centre, Right };

struct CPageText {
    CPageRect m_Box;
    std::string m_strText;  // UTF-8
    EPageAlign m_eAlign = EPageAlign::Left;
    // A caption that may break between words onto the lines its box holds.
    bool m_bWrap = false;
    // The size of the letters against the page's own: a table printed smaller to fit the paper
    // has smaller letters too.
    double m_dScale = 1.0;
};

struct CPageCell {
    CPageRect m_Rect;
    bool m_bHeader = false;  // a header cell: filled grey under its frame
};

struct CPageCheck {
    CPageRect m_Box;  // the small square, centred in its cell
    bool m_bChecked = false;
};

struct CPageDrawing {
    std::vector<CPageCell> m_Cells;
    std::vector<CPageText> m_Texts;  // painted after the cells, over them
    std::vector<CPageCheck> m_Checks;
};

// The printable area of a page and the height of a line of the page's letters, in page pixels.
struct CPageMetrics {
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
    double m_dLineHeight = 16.0;
};
