/*
 * Builds the modeless angle calculator as one grid of line edits for A, B and R (degrees, minutes,
 * seconds), a value field V and the operation buttons, all working on the owned m_Calc. A finished
 * edit in an A or B field goes through CommitField into the calculator and comes back as the
 * calculator's text. Each button first commits every input, then runs its operation, then redraws
 * every field from the calculator. The seconds box runs the same way but changes the field limits
 * before redrawing. ShowCalculator hands back the owner's visible calculator, or a new one in
 * place of a hidden one.
 */
#include "ui/tools/CalculatorDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <type_traits>

#include "ui/ports/QtText.h"

namespace {

// IndexOf casts an enum to its underlying value, which is then used as an index, so kSigns,
// kRowLabels and m_Fields are laid out in the enums' order.
constexpr ECalcAngle kAngles[] = {ECalcAngle::A, ECalcAngle::B, ECalcAngle::R};
constexpr ECalcField kFields[] = {ECalcField::Degrees, ECalcField::Minutes, ECalcField::Seconds};
// The signs beside the degree, minute and second fields.
const char* const kSigns[] = {"°", "'", "\""};
// What each row of fields holds.
const char* const kRowLabels[] = {"Угол A:", "Угол B:", "Результат R:"};

int IndexOf(ECalcAngle which) { return static_cast<int>(which); }
int IndexOf(ECalcField field) { return static_cast<int>(field); }

}  // namespace

template <class TResult>
QPushButton* CCalculatorDlg::AddButton(const char* caption, TResult (CAngleCalculator::*operation)()) {
    auto* button = new QPushButton(QString::fromUtf8(caption), this);
    // The member pointer is captured by value, so one lambda shape serves every operation, whether
    // it returns bool or void.
    connect(button, &QPushButton::clicked, this, [this, operation] {
        // Every field is committed before the operation. V is read only here, because no
        // editingFinished is connected for it.
        CommitInputs();
        bool done = true;
        // Only bool operations can refuse; an operation returning void always counts as done, so
        // it never beeps.
        if constexpr (std::is_same_v<TResult, bool>) done = (m_Calc.*operation)();
        else (m_Calc.*operation)();
        if (!done) QApplication::beep();
        ShowValues();
    });
    return button;
}

CCalculatorDlg::CCalculatorDlg(QWidget* parent)
    : QDialog(parent), m_pValue(new QLineEdit(this)), m_pSeconds(new QCheckBox(QString::fromUtf8("Секунды"), this)) {
    setWindowTitle(QString::fromUtf8("Калькулятор угловых величин"));

    // One grid: each row's label (column 0), the fields of A, B and R with their signs
    // (columns 1 to 6; a line sets the result apart), the value V below them, and the buttons
    // to their right (columns 8 to 10), each row's buttons beside the row they mostly act on.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (ECalcAngle which : kAngles) {
        // A and B take the rows of their index. R skips to row 3 because row 2 holds the separator
        // line added below.
        const int row = which == ECalcAngle::R ? 3 : IndexOf(which);
        for (ECalcField field : kFields) {
            auto* edit = new QLineEdit(this);
            // Wide enough for the most the field ever holds: "-359", "59.99".
            edit->setFixedWidth(digit * (field == ECalcField::Degrees ? 4 : 5) + 14);
            edit->setAlignment(Qt::AlignRight);
            // R is output only: it is read-only and gets no commit connection.
            edit->setReadOnly(which == ECalcAngle::R);
            if (which != ECalcAngle::R)
                connect(edit, &QLineEdit::editingFinished, this, [this, which, field] { CommitField(which, field); });
            m_Fields[IndexOf(which)][IndexOf(field)] = edit;
            // Fields go to columns 1, 3 and 5, and their signs to 2, 4 and 6.
            const int column = 1 + 2 * IndexOf(field);
            grid->addWidget(edit, row, column);
            grid->addWidget(new QLabel(QString::fromUtf8(kSigns[IndexOf(field)]), this), row, column + 1,
                            Qt::AlignLeft | Qt::AlignTop);
        }
    }
    for (ECalcAngle which : kAngles) {
        const int row = which == ECalcAngle::R ? 3 : IndexOf(which);
        grid->addWidget(new QLabel(QString::fromUtf8(kRowLabels[IndexOf(which)]), this), row, 0);
    }
    grid->addWidget(new QLabel(QString::fromUtf8("Число V:"), this), 4, 0);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The separator spans columns 0 to 6 of row 2, the row that no angle uses.
    grid->addWidget(line, 2, 0, 1, 7);
    grid->addWidget(m_pValue, 4, 1, 1, 6);
    // Column 7 stays empty as a 12-pixel gap between the fields and the buttons.
    grid->setColumnMinimumWidth(7, 12);

    QPushButton* add = AddButton(" + ", &CAngleCalculator::Add);
    // The "+" button is the default, so Enter in the dialog runs Add.
    add->setDefault(true);
    grid->addWidget(add, 0, 8);
    grid->addWidget(AddButton(" ---  ", &CAngleCalculator::Subtract), 0, 9);
    grid->addWidget(AddButton(" C ", &CAngleCalculator::Clear), 0, 10);
    grid->addWidget(AddButton("Аргумент", &CAngleCalculator::TakeResult), 3, 8);
    grid->addWidget(AddButton("Rad", &CAngleCalculator::ToRadians), 3, 9);
    grid->addWidget(AddButton("Deg", &CAngleCalculator::FromRadians), 3, 10);
    grid->addWidget(AddButton("Cos", &CAngleCalculator::Cos), 4, 8);
    grid->addWidget(AddButton("Sin", &CAngleCalculator::Sin), 4, 9);
    grid->addWidget(AddButton("Tg", &CAngleCalculator::Tan), 4, 10);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_pSeconds);
    bottom->addStretch(1);
    auto* close = new QPushButton(QString::fromUtf8("Закрыть"), this);
    // Close and help never become the default when focused, so Enter keeps meaning "+".
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    bottom->addWidget(close);
    m_pHelp = new QPushButton(QString::fromUtf8("Справка..."), this);
    m_pHelp->setAutoDefault(false);
    m_pHelp->setEnabled(false);
    connect(m_pHelp, &QPushButton::clicked, this, [this] {
        if (m_Help) m_Help();
    });
    bottom->addWidget(m_pHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The box is set before toggled is connected, so OnSeconds does not run during construction.
    m_pSeconds->setChecked(m_Calc.SecondsMode());
    connect(m_pSeconds, &QCheckBox::toggled, this, &CCalculatorDlg::OnSeconds);
    ApplyLimits();
    ShowValues();
}

QLineEdit* CCalculatorDlg::Field(ECalcAngle which, ECalcField field) const {
    return m_Fields[IndexOf(which)][IndexOf(field)];
}

void CCalculatorDlg::SetHelp(std::function<void()> help) {
    m_Help = std::move(help);
    // An empty function disables the button again.
    m_pHelp->setEnabled(static_cast<bool>(m_Help));
}

void CCalculatorDlg::CommitField(ECalcAngle which, ECalcField field) {
    QLineEdit* edit = Field(which, field);
    // Seconds fields are disabled outside seconds mode, so their text is not entered then.
    if (!edit->isEnabled()) return;
    if (!m_Calc.Enter(which, field, FromQt(edit->text()))) QApplication::beep();
    // The value taken in its own form, or the previous one again.
    edit->setText(ToQt(m_Calc.FieldText(which, field)));
}

void CCalculatorDlg::CommitInputs() {
    // R is skipped because it is only ever written from the calculator.
    for (ECalcAngle which : {ECalcAngle::A, ECalcAngle::B})
        for (ECalcField field : kFields) CommitField(which, field);
    m_Calc.SetValue(FromQt(m_pValue->text()));
}

void CCalculatorDlg::ApplyLimits() {
    for (ECalcAngle which : kAngles) {
        for (ECalcField field : kFields) {
            QLineEdit* edit = Field(which, field);
            edit->setMaxLength(CalcFieldLimit(field, m_Calc.SecondsMode()));
            // R's seconds field follows the mode too; it was already read-only.
            if (field == ECalcField::Seconds) edit->setEnabled(m_Calc.SecondsMode());
        }
    }
}

void CCalculatorDlg::ShowValues() {
    for (ECalcAngle which : kAngles)
        for (ECalcField field : kFields) Field(which, field)->setText(ToQt(m_Calc.FieldText(which, field)));
    m_pValue->setText(ToQt(m_Calc.Value()));
}

void CCalculatorDlg::OnSeconds(bool on) {
    CommitInputs();
    m_Calc.SetSecondsMode(on);
    // The limits first: a text longer than its field's limit would be cut.
    ApplyLimits();
    ShowValues();
}

CCalculatorDlg* ShowCalculator(QWidget* owner) {
    // Only direct children of the owner are searched; an empty name matches any object name.
    auto* dialog = owner->findChild<CCalculatorDlg*>(QString(), Qt::FindDirectChildrenOnly);
    // A closed calculator opens again as new: all values 0 and the seconds mode on.
    if (dialog && !dialog->isVisible()) {
        delete dialog;
        dialog = nullptr;
    }
    if (!dialog) dialog = new CCalculatorDlg(owner);
    // For an already visible dialog, these calls just bring it to the front and give it focus.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}
