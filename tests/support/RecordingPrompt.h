#pragma once
// A CPrompt for tests: records every question and message, answers from a queue (then with a
// default answer).

#include <deque>
#include <string>
#include <vector>

#include "core/Prompt.h"

class CRecordingPrompt : public CPrompt {
public:
    struct CEntry {
        std::string m_strText;
        std::string m_strCaption;
        EPromptButtons m_eButtons = EPromptButtons::Ok;
        bool m_bQuestion = false;
    };

    EPromptAnswer Ask(const std::string& text, const std::string& caption, EPromptButtons buttons,
                      EPromptIcon icon) override;
    void Inform(const std::string& text, const std::string& caption, EPromptIcon icon) override;

    std::deque<EPromptAnswer> m_Answers;          // answered first, in order
    EPromptAnswer m_eDefault = EPromptAnswer::Yes;  // then this
    std::vector<CEntry> m_Entries;
    std::vector<EPromptIcon> m_Icons;  // one per entry of m_Entries
};
