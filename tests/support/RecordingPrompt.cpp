/*
 * Records each Ask and Inform as an entry, with its icon in a second vector kept in step, so
 * m_Icons[i] belongs to m_Entries[i].
 */
#include "support/RecordingPrompt.h"

EPromptAnswer CRecordingPrompt::Ask(const std::string& text, const std::string& caption,
                                    EPromptButtons buttons, EPromptIcon icon) {
    m_Entries.push_back({text, caption, buttons, true});
    m_Icons.push_back(icon);
    // Queued answers are used in order, then the default. With the queue {No}, two Asks return No
    // and then m_eDefault.
    if (m_Answers.empty()) return m_eDefault;
    EPromptAnswer answer = m_Answers.front();
    m_Answers.pop_front();
    return answer;
}

void CRecordingPrompt::Inform(const std::string& text, const std::string& caption, EPromptIcon icon) {
    // A message is stored as a non-question with Ok buttons.
    m_Entries.push_back({text, caption, EPromptButtons::Ok, false});
    m_Icons.push_back(icon);
}
