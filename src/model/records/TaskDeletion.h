#pragma once
// Deleting a task of a task list (planar or height) after asking the user.

#include <cstdint>

#include "core/text/Format.h"
#include "core/Prompt.h"
#include "model/Collection.h"

inline constexpr const char* kDeleteTaskQuestion = "Действительно удалить задачу %d?";
inline constexpr const char* kDeleteTaskCaption = "Удалить";

// Asks "Действительно удалить задачу %d?" (Yes/No/Cancel); only Yes deletes. True when the
// task was deleted.
template <class T>
bool DeleteTaskWithQuestion(CCollection<T>& tasks, int32_t id, CPrompt& prompt) {
    std::ptrdiff_t pos = tasks.IndexOfId(id);
    if (pos < 0) return false;
    EPromptAnswer answer = prompt.Ask(Format(kDeleteTaskQuestion, id), kDeleteTaskCaption,
                                      EPromptButtons::YesNoCancel, EPromptIcon::Question);
    if (answer != EPromptAnswer::Yes) return false;
    tasks.RemoveAt(static_cast<size_t>(pos));
    return true;
}
