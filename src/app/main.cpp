// tav: the window a surveyor works in.
//   tav [PROJECT]
//   tav --screenshot OUT.png [--node KEY] [--size WxH] [--help-topic PAGE] [PROJECT]
#include <QApplication>
#include <cstdio>

#include "app/AppOptions.h"
#include "app/Screenshot.h"
#include "platform/IniProfile.h"
#include "ui/window/MainFrame.h"
#include "ui/dialogs/Splash.h"
#include "ui/ports/QtTranslations.h"

namespace {

// A display counts as present when either the X11 or the Wayland display variable is set.
bool HasDisplay() { return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"); }

}  // namespace

int main(int argc, char** argv) {
    const CAppOptions options = ParseAppOptions(argc, argv);
    if (!options.m_strError.empty()) {
        std::fprintf(stderr, "tav: %s\n", options.m_strError.c_str());
        return 2;
    }
    const bool offscreen = !options.m_strScreenshot.empty();
    if (offscreen) {
        // This must be set before QApplication is constructed, because the platform is chosen
        // then; it lets a screenshot be taken with no display at all.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (!HasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "tav: нет дисплея (DISPLAY не задан); для расчетов без окна используйте tav-cli, "
                     "для снимка окна — tav --screenshot OUT.png [ПРОЕКТ]\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TAV"));
    QApplication::setOrganizationName(QStringLiteral("Kvil"));
    InstallQtTranslations();
    // The screenshot path returns before the INI profile is created, so it uses only its own
    // in-memory profile.
    if (offscreen) return TakeScreenshot(options);

    CIniProfile profile;
    CMainFrame frame(profile);
    // If Start fails, the program exits with 1 before the window is ever shown.
    if (!frame.Start(QString::fromLocal8Bit(options.m_strProject.c_str()))) return 1;
    frame.ShowPlaced();
    ShowSplash(&frame);
    return QApplication::exec();
}
