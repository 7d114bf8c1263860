#pragma once
// CReportDlg: the report window. A modeless, resizable dialog captioned "Отчет": the commands
// "Сохранить отчет…", "Копировать" and "Печать…" and the "Закрыть" button along the top (also on
// the text's context menu), the report text filling the rest. "Закрыть" and Escape only hide
// it: the text stays until the next computation clears it. The main window creates it once and
// hands Sink() to the computations.
//
// Tests replace the file and print dialogs with hooks, so that nothing modal opens.

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "io/ReportFile.h"

class CPrompt;
class CReportSink;
class CReportView;
class QAction;
class QPrinter;
class QPushButton;

// Where to save the report and in which encoding.
struct CReportSaveChoice {
    std::string m_strPath;
    EReportEncoding m_eEncoding = EReportEncoding::Utf8;
};

class CReportDlg : public QDialog {
    Q_OBJECT
public:
    // prompt shows the messages of a failed save or print; it must outlive the dialog.
    explicit CReportDlg(CPrompt& prompt, QWidget* parent = nullptr);
    ~CReportDlg() override;

    // The sink the computations write to: Clear, AddText, Refresh, Show.
    CReportSink& Sink() { return *m_pSink; }
    CReportView& View() { return *m_pView; }

    // Shows the window (it may be shown already), brings it to the front and gives the text
    // the keyboard focus.
    void ShowReport();

    // Replaces the file dialog: returns the file and encoding, or nullopt for a cancelled save.
    using SaveDialogHook = std::function<std::optional<CReportSaveChoice>()>;
    void SetSaveDialogHook(SaveDialogHook hook) { m_SaveHook = std::move(hook); }
    // Replaces the print dialog: sets the printer up and returns false for a cancelled print.
    using PrintDialogHook = std::function<bool(QPrinter& printer)>;
    void SetPrintDialogHook(PrintDialogHook hook) { m_PrintHook = std::move(hook); }

public slots:
    void SaveReport();
    void CopyReport();
    void PrintReport();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddCommand(const char* text, void (CReportDlg::*slot)());
    void LayOut();
    void FitWidestLine();
    void EnableCommands();
    std::optional<CReportSaveChoice> AskSaveFile();
    bool AskPrinter(QPrinter& printer);

    CPrompt& m_Prompt;
    CReportView* m_pView;
    QPushButton* m_pClose;
    std::vector<std::pair<QPushButton*, QAction*>> m_Commands;
    std::unique_ptr<CReportSink> m_pSink;
    SaveDialogHook m_SaveHook;
    PrintDialogHook m_PrintHook;
    // The last choice of the file dialog, offered again.
    QString m_strLastPath;
    EReportEncoding m_eLastEncoding = EReportEncoding::Utf8;
};
