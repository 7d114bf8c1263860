/*
 * Shows a frameless, always-on-top splash window with the program's picture, centred over a
 * visible window or else over the primary screen's available area. ShowSplash keeps the window in
 * a guarded pointer, so a second call while it is alive returns that same window. When the window
 * closes, by its timer or by input, WA_DeleteOnClose deletes it and the pointer goes null, so a
 * later call makes a new one. While it lives, the window filters every event of the application.
 */
#include "ui/dialogs/Splash.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "ui/dialogs/ProgramPicture.h"

namespace {

class CSplashWindow : public QWidget {
public:
    explicit CSplashWindow(QWidget* over)
        : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          m_Picture(ProgramPicture()),
          m_pOver(over) {
        setAttribute(Qt::WA_DeleteOnClose);
        setFixedSize(m_Picture.size());
        const QRect area = over && over->isVisible() ? over->geometry()
                                                     : QApplication::primaryScreen()->availableGeometry();
        // Centring subtracts the centres: a 500 x 339 picture over a 1000 x 700 area at (0,0)
        // gives (499,349) minus (249,169), so its top-left lands at (250,180).
        move(area.center() - rect().center());
        QTimer::singleShot(kSplashMilliseconds, this, &QWidget::close);
        // Input anywhere in the program closes the splash and goes no further (until the
        // window is gone, so that the rest of the same key press is kept too).
        qApp->installEventFilter(this);
    }
    ~CSplashWindow() override {
        qApp->removeEventFilter(this);
        // Repaints the window it covered, but only if that window still exists, because the
        // QPointer goes null when it was deleted first.
        if (m_pOver) m_pOver->update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, m_Picture); }
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            close();
            // Returning true drops the event, so the key or click that closed the splash reaches
            // no other widget.
            return true;
        default:
            return false;
        }
    }

private:
    QPixmap m_Picture;
    QPointer<QWidget> m_pOver;
};

QPointer<QWidget> g_pSplash;

}  // namespace

QWidget* ShowSplash(QWidget* over) {
    if (g_pSplash) return g_pSplash;
    g_pSplash = new CSplashWindow(over);
    g_pSplash->show();
    return g_pSplash;
}
