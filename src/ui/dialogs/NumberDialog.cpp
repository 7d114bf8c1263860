/*
 * Asks for one whole number in a spin box framed by the question's texts and limited to its range.
 * AskNumber returns the number on "Да" and nullopt on cancel.
 */
#include "ui/dialogs/NumberDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/dialogs/DialogButtons.h"
#include "ui/ports/QtText.h"

CNumberDialog::CNumberDialog(const CNumberQuestion& question, QWidget* parent)
    : QDialog(parent), m_pField(new QSpinBox(this)) {
    setWindowTitle(ToQt(question.m_strCaption));
    // The box takes only numbers of the range: "Да" can never accept one outside it.
    m_pField->setRange(question.m_nMin, question.m_nMax);
    m_pField->setValue(question.m_nInitial);
    // The value is preselected so typing replaces it.
    m_pField->selectAll();
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(ToQt(question.m_strBefore), this));
    line->addWidget(m_pField);
    line->addWidget(new QLabel(ToQt(question.m_strAfter), this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(line);
    layout->addWidget(MakeYesCancelButtons(this));
    setFixedSize(sizeHint());
}

std::optional<int> AskNumber(QWidget* parent, const CNumberQuestion& question) {
    CNumberDialog dialog(question, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Commits text still being typed in the box, so a number entered and accepted straight away
    // with "Да" is the one returned.
    dialog.Field()->interpretText();
    return dialog.Field()->value();
}
