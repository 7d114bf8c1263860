#pragma once
// The "Да" / "Отмена" buttons of the program's dialogs, wired to accept and reject.

class QDialog;
class QDialogButtonBox;

QDialogButtonBox* MakeYesCancelButtons(QDialog* dialog);
