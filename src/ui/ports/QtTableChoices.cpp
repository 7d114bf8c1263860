/*
 * Answers the table commands' questions with dialogs parented to the window: a Qt file dialog for
 * opening one existing file, and AskNumber and AskChecklist for the number and the tick list.
 */
#include "ui/ports/QtTableChoices.h"

#include <QFileDialog>

#include "ui/dialogs/ChecklistDialog.h"
#include "ui/dialogs/NumberDialog.h"
#include "ui/ports/QtText.h"

std::optional<std::string> CQtTableChoices::ChooseOpenFile(const COpenFileQuestion& question) {
    QFileDialog dialog(m_pParent, ToQt(question.m_strCaption), QString(), ToQt(question.m_strFilter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The dialog appends this suffix to a typed name that has none.
    dialog.setDefaultSuffix(ToQt(question.m_strExtension));
    // Cancelling, or accepting with nothing selected, gives no value.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return FromQt(dialog.selectedFiles().front());
}

std::optional<int> CQtTableChoices::ChooseNumber(const CNumberQuestion& question) {
    return AskNumber(m_pParent, question);
}

std::optional<std::vector<std::string>> CQtTableChoices::ChooseLines(const CChecklistQuestion& question) {
    return AskChecklist(m_pParent, question);
}
