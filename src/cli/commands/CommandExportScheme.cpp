// tav-cli export-scheme: the scheme of the whole project written to a PDF, SVG or DXF file, as
// the window's "Экспорт Схемы" writes it.
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>

#include "cli/CliCommands.h"
#include "cli/CliProject.h"
#include "cli/CliPrompt.h"
#include "io/SafeFile.h"
#include "model/SurveyObject.h"
#include "render/SchemeExport.h"
#include "scheme/export/SchemeExportFormat.h"

namespace {

// tav-cli's stderr holds the message boxes alone: Qt's notes about the session it runs in go.
void DropQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::fprintf(stderr, "tav-cli: %s\n", message.toLocal8Bit().constData());
}

// PDF and SVG pages carry letters, which Qt lays out only in a GUI application; tav-cli needs no
// display for it.
std::unique_ptr<QGuiApplication> StartOffscreenPainting() {
    if (QGuiApplication::instance()) return nullptr;
    qInstallMessageHandler(DropQtNotes);
    static int argc = 3;
    static char name[] = "tav-cli";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int RunExportSchemeCommand(CCliContext& context) {
    const std::string& projectPath = context.m_Args.m_Positionals[0];
    const std::string& path = context.m_Args.m_Positionals[1];
    const std::optional<ESchemeFormat> format = SchemeFormatOfPath(path);
    if (!format) {
        context.m_Err << "tav-cli: " << path << ": the file name must end in .pdf, .svg or .dxf\n";
        return kExitUsage;
    }
    if (IsSameFile(projectPath, path)) {
        context.m_Err << "tav-cli: " << path << " is the project itself\n";
        return kExitUsage;
    }
    auto object = LoadCliProject(context, projectPath);
    if (!object) return kExitUsage;
    const std::unique_ptr<QGuiApplication> application =
        *format == ESchemeFormat::Dxf ? nullptr : StartOffscreenPainting();
    std::string error;
    if (!ExportSchemeFile(*object, path, DefaultExportPaper(), &error)) {
        context.m_Prompt.Inform(error, kProgramCaption, EPromptIcon::Error);
        return kExitWriteFailed;
    }
    return kExitDone;
}
