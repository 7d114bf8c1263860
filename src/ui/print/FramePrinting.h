#pragma once
// CFramePrinting: the window's printing and export commands. It keeps the one printer whose page
// "Настройки Печати..." sets up, and prints or previews what the content view shows: the scheme
// as the view draws it (one page at a round scale, with the object's name and the scale), or the
// table of the node shown (every row, in pages, with the header on each). "Экспорт Схемы..."
// writes the scheme of the whole object to a PDF, SVG or DXF file, PDF and SVG on the paper of
// the page setup.
//
// Tests replace the dialogs with hooks, so that nothing modal opens.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "print/PageTitle.h"
#include "scheme/view/SchemeGeometry.h"

class CGridSheet;
class CPrompt;
class CSchemePainter;
class CSurveyObject;
class QPagedPaintDevice;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

// What is printed: the scheme as a view shows it, or a table.
struct CPrintContent {
    CSchemePainter* m_pScheme = nullptr;  // the view's scheme, when it shows the scheme
    CWorldRect m_Shown;                   // the ground that view shows
    const CGridSheet* m_pSheet = nullptr; // else the table shown
    std::string m_strObjectName;
    std::string m_strCaption;  // the table's place in the tree, "Плановые сети / … / Станции"
};

class CFramePrinting : public QObject {
    Q_OBJECT
public:
    // prompt shows why a print or an export failed; both must outlive this object.
    CFramePrinting(CPrompt& prompt, QWidget* parent);
    ~CFramePrinting() override;

    QPrinter& Printer() { return *m_pPrinter; }

    // "Печать...": the print dialog, then the pages it asks for.
    void Print(const CPrintContent& content);
    // "Предварительный Просмотр": the pages in the preview window, printable from there.
    void Preview(const CPrintContent& content);
    // "Настройки Печати...": the paper, its orientation and margins of every later print.
    void PageSetup();
    // "Экспорт Схемы...": the file dialog, then the file; folder is where the dialog starts.
    void ExportScheme(const CSurveyObject& object, const QString& folder);

    // Prints the content on a paged device (the printer, a PDF writer): pages first … last,
    // counted from 1 (0 for both: all). False when the device could not be painted on.
    static bool PrintContent(const CPrintContent& content, QPagedPaintDevice& device, int first = 0, int last = 0);

    // Replace the print dialog (false: cancelled), the preview window's exec (the window is
    // shown to it instead) and the export's file dialog (empty: cancelled).
    void SetPrintDialogHook(std::function<bool(QPrinter&)> hook) { m_PrintHook = std::move(hook); }
    void SetPreviewHook(std::function<void(QPrintPreviewDialog&)> hook) { m_PreviewHook = std::move(hook); }
    void SetPageSetupHook(std::function<bool(QPrinter&)> hook) { m_PageSetupHook = std::move(hook); }
    void SetExportPathHook(std::function<QString()> hook) { m_ExportPathHook = std::move(hook); }

private:
    void PrintOnPrinter(const CPrintContent& content, QPrinter& printer);
    QString AskExportPath(const QString& folder);

    CPrompt& m_Prompt;
    QWidget* m_pParent;
    std::unique_ptr<QPrinter> m_pPrinter;
    std::function<bool(QPrinter&)> m_PrintHook;
    std::function<void(QPrintPreviewDialog&)> m_PreviewHook;
    std::function<bool(QPrinter&)> m_PageSetupHook;
    std::function<QString()> m_ExportPathHook;
    QString m_strLastExport;
};
