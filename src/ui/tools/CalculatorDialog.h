#pragma once
// "Калькулятор угловых величин": the modeless dialog over CAngleCalculator. It shows the fields
// of A, B and R, the value V and the seconds mode, hands every typed field and button to the
// calculator and shows what it gives back; a refused field shows its previous value again.

#include <QDialog>
#include <functional>

#include "frame/calculator/AngleCalculator.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class CCalculatorDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCalculatorDlg(QWidget* parent = nullptr);

    QLineEdit* Field(ECalcAngle which, ECalcField field) const;
    QLineEdit* ValueField() const { return m_pValue; }
    QCheckBox* SecondsBox() const { return m_pSeconds; }
    // "Справка..." stays disabled until the window gives it a help page to open.
    void SetHelp(std::function<void()> help);
    const CAngleCalculator& Calculator() const { return m_Calc; }

private:
    // A button that takes the typed fields, runs the calculator's operation and shows the
    // values; an operation that refuses (returns false) sounds the bell.
    template <class TResult>
    QPushButton* AddButton(const char* caption, TResult (CAngleCalculator::*operation)());
    void CommitField(ECalcAngle which, ECalcField field);
    // Every field of A and B and the value V taken before a button works.
    void CommitInputs();
    void ShowValues();
    void ApplyLimits();
    void OnSeconds(bool on);

    CAngleCalculator m_Calc;
    QLineEdit* m_Fields[3][3] = {};  // [A, B, R][degrees, minutes, seconds]
    QLineEdit* m_pValue;
    QCheckBox* m_pSeconds;
    QPushButton* m_pHelp = nullptr;
    std::function<void()> m_Help;
};

// Opens the calculator over the window, or raises the one already open there (one at a time).
CCalculatorDlg* ShowCalculator(QWidget* owner);
