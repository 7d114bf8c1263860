#pragma once
// CContextHelpMode: "Помощь" (Shift+F1) turns the mouse pointer into a question mark; the next
// click inside the window does not act but asks for the help of what it points at (a tree item,
// a tool bar button or menu item, the table or the scheme). A right click or Escape leaves the
// mode without help.

#include <QObject>
#include <QPoint>
#include <functional>
#include <string>

class QWidget;

class CContextHelpMode : public QObject {
    Q_OBJECT
public:
    // window: the clicks inside it are taken; topicAt: the topic of the widget clicked at a
    // global position; open: shows a topic.
    CContextHelpMode(QWidget* window, std::function<std::string(QWidget*, QPoint)> topicAt,
                     std::function<void(const std::string&)> open);
    ~CContextHelpMode() override;

    void Enter();
    bool IsActive() const { return m_bActive; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Leave();

    QWidget* m_pWindow;
    std::function<std::string(QWidget*, QPoint)> m_TopicAt;
    std::function<void(const std::string&)> m_Open;
    bool m_bActive = false;
    // The release (and double-click) after the click that asked for help are swallowed too,
    // so that the button under the pointer is not pressed.
    bool m_bSwallowRelease = false;
};
