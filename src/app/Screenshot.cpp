/*
 * Renders tav's main window, or its help window on a topic, offscreen to a PNG. It opens the given
 * project, or a new one, in a frame backed by an in-memory profile, then lays the frame out at the
 * size asked and selects the node asked. Finally it grabs the widget being shown and saves it.
 * Events are processed after showing and after each change, so the picture reflects the finished
 * layout.
 */
#include "app/Screenshot.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "app/AppOptions.h"
#include "frame/HelpTopics.h"
#include "model/settings/Profile.h"
#include "ui/help/HelpWindow.h"
#include "ui/ports/QtText.h"
#include "ui/window/MainFrame.h"

int TakeScreenshot(const CAppOptions& options) {
    CMemoryProfile profile;
    CMainFrame frame(profile);
    // No one is there to answer: every message goes to stderr and every question is declined.
    frame.Prompt().SetAnswerHook([](const std::string& text, EPromptButtons) {
        std::fprintf(stderr, "tav: %s\n", text.c_str());
        return EPromptAnswer::No;
    });
    if (!options.m_strProject.empty()) {
        if (!frame.OpenProject(QString::fromLocal8Bit(options.m_strProject.c_str()))) return 2;
    } else {
        frame.NewProject();
    }
    frame.resize(options.m_nWidth, options.m_nHeight);
    frame.show();
    QApplication::processEvents();
    if (options.m_nNode && !frame.SelectNode(*options.m_nNode)) {
        std::fprintf(stderr, "tav: узла 0x%08X в проекте нет\n", *options.m_nNode);
        return 2;
    }
    QApplication::processEvents();
    QWidget* shown = &frame;
    if (!options.m_strHelpTopic.empty()) {
        // The manual's window on the topic, as F1 or a link would show it.
        shown = &frame.HelpWindow();
        shown->resize(options.m_nWidth, options.m_nHeight);
        frame.ShowHelpTopic(options.m_strHelpTopic);
        QApplication::processEvents();
        // An unknown topic is caught by comparing the page the help window shows with the page
        // HelpPageOfTopic gives for the topic.
        if (frame.HelpWindow().CurrentPage() != ToQt(HelpPageOfTopic(options.m_strHelpTopic))) {
            std::fprintf(stderr, "tav: страницы %s в помощи нет\n", options.m_strHelpTopic.c_str());
            return 2;
        }
    }
    // Only the chosen widget is grabbed, so with a help topic the picture holds just the help
    // window.
    const QPixmap picture = shown->grab();
    if (!picture.save(QString::fromLocal8Bit(options.m_strScreenshot.c_str()), "PNG")) {
        std::fprintf(stderr, "tav: не удалось записать %s\n", options.m_strScreenshot.c_str());
        return 1;
    }
    return 0;
}
