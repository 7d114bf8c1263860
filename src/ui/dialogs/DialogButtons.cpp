/*
 * Builds the shared "Да"/"Отмена" button box as a child of the given dialog, wired so that "Да"
 * accepts and "Отмена" rejects; the caller places the box in its layout.
 */
#include "ui/dialogs/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>

QDialogButtonBox* MakeYesCancelButtons(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(QString::fromUtf8("Да"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QString::fromUtf8("Отмена"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
