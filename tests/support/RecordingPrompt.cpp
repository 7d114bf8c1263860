#include "support/RecordingPrompt.h"

EPromptAnswer CRecordingPrompt::Ask(const std::string& text, const std::string& caption,
                                    EPromptButtons buttons, EPromptIcon) {
    m_Entries.push_back({text, caption, buttons, true});
    if (m_Answers.empty()) return m_eDefault;
    EPromptAnswer answer = m_Answers.front();
    m_Answers.pop_front();
    return answer;
}

void CRecordingPrompt::Inform(const std::string& text, const std::string& caption, EPromptIcon) {
    m_Entries.push_back({text, caption, EPromptButtons::Ok, false});
}
