#pragma once
// The files the scheme is exported to, as the file dialog offers them, and what the export tells
// the user when it cannot write one.

#include <optional>
#include <string>
#include <vector>

enum class ESchemeFormat { Pdf, Svg, Dxf };

struct CSchemeFormatInfo {
    ESchemeFormat m_eFormat;
    const char* m_szFilter;  // "Документ PDF (*.pdf)"
    const char* m_szSuffix;  // "pdf"
};

// PDF, SVG and DXF, in the order the dialog lists them.
const std::vector<CSchemeFormatInfo>& SchemeExportFormats();
const CSchemeFormatInfo& SchemeFormatInfo(ESchemeFormat format);
// The format of a file by its suffix, in any letter case; nullopt for any other name.
std::optional<ESchemeFormat> SchemeFormatOfPath(const std::string& path);

// The command and the caption of its file dialog.
inline constexpr const char* kSchemeExportCaption = "Экспорт схемы";
// A file that could not be written; %s is the reason.
inline constexpr const char* kSchemeNotExported = "Схема не экспортирована: %s.";
// A name without one of the three suffixes; %s is the name.
inline constexpr const char* kSchemeFormatUnknown =
    "Схема не экспортирована: у файла «%s» нет расширения .pdf, .svg или .dxf.";
