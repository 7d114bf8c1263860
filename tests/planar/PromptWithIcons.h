#pragma once
// The recording prompt, also keeping the icon of every message.

#include <vector>

#include "support/RecordingPrompt.h"

class CIconRecordingPrompt : public CRecordingPrompt {
public:
    EPromptAnswer Ask(const std::string& text, const std::string& caption, EPromptButtons buttons,
                      EPromptIcon icon) override {
        m_Icons.push_back(icon);
        return CRecordingPrompt::Ask(text, caption, buttons, icon);
    }
    void Inform(const std::string& text, const std::string& caption, EPromptIcon icon) override {
        m_Icons.push_back(icon);
        CRecordingPrompt::Inform(text, caption, icon);
    }

    std::vector<EPromptIcon> m_Icons;  // one per entry of m_Entries
};
