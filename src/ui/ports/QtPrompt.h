#pragma once
// The core's message boxes as QMessageBox, with the captions, buttons and icons it asks for.
// Tests replace the box by a recorded answer through SetAnswerHook.

#include <functional>

#include "core/Prompt.h"

class QWidget;

class CQtPrompt : public CPrompt {
public:
    explicit CQtPrompt(QWidget* parent = nullptr) : m_pParent(parent) {}
    void SetParent(QWidget* parent) { m_pParent = parent; }

    EPromptAnswer Ask(const std::string& text, const std::string& caption, EPromptButtons buttons,
                      EPromptIcon icon) override;
    void Inform(const std::string& text, const std::string& caption, EPromptIcon icon) override;

    // When set, no box is shown: the hook answers (tests, the screenshot mode).
    using AnswerHook = std::function<EPromptAnswer(const std::string& text, EPromptButtons buttons)>;
    void SetAnswerHook(AnswerHook hook) { m_Hook = std::move(hook); }

private:
    QWidget* m_pParent;
    AnswerHook m_Hook;
};
