/*
 * Keeps one static table of the export formats and finds entries in it, either by format or by the
 * suffix of a file name; the suffix is lowercased first, so "Plan.DXF" finds the DXF row.
 */
#include "scheme/export/SchemeExportFormat.h"

#include <algorithm>
#include <cctype>

const std::vector<CSchemeFormatInfo>& SchemeExportFormats() {
    static const std::vector<CSchemeFormatInfo> formats = {
        {ESchemeFormat::Pdf, "Документ PDF (*.pdf)", "pdf"},
        {ESchemeFormat::Svg, "Рисунок SVG (*.svg)", "svg"},
        {ESchemeFormat::Dxf, "Чертеж DXF (*.dxf)", "dxf"},
    };
    return formats;
}

const CSchemeFormatInfo& SchemeFormatInfo(ESchemeFormat format) {
    const std::vector<CSchemeFormatInfo>& formats = SchemeExportFormats();
    // The found entry is dereferenced as is, so every ESchemeFormat value needs a row in the
    // table.
    return *std::find_if(formats.begin(), formats.end(),
                         [format](const CSchemeFormatInfo& info) { return info.m_eFormat == format; });
}

std::optional<ESchemeFormat> SchemeFormatOfPath(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder, so "/a.b/plan" has no suffix; a trailing
    // dot leaves an empty suffix, which matches no row.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
    std::string suffix = path.substr(dot + 1);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const CSchemeFormatInfo& info : SchemeExportFormats())
        if (suffix == info.m_szSuffix) return info.m_eFormat;
    return std::nullopt;
}
