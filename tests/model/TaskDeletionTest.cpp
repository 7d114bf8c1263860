#include <gtest/gtest.h>

#include <memory>

#include "model/records/HeightTask.h"
#include "model/records/PlanTask.h"
#include "model/records/TaskDeletion.h"
#include "support/RecordingPrompt.h"

namespace {

struct CAnswerCase {
    EPromptAnswer m_eAnswer;
    bool m_bDeleted;
};

const CAnswerCase kAnswerCases[] = {
    {EPromptAnswer::Yes, true},
    {EPromptAnswer::No, false},
    {EPromptAnswer::Cancel, false},
};

template <class List, class Task>
void ExpectDeletionAsks() {
    for (const CAnswerCase& c : kAnswerCases) {
        SCOPED_TRACE(static_cast<int>(c.m_eAnswer));
        List tasks;
        for (int i = 0; i < 3; ++i) tasks.Add(std::make_unique<Task>());
        CRecordingPrompt prompt;
        prompt.m_Answers.push_back(c.m_eAnswer);

        EXPECT_EQ(DeleteTaskWithQuestion(tasks, 2, prompt), c.m_bDeleted);

        ASSERT_EQ(prompt.m_Entries.size(), 1u);
        EXPECT_EQ(prompt.m_Entries[0].m_strText, "Действительно удалить задачу 2?");
        EXPECT_EQ(prompt.m_Entries[0].m_strCaption, "Удалить");
        EXPECT_EQ(prompt.m_Entries[0].m_eButtons, EPromptButtons::YesNoCancel);
        EXPECT_TRUE(prompt.m_Entries[0].m_bQuestion);
        EXPECT_EQ(tasks.GetCount(), c.m_bDeleted ? 2u : 3u);
        EXPECT_EQ(tasks.FindById(2) == nullptr, c.m_bDeleted);
    }
}

TEST(TaskDeletion, OnlyYesDeletesAPlanarTask) { ExpectDeletionAsks<CPlanTaskList, CPlanTask>(); }

TEST(TaskDeletion, OnlyYesDeletesAHeightTask) { ExpectDeletionAsks<CHeightTaskList, CHeightTask>(); }

TEST(TaskDeletion, UnknownTaskIsNotAskedAbout) {
    CPlanTaskList tasks;
    tasks.Add(std::make_unique<CPlanTask>());
    CRecordingPrompt prompt;
    EXPECT_FALSE(DeleteTaskWithQuestion(tasks, 5, prompt));
    EXPECT_TRUE(prompt.m_Entries.empty());
    EXPECT_EQ(tasks.GetCount(), 1u);
}

}  // namespace
