#pragma once
// "Характеристики объекта": the object's name and description to edit, its file name and the
// statistics of its records to read.

#include <QDialog>

class QLineEdit;
class CProjectDocument;

class CCharacteristicsDialog : public QDialog {
    Q_OBJECT
public:
    CCharacteristicsDialog(const CProjectDocument& document, QWidget* parent);
    QString Name() const;
    QString Description() const;

private:
    QLineEdit* m_pName;
    QLineEdit* m_pDescription;
};

// Shows the dialog; on "Да" the name and description go to the document. True when taken.
bool EditCharacteristics(QWidget* parent, CProjectDocument& document);
