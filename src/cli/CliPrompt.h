#pragma once
// The message boxes of tav-cli: every box is printed to stderr as "<caption>: <text>" and every
// question is answered as --answer says.

#include <iosfwd>

#include "core/Prompt.h"

class CCliPrompt : public CPrompt {
public:
    CCliPrompt(std::ostream& out, bool answerYes) : m_Out(out), m_bAnswerYes(answerYes) {}

    EPromptAnswer Ask(const std::string& text, const std::string& caption, EPromptButtons buttons,
                      EPromptIcon icon) override;
    void Inform(const std::string& text, const std::string& caption, EPromptIcon icon) override;

    // True when some question was answered No or Cancel.
    bool WasDeclined() const { return m_bDeclined; }

private:
    std::ostream& m_Out;
    bool m_bAnswerYes;
    bool m_bDeclined = false;
};
