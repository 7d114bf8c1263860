#pragma once
// A whole number between two texts, with "Да" and "Отмена" (the stake-out's "Расчет выносных
// элементов": "Точку проекта рассчитывать с  N  исходных пунктов").

#include <QDialog>
#include <optional>

#include "tables/TableContext.h"

class QSpinBox;

class CNumberDialog : public QDialog {
    Q_OBJECT
public:
    CNumberDialog(const CNumberQuestion& question, QWidget* parent);
    QSpinBox* Field() const { return m_pField; }

private:
    QSpinBox* m_pField;
};

// Shows the question; the number, or nullopt when cancelled.
std::optional<int> AskNumber(QWidget* parent, const CNumberQuestion& question);
