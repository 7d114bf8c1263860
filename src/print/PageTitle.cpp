/*
 * Puts the title line and the page number into a page drawing. Each takes one line plus half a
 * line of space, the heights the print layouts subtract from the page before fitting rows or the
 * scheme.
 */
#include "print/PageTitle.h"

#include <algorithm>

#include "core/text/Format.h"
#include "core/text/PrintableText.h"
#include "report/ReportPages.h"

namespace {
// Neither text of the title is squeezed into less than a quarter of the line.
constexpr double kLeastShare = 0.25;
// The space, in lines, between the title or footer and the rest of the page.
constexpr double kSpaceLines = 0.5;
}  // namespace

double PageTitleHeight(const CPageMetrics& page) { return page.m_dLineHeight * (1.0 + kSpaceLines); }
double PageFooterHeight(const CPageMetrics& page) { return page.m_dLineHeight * (1.0 + kSpaceLines); }

double AddPageTitle(CPageDrawing& drawing, const CPageTitle& title, const CPageMetrics& page) {
    const double line = page.m_dLineHeight;
    // The line is shared in proportion to the texts' lengths in characters.
    const double left = static_cast<double>(Utf8Length(title.m_strLeft));
    const double right = static_cast<double>(Utf8Length(title.m_strRight));
    // Texts of 10 and 40 characters give 0.2, clamped to 0.25, so on a page 800 wide the left text
    // gets 200. When both texts are empty, the line is split in half instead of dividing 0 by 0.
    const double share = left + right > 0.0 ? std::clamp(left / (left + right), kLeastShare, 1.0 - kLeastShare) : 0.5;
    const double split = page.m_dWidth * share;
    if (!title.m_strLeft.empty())
        drawing.m_Texts.push_back({{0.0, 0.0, split, line}, PrintableText(title.m_strLeft), EPageAlign::Left});
    if (!title.m_strRight.empty())
        drawing.m_Texts.push_back(
            {{split, 0.0, page.m_dWidth - split, line}, PrintableText(title.m_strRight), EPageAlign::Right});
    return PageTitleHeight(page);
}

double AddPageFooter(CPageDrawing& drawing, int page, int pageCount, const CPageMetrics& metrics) {
    const double line = metrics.m_dLineHeight;
    // The footer fills the last line across the full width and counts pages from 1 for the reader.
    drawing.m_Texts.push_back({{0.0, metrics.m_dHeight - line, metrics.m_dWidth, line},
                               ReportPageFooter(page + 1, pageCount),
                               EPageAlign::Centre});
    return PageFooterHeight(metrics);
}
