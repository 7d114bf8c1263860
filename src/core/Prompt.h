#pragma once
// CPrompt: how the core asks the user something or tells a result, without knowing the
// toolkit. The GUI shows message boxes; the CLI prints "caption: text" and answers as told;
// tests record the texts.

#include <string>

enum class EPromptButtons { Ok, YesNo, YesNoCancel, YesAllNoAll };
enum class EPromptAnswer { Ok, Yes, No, Cancel, YesAll, NoAll };
enum class EPromptIcon { None, Information, Question, Warning, Error };

class CPrompt {
public:
    virtual ~CPrompt() = default;
    virtual EPromptAnswer Ask(const std::string& text, const std::string& caption,
                              EPromptButtons buttons, EPromptIcon icon) = 0;
    virtual void Inform(const std::string& text, const std::string& caption,
                        EPromptIcon icon) = 0;
};

// The caption of the program's own message boxes.
inline constexpr const char* kProgramCaption = "TAV";
