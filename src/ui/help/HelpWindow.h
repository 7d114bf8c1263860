#pragma once
// CHelpWindow: the user's manual in a window of its own. The HTML pages of the help folder are
// shown in a QTextBrowser, with "Назад", "Вперед" and "Содержание" above them; links between
// the pages are followed inside the window, nothing is fetched from the network. The main
// window owns the program's one instance; dialogs open their page with OpenHelpTopic.

#include <QString>
#include <QWidget>
#include <string>

class QAction;
class QTextBrowser;

// The first of the help folders tried (see HelpFolderCandidates) that holds the contents page;
// empty when none does.
QString FindHelpFolder();

class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    // folder: where the pages lie (FindHelpFolder for the program's own).
    explicit CHelpWindow(const QString& folder, QWidget* parent = nullptr);
    ~CHelpWindow() override;

    // Shows the topic ("page.html" or "page.html#anchor"), then the window, raised.
    void ShowTopic(const std::string& topic);
    // The page shown: its file name, or empty when none is.
    QString CurrentPage() const;

    QTextBrowser* Browser() const { return m_pBrowser; }
    QAction* BackAction() const { return m_pBack; }
    QAction* ForwardAction() const { return m_pForward; }
    QAction* ContentsAction() const { return m_pContents; }

    // The instance made first and still alive (the main window's); null when there is none.
    static CHelpWindow* Instance();

private:
    void UpdateTitle();
    void FitScreen();

    QString m_strFolder;
    QTextBrowser* m_pBrowser;
    QAction* m_pBack;
    QAction* m_pForward;
    QAction* m_pContents;
};

// Opens a topic in the program's help window; false when no help window exists.
bool OpenHelpTopic(const std::string& topic);
