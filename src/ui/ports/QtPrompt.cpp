/*
 * Turns the core's prompts into QMessageBox dialogs, parented to the set window or to the active
 * one when none is set. When an answer hook is set, the hook answers instead of any box. Ask adds
 * the buttons of the requested set, each with the answer it stands for, makes the first one the
 * default, and maps the clicked button back to its answer.
 */
#include "ui/ports/QtPrompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/ports/QtText.h"

namespace {

QMessageBox::Icon IconOf(EPromptIcon icon) {
    switch (icon) {
    case EPromptIcon::Information: return QMessageBox::Information;
    case EPromptIcon::Question: return QMessageBox::Question;
    case EPromptIcon::Warning: return QMessageBox::Warning;
    case EPromptIcon::Error: return QMessageBox::Critical;
    case EPromptIcon::None: break;
    }
    // None shows no icon, as does any value outside the enum.
    return QMessageBox::NoIcon;
}

}  // namespace

EPromptAnswer CQtPrompt::Ask(const std::string& text, const std::string& caption, EPromptButtons buttons,
                             EPromptIcon icon) {
    // The hook is given neither the caption nor the icon.
    if (m_Hook) return m_Hook(text, buttons);
    QMessageBox box(IconOf(icon), ToQt(caption), ToQt(text), QMessageBox::NoButton,
                    m_pParent ? m_pParent : QApplication::activeWindow());
    std::vector<std::pair<QPushButton*, EPromptAnswer>> answers;
    const auto add = [&](const char* label, QMessageBox::ButtonRole role, EPromptAnswer answer) {
        // addButton returns the button it made, which is kept with its answer so it can be matched
        // after exec.
        answers.emplace_back(box.addButton(QString::fromUtf8(label), role), answer);
    };
    switch (buttons) {
    case EPromptButtons::Ok:
        add("OK", QMessageBox::AcceptRole, EPromptAnswer::Ok);
        break;
    case EPromptButtons::YesNo:
        add("Да", QMessageBox::YesRole, EPromptAnswer::Yes);
        add("Нет", QMessageBox::NoRole, EPromptAnswer::No);
        break;
    case EPromptButtons::YesNoCancel:
        add("Да", QMessageBox::YesRole, EPromptAnswer::Yes);
        add("Нет", QMessageBox::NoRole, EPromptAnswer::No);
        add("Отмена", QMessageBox::RejectRole, EPromptAnswer::Cancel);
        break;
    case EPromptButtons::YesAllNoAll:
        add("Да", QMessageBox::YesRole, EPromptAnswer::Yes);
        add("Да для всех", QMessageBox::YesRole, EPromptAnswer::YesAll);
        add("Нет", QMessageBox::NoRole, EPromptAnswer::No);
        add("Нет для всех", QMessageBox::NoRole, EPromptAnswer::NoAll);
        break;
    }
    // The first button added, Да or OK, is the default, so Enter accepts.
    box.setDefaultButton(answers.front().first);
    box.exec();
    // clickedButton is compared by pointer with the buttons added.
    for (const auto& [button, answer] : answers) {
        if (box.clickedButton() == button) return answer;
    }
    // Escape or the close box: the question is declined.
    return buttons == EPromptButtons::YesNoCancel ? EPromptAnswer::Cancel
           : buttons == EPromptButtons::Ok        ? EPromptAnswer::Ok
                                                  : EPromptAnswer::No;
}

void CQtPrompt::Inform(const std::string& text, const std::string& caption, EPromptIcon icon) {
    if (m_Hook) {
        // The hook's answer is discarded, but the hook is still called so that it sees every
        // message.
        m_Hook(text, EPromptButtons::Ok);
        return;
    }
    QMessageBox box(IconOf(icon), ToQt(caption), ToQt(text), QMessageBox::Ok,
                    m_pParent ? m_pParent : QApplication::activeWindow());
    box.exec();
}
