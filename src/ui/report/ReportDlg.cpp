#include "ui/report/ReportDlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "core/Prompt.h"
#include "report/ReportWindowTexts.h"
#include "ui/ports/QtText.h"
#include "ui/report/ReportDlgSink.h"
#include "ui/report/ReportPrinter.h"
#include "ui/report/ReportView.h"

namespace {

// The window's first size, 394 × 249 dialog units of its font (a unit is a quarter of the
// average character width across and an eighth of the character height down).
QSize InitialSize(const QFontMetrics& metrics) {
    return QSize(394 * metrics.averageCharWidth() / 4, 249 * metrics.height() / 8);
}

QPushButton* MakeButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    // Enter in the text must not press a button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace

CReportDlg::CReportDlg(CPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_Prompt(prompt), m_pView(new CReportView(this)),
      m_pClose(MakeButton(ToQt(kReportClose), this)), m_pSink(std::make_unique<CReportDlgSink>(*this)) {
    setWindowTitle(ToQt(kReportCaption));
    setModal(false);
    // A report left open must not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    m_pView->setContextMenuPolicy(Qt::ActionsContextMenu);
    AddCommand(kReportSave, &CReportDlg::SaveReport);
    AddCommand(kReportCopy, &CReportDlg::CopyReport);
    AddCommand(kReportPrint, &CReportDlg::PrintReport);
    connect(m_pClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pView, &CReportView::linesChanged, this, &CReportDlg::EnableCommands);
    EnableCommands();
    resize(InitialSize(fontMetrics()));
}

CReportDlg::~CReportDlg() = default;

void CReportDlg::AddCommand(const char* text, void (CReportDlg::*slot)()) {
    auto* action = new QAction(ToQt(text), this);
    connect(action, &QAction::triggered, this, slot);
    m_pView->addAction(action);
    QPushButton* button = MakeButton(action->text(), this);
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    m_Commands.emplace_back(button, action);
}

void CReportDlg::EnableCommands() {
    const bool any = !m_pView->Lines().empty();
    for (auto& [button, action] : m_Commands) {
        action->setEnabled(any);
        button->setEnabled(any);
    }
}

void CReportDlg::LayOut() {
    // "Закрыть" keeps its size in the top-right corner, the commands line up from the left, and
    // the text takes everything below them.
    const QSize closeSize = m_pClose->sizeHint();
    int rowHeight = closeSize.height();
    for (const auto& command : m_Commands) rowHeight = std::max(rowHeight, command.first->sizeHint().height());
    m_pClose->setGeometry(width() - closeSize.width(), 0, closeSize.width(), rowHeight);
    int x = 0;
    for (const auto& command : m_Commands) {
        const int buttonWidth = command.first->sizeHint().width();
        command.first->setGeometry(x, 0, buttonWidth, rowHeight);
        x += buttonWidth;
    }
    m_pView->setGeometry(0, rowHeight, width(), std::max(height() - rowHeight, 0));
    m_pView->show();
}

void CReportDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOut();
}

void CReportDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    LayOut();
    m_pView->setFocus(Qt::OtherFocusReason);
}

void CReportDlg::ShowReport() {
    FitWidestLine();
    show();
    raise();
    activateWindow();
    m_pView->setFocus(Qt::OtherFocusReason);
}

// A statement's box is read whole: the window opens as wide as its widest line, within the
// screen it is on (an open window keeps the width the user gave it).
void CReportDlg::FitWidestLine() {
    if (isVisible() || m_pView->Lines().empty()) return;
    int wanted = m_pView->WidthForWidestLine();
    if (const QScreen* screen = (parentWidget() ? parentWidget()->screen() : this->screen()))
        wanted = std::min(wanted, screen->availableGeometry().width() - (frameGeometry().width() - width()));
    if (wanted > width()) resize(wanted, height());
}

void CReportDlg::keyPressEvent(QKeyEvent* event) {
    // Keys that reach the window from a button go to the text (Escape still closes).
    if (event->key() != Qt::Key_Escape && !m_pView->hasFocus()) {
        event->accept();
        QCoreApplication::sendEvent(m_pView, event);
        if (event->isAccepted()) return;
    }
    QDialog::keyPressEvent(event);
}

void CReportDlg::CopyReport() { m_pView->CopyToClipboard(); }

std::optional<CReportSaveChoice> CReportDlg::AskSaveFile() {
    QFileDialog dialog(this, ToQt(kReportSaveCaption), m_strLastPath);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    const QString utf8 = ToQt(ReportFileFilter(EReportEncoding::Utf8));
    const QString cp1251 = ToQt(ReportFileFilter(EReportEncoding::Cp1251));
    dialog.setNameFilters({utf8, cp1251});
    dialog.selectNameFilter(m_eLastEncoding == EReportEncoding::Cp1251 ? cp1251 : utf8);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    CReportSaveChoice choice;
    choice.m_strPath = FromQt(dialog.selectedFiles().front());
    choice.m_eEncoding = dialog.selectedNameFilter() == cp1251 ? EReportEncoding::Cp1251 : EReportEncoding::Utf8;
    return choice;
}

void CReportDlg::SaveReport() {
    const std::optional<CReportSaveChoice> choice = m_SaveHook ? m_SaveHook() : AskSaveFile();
    if (!choice) return;
    m_strLastPath = ToQt(choice->m_strPath);
    m_eLastEncoding = choice->m_eEncoding;
    std::string error;
    if (!SaveReportFile(choice->m_strPath, m_pView->Lines(), choice->m_eEncoding, &error))
        m_Prompt.Inform(error, kProgramCaption, EPromptIcon::Error);
}

bool CReportDlg::AskPrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
}

void CReportDlg::PrintReport() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ToQt(kReportCaption));
    const bool accepted = m_PrintHook ? m_PrintHook(printer) : AskPrinter(printer);
    if (!accepted) return;
    if (!PrintReportLines(m_pView->Lines(), printer))
        m_Prompt.Inform(kReportNotPrinted, kProgramCaption, EPromptIcon::Error);
}
