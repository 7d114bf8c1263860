#pragma once
// The scheme of the whole object written to a file for other programs: PDF and SVG as its printed
// page (the title line and the scheme at a round scale), DXF as a drawing for CAD programs (see
// SchemeDxf.h). The file is written whole or not at all: its bytes are made in memory, then
// written to a temporary file that is renamed over the target.

#include <QPageLayout>
#include <string>

class CSurveyObject;

// The paper of an export made without the print setup: A4 with 10 mm margins.
QPageLayout DefaultExportPaper();

// Writes the file in the format its suffix names (.pdf, .svg, .dxf). The paper sets the page
// size and margins of PDF and SVG, turned to whichever orientation shows the scheme at the larger
// scale. False, with the message for the user in error, when nothing was written.
bool ExportSchemeFile(const CSurveyObject& object, const std::string& path, const QPageLayout& paper,
                      std::string* error);
