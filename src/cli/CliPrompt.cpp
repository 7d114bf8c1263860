/*
 * Answers message boxes with no user: each box is printed, and each question gets the fixed answer
 * the prompt was built with.
 */
#include "cli/CliPrompt.h"

#include <ostream>

EPromptAnswer CCliPrompt::Ask(const std::string& text, const std::string& caption,
                              EPromptButtons buttons, EPromptIcon icon) {
    Inform(text, caption, icon);
    // An Ok-only box is not a question, so it never marks the run as declined.
    if (buttons == EPromptButtons::Ok) return EPromptAnswer::Ok;
    if (!m_bAnswerYes) m_bDeclined = true;
    return m_bAnswerYes ? EPromptAnswer::Yes : EPromptAnswer::No;
}

void CCliPrompt::Inform(const std::string& text, const std::string& caption, EPromptIcon) {
    m_Out << caption << ": " << text << '\n';
    m_Out.flush();
}
