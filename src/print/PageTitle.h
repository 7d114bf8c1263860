#pragma once
// The title line at the top of every printed page and the page number at its foot. The title
// names the object at the left and what the page shows at the right (the scheme's scale, the
// table's caption).

#include <string>

#include "print/PageDrawing.h"

struct CPageTitle {
    std::string m_strLeft;
    std::string m_strRight;
};

// The height the title line takes from the top of a page, and the page number from its foot: the
// line and half a line of space between it and the rest.
double PageTitleHeight(const CPageMetrics& page);
double PageFooterHeight(const CPageMetrics& page);

// Adds the title's texts to the drawing on the first line: the left one at the left, the right
// one right-aligned at the right, the line shared between them in proportion to their lengths
// in characters (a quarter of it at least for each), their control characters as blanks
// (PrintableText). Returns PageTitleHeight.
double AddPageTitle(CPageDrawing& drawing, const CPageTitle& title, const CPageMetrics& page);

// Adds "Страница 2 из 5" for page 1 (pages counted from 0, shown from 1) centred on the last line
// of the page. Returns the height it takes from the bottom: the line and half a line of space
// above it.
double AddPageFooter(CPageDrawing& drawing, int page, int pageCount, const CPageMetrics& metrics);
