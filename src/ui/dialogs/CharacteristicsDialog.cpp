/*
 * Lets the user edit the project's name and description, and shows its file name and record
 * statistics read-only. EditCharacteristics runs the dialog and hands the two edited texts to the
 * document. It reopens the dialog until the document takes them or the user cancels.
 */
#include "ui/dialogs/CharacteristicsDialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "document/ProjectDocument.h"
#include "ui/dialogs/DialogButtons.h"
#include "ui/ports/QtText.h"

CCharacteristicsDialog::CCharacteristicsDialog(const CProjectDocument& document, QWidget* parent)
    : QDialog(parent), m_pName(new QLineEdit(this)), m_pDescription(new QLineEdit(this)) {
    setWindowTitle(QString::fromUtf8("Характеристики объекта"));
    const CObjectCharacteristics facts = document.GetCharacteristics();
    m_pName->setText(ToQt(facts.m_strName));
    m_pDescription->setText(ToQt(facts.m_strDescription));
    auto* fileName = new QLineEdit(ToQt(facts.m_strFileName), this);
    fileName->setReadOnly(true);
    auto* statistics = new QPlainTextEdit(ToQt(facts.m_strStatistics), this);
    statistics->setReadOnly(true);
    // Tab stops are four spaces wide so tab-separated statistics line up in columns.
    statistics->setTabStopDistance(4 * statistics->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    statistics->setMinimumSize(420, 200);

    QDialogButtonBox* buttons = MakeYesCancelButtons(this);

    auto* form = new QFormLayout(this);
    form->addRow(QString::fromUtf8("Имя"), m_pName);
    form->addRow(QString::fromUtf8("Описание"), m_pDescription);
    form->addRow(QString::fromUtf8("Имя файла"), fileName);
    form->addRow(QString::fromUtf8("Статистика"), statistics);
    form->addRow(buttons);
}

QString CCharacteristicsDialog::Name() const { return m_pName->text(); }
QString CCharacteristicsDialog::Description() const { return m_pDescription->text(); }

bool EditCharacteristics(QWidget* parent, CProjectDocument& document) {
    // The dialog is built once, outside the loop, so each reopening keeps what the user typed
    // instead of reloading the document's values.
    CCharacteristicsDialog dialog(document, parent);
    // A refused text has been told of; the dialog comes back with what was typed.
    while (dialog.exec() == QDialog::Accepted) {
        if (document.ApplyCharacteristics(FromQt(dialog.Name()), FromQt(dialog.Description()))) return true;
    }
    // Cancelling ends the loop with false, even after refused attempts.
    return false;
}
