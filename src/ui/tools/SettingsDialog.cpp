/*
 * Wraps the settings list in a modal dialog with yes and cancel buttons. EditSettings loads a copy
 * of the settings, runs the dialog, and applies the copy only if it was accepted. accept closes
 * only when the list's open edit is taken. showEvent fits the height to the screen.
 */
#include "ui/tools/SettingsDialog.h"

#include <QDialogButtonBox>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/dialogs/DialogButtons.h"
#include "ui/tools/SettingsList.h"

namespace {

// The part of the screen's height the dialog may take; the list scrolls beyond it.
constexpr double kScreenShare = 0.8;

}  // namespace

CSettingsDialog::CSettingsDialog(CSettingValues& values, CPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_pList(new CSettingsList(values, prompt, this)) {
    setWindowTitle(QString::fromUtf8("Параметры"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->addWidget(MakeYesCancelButtons(this));
}

void CSettingsDialog::showEvent(QShowEvent* event) {
    // Sized once it knows its screen: every row, or as many as fit on it.
    const QScreen* where = screen();
    // 800 pixels is used when the dialog has no screen.
    const int available = where ? where->availableGeometry().height() : 800;
    // The chrome is everything but the list: the buttons and the margins. A 1000-pixel screen
    // gives 800 pixels; with 60 of chrome, the list gets at most 740.
    const int chrome = sizeHint().height() - m_pList->sizeHint().height();
    const QSize list = m_pList->ListSize(static_cast<int>(available * kScreenShare) - chrome);
    // The full size is set as a minimum so that adjustSize grows the dialog to it. It is then
    // lowered to half the height so the user can shrink the dialog.
    m_pList->setMinimumSize(list);
    adjustSize();
    m_pList->setMinimumSize(list.width(), list.height() / 2);
    QDialog::showEvent(event);
}

void CSettingsDialog::accept() {
    if (m_pList->FinishEdit()) QDialog::accept();
}

CSettingsOutcome EditSettings(QWidget* parent, CProfile& profile, CSurveyObject& object, CPrompt& prompt) {
    CSettingValues values = LoadSettingValues(profile, object);
    CSettingsDialog dialog(values, prompt, parent);
    CSettingsOutcome outcome;
    // On cancel both flags stay false and the edited copy is dropped.
    if (dialog.exec() != QDialog::Accepted) return outcome;
    outcome.m_bApplied = true;
    outcome.m_bObjectChanged = ApplySettingValues(values, profile, object);
    return outcome;
}
