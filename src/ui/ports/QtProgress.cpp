/*
 * Shows computation progress in a window-modal dialog that is made on the first Report and kept
 * until Finish, so a cancel stays visible to every later Report of the same run.
 */
#include "ui/ports/QtProgress.h"

#include <QApplication>
#include <QProgressDialog>

CQtProgress::CQtProgress(QWidget* parent) : m_pParent(parent) {}

CQtProgress::~CQtProgress() = default;

bool CQtProgress::Report(size_t done, size_t total) {
    if (!m_pDialog) {
        m_pDialog = std::make_unique<QProgressDialog>(QString::fromUtf8("Идет расчет…"), QString::fromUtf8("Отмена"),
                                                      0, 1000, m_pParent);
        m_pDialog->setWindowTitle(QStringLiteral("TAV"));
        m_pDialog->setWindowModality(Qt::WindowModal);
        m_pDialog->setMinimumDuration(500);
    }
    // Progress is scaled to 0..1000, for example 3 of 8 gives 375, and a total of 0 gives 0. The
    // value is capped at 999 because reaching the maximum would let the dialog auto-reset and hide
    // itself before Finish.
    const int permille = total == 0 ? 0 : static_cast<int>(static_cast<double>(done) / total * 1000.0);
    m_pDialog->setValue(std::min(permille, 999));
    // Lets the dialog paint and see a click on Отмена while the caller's loop runs.
    QApplication::processEvents();
    return !m_pDialog->wasCanceled();
}

void CQtProgress::Finish() { m_pDialog.reset(); }
