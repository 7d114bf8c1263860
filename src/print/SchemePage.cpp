/*
 * Lays out a printed scheme page: a title line at the top, the drawing area below it, and the
 * scale denominator needed for the chosen ground to fit that area. The title is laid out twice,
 * because its right text, the scale, is known only after the area is measured. FitsBetterTurned
 * runs the layout for both orientations and compares their scales.
 */
#include "print/SchemePage.h"

#include <algorithm>
#include <cmath>

#include "print/PageTitle.h"

namespace {

// Metres of paper per page pixel, 0.0254 / 96, about 0.000265.
constexpr double kMetresPerPagePixel = kMillimetresPerInch / 1000.0 / kPagePixelsPerInch;

}  // namespace

std::string ScaleText(int64_t denominator) { return "Масштаб 1:" + std::to_string(denominator); }

CSchemePage LayOutSchemePage(const std::string& objectName, const CWorldRect& shown, const CPageMetrics& page) {
    CSchemePage result;
    const double drawingWidth = std::floor(page.m_dWidth);
    // The title goes in before the scale is known: its height does not depend on the text.
    CPageTitle title{objectName, {}};
    const double top = AddPageTitle(result.m_Title, title, page);
    const double drawingHeight = std::floor(std::max(page.m_dHeight - top, 0.0));
    result.m_Drawing = {0.0, top, drawingWidth, drawingHeight};
    if (shown.IsEmpty() || drawingWidth <= 0.0 || drawingHeight <= 0.0) return result;

    // Ground Y runs across the page and X down it. Each side is divided by its paper length in
    // metres and the larger result is kept. A drawing 1000 pixels wide is 0.2646 m, so 500 m of Y
    // needs about 1:1890.
    const double needed = std::max(shown.SideY() / (drawingWidth * kMetresPerPagePixel),
                                   shown.SideX() / (drawingHeight * kMetresPerPagePixel));
    result.m_nScale = RoundScaleDenominator(needed);
    // A zero denominator leaves the page with its drawing area but without a transform or scale
    // text.
    if (result.m_nScale == 0) return result;
    const double pixelsPerMetre = 1.0 / (kMetresPerPagePixel * static_cast<double>(result.m_nScale));
    result.m_Transform.SetClientSize(static_cast<int>(drawingWidth), static_cast<int>(drawingHeight));
    result.m_Transform.CentreAt(shown.Centre(), pixelsPerMetre);
    // The title is rebuilt with the scale text; its height does not change, so the drawing area
    // stays valid.
    result.m_Title = {};
    title.m_strRight = ScaleText(result.m_nScale);
    AddPageTitle(result.m_Title, title, page);
    return result;
}

// An empty view prints the whole object, a view off the object prints as it is, and otherwise the
// overlap of the two is printed.
CWorldRect PrintedGround(const CWorldRect& view, const CWorldRect& object) {
    if (view.IsEmpty()) return object;
    if (!view.Overlaps(object)) return view;
    return {std::max(view.m_dMinX, object.m_dMinX), std::min(view.m_dMaxX, object.m_dMaxX),
            std::max(view.m_dMinY, object.m_dMinY), std::min(view.m_dMaxY, object.m_dMaxY)};
}

bool FitsBetterTurned(const CWorldRect& shown, const CPageMetrics& page) {
    CPageMetrics turned = page;
    std::swap(turned.m_dWidth, turned.m_dHeight);
    const int64_t asIs = LayOutSchemePage({}, shown, page).m_nScale;
    const int64_t sideways = LayOutSchemePage({}, shown, turned).m_nScale;
    // A smaller denominator is a larger scale. Turning wins only if it gives a scale and the page
    // as it is gives none or a smaller one.
    return sideways != 0 && (asIs == 0 || sideways < asIs);
}
