/*
 * Runs a one-shot help mode. Enter sets the question-mark override cursor and filters every
 * application event. The next press or double-click inside the window is swallowed and, for the
 * left button, opens the topic found at that point. Leave restores the cursor but the filter stays
 * installed until the matching release has been eaten, while Escape removes it at once. The
 * destructor restores the cursor only while m_bActive is still set, keeping the override paired
 * with the mode.
 */
#include "ui/help/ContextHelpMode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

CContextHelpMode::CContextHelpMode(QWidget* window, std::function<std::string(QWidget*, QPoint)> topicAt,
                                   std::function<void(const std::string&)> open)
    : QObject(window), m_pWindow(window), m_TopicAt(std::move(topicAt)), m_Open(std::move(open)) {}

CContextHelpMode::~CContextHelpMode() {
    if (m_bActive) QApplication::restoreOverrideCursor();
}

void CContextHelpMode::Enter() {
    if (m_bActive) return;
    m_bActive = true;
    m_bSwallowRelease = false;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    qApp->installEventFilter(this);
}

void CContextHelpMode::Leave() {
    if (!m_bActive) return;
    m_bActive = false;
    QApplication::restoreOverrideCursor();
}

bool CContextHelpMode::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // A widget outside the window, or an object that is not a widget, gets its clicks as usual
    // even while the mode is on.
    const bool inside = widget && (widget == m_pWindow || m_pWindow->isAncestorOf(widget));
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (!m_bActive || !inside) break;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        Leave();
        m_bSwallowRelease = true;
        // Leave runs before the topic is opened, so the cursor is normal again in the help window;
        // any button but the left one leaves the mode with no topic.
        if (mouse->button() == Qt::LeftButton) m_Open(m_TopicAt(widget, mouse->globalPosition().toPoint()));
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!m_bSwallowRelease) break;
        m_bSwallowRelease = false;
        // After Leave the filter is kept only to catch this release, and it is removed here.
        qApp->removeEventFilter(this);
        return true;
    case QEvent::KeyPress:
        if (m_bActive && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            Leave();
            qApp->removeEventFilter(this);
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
