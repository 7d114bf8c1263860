/*
 * Builds the manual's window: a tool bar of Back, Forward and Contents over a QTextBrowser whose
 * search path is the help folder. A static pointer to the first window made lets OpenHelpTopic
 * reach it. ShowTopic turns a topic into a file in the folder and shows it at its anchor, or shows
 * the missing-help text when the folder or page is absent, and then brings the window forward. The
 * browser's history signals enable Back and Forward only when they can act, and each change of
 * source retitles the window from the page's title.
 */
#include "ui/help/HelpWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <QVBoxLayout>

#include "frame/HelpTopics.h"
#include "ui/ports/QtText.h"

namespace {

// Set only by a constructor that finds it null and cleared only by that same window's destructor,
// so it names at most one live window at a time.
CHelpWindow* s_pInstance = nullptr;

std::vector<std::string> CandidateFolders() {
    return HelpFolderCandidates(FromQt(QCoreApplication::applicationDirPath()));
}

QAction* AddButton(QToolBar* bar, const char* text, QKeySequence::StandardKey key) {
    QAction* action = bar->addAction(ToQt(text));
    action->setShortcut(key);
    return action;
}

}  // namespace

QString FindHelpFolder() {
    for (const std::string& folder : CandidateFolders()) {
        const QString path = QDir::cleanPath(ToQt(folder));
        // A folder counts only when it holds the contents page; the first such candidate wins, in
        // the order HelpFolderCandidates gives.
        if (QFileInfo::exists(path + QLatin1Char('/') + ToQt(kHelpContentsPage))) return path;
    }
    return {};
}

CHelpWindow::CHelpWindow(const QString& folder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_strFolder(folder), m_pBrowser(new QTextBrowser(this)) {
    if (!s_pInstance) s_pInstance = this;
    setObjectName(QStringLiteral("HelpWindow"));
    // The manual left open must not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_pBack = AddButton(bar, kHelpBack, QKeySequence::Back);
    m_pForward = AddButton(bar, kHelpForward, QKeySequence::Forward);
    bar->addSeparator();
    m_pContents = bar->addAction(ToQt(kHelpContents));
    m_pBack->setEnabled(false);
    m_pForward->setEnabled(false);

    // Links between pages stay in the window; the pages never name anything outside the folder.
    m_pBrowser->setOpenExternalLinks(false);
    m_pBrowser->setOpenLinks(true);
    // Relative links and names in the pages resolve against this folder.
    m_pBrowser->setSearchPaths({folder});
    connect(m_pBack, &QAction::triggered, m_pBrowser, &QTextBrowser::backward);
    connect(m_pForward, &QAction::triggered, m_pBrowser, &QTextBrowser::forward);
    connect(m_pContents, &QAction::triggered, this, [this] { ShowTopic(kHelpContentsPage); });
    // The browser emits these as its history changes, so the buttons disabled above come on only
    // when there is a page to go to.
    connect(m_pBrowser, &QTextBrowser::backwardAvailable, m_pBack, &QAction::setEnabled);
    connect(m_pBrowser, &QTextBrowser::forwardAvailable, m_pForward, &QAction::setEnabled);
    connect(m_pBrowser, &QTextBrowser::sourceChanged, this, &CHelpWindow::UpdateTitle);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_pBrowser);
    FitScreen();
    UpdateTitle();
}

CHelpWindow::~CHelpWindow() {
    if (s_pInstance == this) s_pInstance = nullptr;
}

CHelpWindow* CHelpWindow::Instance() { return s_pInstance; }

void CHelpWindow::ShowTopic(const std::string& topic) {
    const QString page = ToQt(HelpPageOfTopic(topic));
    // An empty folder means FindHelpFolder found none; the missing-help text then lists every
    // candidate tried, otherwise only this folder.
    const QString file = m_strFolder.isEmpty() ? QString() : m_strFolder + QLatin1Char('/') + page;
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        m_pBrowser->setPlainText(ToQt(HelpMissingText(m_strFolder.isEmpty() ? CandidateFolders()
                                                                            : std::vector{FromQt(m_strFolder)})));
        UpdateTitle();
    } else {
        QUrl url = QUrl::fromLocalFile(file);
        // Everything after the first '#' becomes the URL fragment, so "page.html#anchor" scrolls
        // to that anchor.
        if (const size_t hash = topic.find('#'); hash != std::string::npos) url.setFragment(ToQt(topic.substr(hash + 1)));
        // setSource emits sourceChanged, which retitles the window; the missing-page branch above
        // has to call UpdateTitle itself.
        m_pBrowser->setSource(url);
    }
    show();
    raise();
    activateWindow();
}

// The manual opens within the screen it is on, title bar and borders included, also on a
// 1024 x 768 screen with a panel.
void CHelpWindow::FitScreen() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    // Before the first show the window manager's frame is not known yet: leave room for one.
    const QSize frame(16, 48);
    // On a 1024 x 768 screen with a 40-pixel panel, the available 1024 x 728 less the frame gives
    // 1008 x 680, so the 760 x 640 default fits unchanged; a smaller screen clips each side.
    const QSize size = QSize(760, 640).boundedTo(available.size() - frame);
    resize(size);
    // The rectangle checked includes the assumed frame, so the whole window and not only its
    // client area is kept on screen.
    QRect placed(pos(), size + frame);
    if (!available.contains(placed)) {
        // Right and bottom edges are pulled in first, then left and top, so the top-left corner
        // wins when both cannot hold.
        placed.moveRight(std::min(placed.right(), available.right()));
        placed.moveBottom(std::min(placed.bottom(), available.bottom()));
        placed.moveLeft(std::max(placed.left(), available.left()));
        placed.moveTop(std::max(placed.top(), available.top()));
        move(placed.topLeft());
    }
}

QString CHelpWindow::CurrentPage() const {
    const QUrl source = m_pBrowser->source();
    // Only the file name is returned, without the folder or the fragment.
    return source.isEmpty() ? QString() : QFileInfo(source.toLocalFile()).fileName();
}

void CHelpWindow::UpdateTitle() {
    setWindowTitle(ToQt(HelpWindowTitle(FromQt(m_pBrowser->documentTitle()))));
}

bool OpenHelpTopic(const std::string& topic) {
    CHelpWindow* window = CHelpWindow::Instance();
    if (!window) return false;
    window->ShowTopic(topic);
    return true;
}
