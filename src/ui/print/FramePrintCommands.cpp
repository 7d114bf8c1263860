/*
 * Maps the window's four print and export command ids onto CFramePrinting. The content to print is
 * built from the content view: either its scheme painter and the ground it shows, or its table
 * with the tree path of the node shown.
 */
#include "ui/print/FramePrintCommands.h"

#include <QFileInfo>

#include "document/ProjectDocument.h"
#include "frame/FrameCommands.h"
#include "model/SurveyObject.h"
#include "outline/OutlinePath.h"
#include "print/SchemePage.h"
#include "ui/ports/QtText.h"
#include "ui/scheme/SchemeWidget.h"
#include "ui/window/CombiView.h"
#include "ui/window/LeftView.h"
#include "ui/window/MainFrame.h"

bool IsPrintCommand(int id) {
    return id == kCmdPrint || id == kCmdPrintPreview || id == kCmdPrintSetup || id == kCmdExportScheme;
}

CPrintContent ShownContent(CMainFrame& frame) {
    CPrintContent content;
    content.m_strObjectName = frame.Document().GetObject().m_strName;
    CCombiView* view = frame.Content();
    // The scheme is also taken when no table is shown, so the content always has something to
    // print.
    if (view->IsSchemeMode() || !view->GetTable()) {
        content.m_pScheme = &view->Scheme()->Painter();
        content.m_Shown =
            PrintedGround(content.m_pScheme->GetTransform().GetWindow(), content.m_pScheme->FittedWindow());
        return content;
    }
    // Only the table branch fills m_pSheet and m_strCaption; the scheme branch leaves both empty.
    content.m_pSheet = view->GetTable();
    content.m_strCaption = OutlinePath(frame.Tree()->Outline(), view->GetNodeKey());
    return content;
}

void RunPrintCommand(CMainFrame& frame, CFramePrinting& printing, int id) {
    switch (id) {
    case kCmdPrint: printing.Print(ShownContent(frame)); break;
    case kCmdPrintPreview: printing.Preview(ShownContent(frame)); break;
    case kCmdPrintSetup: printing.PageSetup(); break;
    case kCmdExportScheme: {
        const std::string& project = frame.Document().GetPathName();
        printing.ExportScheme(frame.Document().GetObject(),
                              project.empty() ? QString() : QFileInfo(ToQt(project)).absolutePath());
        break;
    }
    default: break;
    }
}
