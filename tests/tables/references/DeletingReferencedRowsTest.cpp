// Deleting rows that other records depend on: catalogue points that records name, stations
// that hold observations, and tasks. The user is asked first, once for all the rows, and is
// told what depends on them; "Нет" keeps the rows and their records.
#include "tables/TableTestFixture.h"

#include "support/ReferencedPoints.h"

namespace {

// Each test works on the project that AddReferencedPointsProject builds; the counts in the
// expected questions depend on what that project holds.
class DeletingReferencedRowsTest : public TableTest {
protected:
    DeletingReferencedRowsTest() { AddReferencedPointsProject(m_Object); }

    // Selects the rows whose first column shows these texts and deletes them.
    int Delete(CNodeTable& table, std::initializer_list<const char*> names) {
        // Clearing the selection first means that only the named rows are deleted. RowOf finds
        // each row by the text in column 0. The return value is the number of rows deleted, which
        // is 0 when the answer is "Нет".
        table.ClearSelection();
        for (const char* name : names) table.SetSelected(RowOf(table, 0, name), true);
        return table.DeleteSelectedRows();
    }
    // The one question asked, checked for its caption and buttons.
    std::string OnlyQuestion() const {
        // When there is not exactly one question, the method returns a text that names the count.
        // The caller's EXPECT_EQ then fails and shows that count, instead of the method indexing
        // an entry that is not there.
        if (m_Prompt.m_Entries.size() != 1) return "<" + std::to_string(m_Prompt.m_Entries.size()) + " questions>";
        const CRecordingPrompt::CEntry& entry = m_Prompt.m_Entries[0];
        // These checks are non-fatal, so the text is still returned for the caller to compare.
        EXPECT_TRUE(entry.m_bQuestion);
        EXPECT_EQ(entry.m_strCaption, "Удалить");
        EXPECT_EQ(entry.m_eButtons, EPromptButtons::YesNo);
        return entry.m_strText;
    }
};

TEST_F(DeletingReferencedRowsTest, ACataloguePointThatRecordsNameIsDeletedOnlyAfterYes) {
    auto table = Open(kNodePointCatalog);
    // m_Answers queues the replies given to the prompt, one per question.
    m_Prompt.m_Answers = {EPromptAnswer::No};
    // A snapshot of the column, so the test can check that "Нет" leaves both the rows and their
    // order unchanged.
    const std::vector<std::string> rows = ColumnTexts(*table, 0);
    EXPECT_EQ(Delete(*table, {"A1"}), 0);
    EXPECT_EQ(OnlyQuestion(),
              "Пункт «A1» используется: станции 1, наблюдения 3, ходы 1, нивелирные ходы 1, полярные станции 2, "
              "базисы 1, выносные станции 1, базисы выноса 1. Удалить?");
    EXPECT_NE(m_Object.m_Points.Find("A1"), nullptr);
    EXPECT_EQ(ColumnTexts(*table, 0), rows);
    EXPECT_FALSE(table->HasDeletedRows());

    // Clearing the entries makes the count below belong to the second deletion alone.
    m_Prompt.m_Entries.clear();
    m_Prompt.m_Answers = {EPromptAnswer::Yes};
    EXPECT_EQ(Delete(*table, {"A1"}), 1);
    EXPECT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Object.m_Points.Find("A1"), nullptr);
    EXPECT_TRUE(table->HasDeletedRows());
}

TEST_F(DeletingReferencedRowsTest, SeveralRowsAskOnceWithTheSumAndUnusedPointsAskNothing) {
    // Lookup with true adds Z9, a point that no record names.
    m_Object.m_Points.Lookup("Z9", true);
    auto table = Open(kNodePointCatalog);
    m_Prompt.m_Answers = {EPromptAnswer::No};
    // One question covers all three rows, and its counts are summed. A1 alone gave "станции 1,
    // наблюдения 3", so the total of 2 and 4 means C3 adds one of each.
    EXPECT_EQ(Delete(*table, {"A1", "Z9", "C3"}), 0);
    // The points the records name, in table order; the unused one goes unmentioned.
    const std::string names = RowOf(*table, 0, "A1") < RowOf(*table, 0, "C3") ? "«A1», «C3»" : "«C3», «A1»";
    EXPECT_EQ(OnlyQuestion(), "Пункты " + names +
                                  " используются: станции 2, наблюдения 4, ходы 3, нивелирные ходы 2, "
                                  "полярные станции 3, базисы 1, выносные станции 1, базисы выноса 2. Удалить?");
    EXPECT_EQ(m_Object.m_Points.GetCount(), 4u);  // "Нет" keeps the unused one too
    EXPECT_EQ(table->GetRowCount(), 4);

    m_Prompt.m_Entries.clear();
    // Deleting Z9 alone asks nothing and deletes it.
    EXPECT_EQ(Delete(*table, {"Z9"}), 1);
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
    EXPECT_EQ(m_Object.m_Points.Find("Z9"), nullptr);
}

TEST_F(DeletingReferencedRowsTest, ADesignPointThatRecordsNameAsksInTheWordsOfTheDesignCatalogue) {
    // The design catalogue asks with "Точка" and counts routes, parcels and stake-out points
    // instead of the control-point record kinds.
    auto table = Open(kNodeDesignPoints);
    m_Prompt.m_Answers = {EPromptAnswer::No};
    EXPECT_EQ(Delete(*table, {"Д1"}), 0);
    EXPECT_EQ(OnlyQuestion(), "Точка «Д1» используется: трассы 1, выносные точки 1, точки базисов выноса 1. Удалить?");
    EXPECT_NE(m_Object.m_DesignPoints.Find("Д1"), nullptr);
    m_Prompt.m_Entries.clear();
    m_Prompt.m_Answers = {EPromptAnswer::No};
    // Д1 alone named no parcel, so the "участки 1" in the joint question comes from Д2.
    EXPECT_EQ(Delete(*table, {"Д1", "Д2"}), 0);
    const std::string names = RowOf(*table, 0, "Д1") < RowOf(*table, 0, "Д2") ? "«Д1», «Д2»" : "«Д2», «Д1»";
    EXPECT_EQ(OnlyQuestion(), "Точки " + names +
                                  " используются: трассы 2, участки 1, выносные точки 1, точки базисов выноса 2. "
                                  "Удалить?");
    EXPECT_EQ(table->GetRowCount(), 2);
}

TEST_F(DeletingReferencedRowsTest, StationsWithObservationsAskOnceForAllOfThem) {
    // The rows of this table are the stations of m_PlanTasks[0], as the checks below read. Their
    // observations, 1 and 3, add up to the 4 in the question.
    auto table = Open(MakeNodeKey(kNodePlanStations, 0, 1));  // A1 with 1 observation, B2 with 3
    m_Prompt.m_Answers = {EPromptAnswer::No};
    EXPECT_EQ(Delete(*table, {"A1", "B2"}), 0);
    EXPECT_EQ(OnlyQuestion(), "Станции «A1», «B2» содержат наблюдения: 4. Удалить?");
    EXPECT_EQ(m_Object.m_PlanTasks[0].m_Stations.GetCount(), 2u);
    EXPECT_EQ(table->GetRowCount(), 2);
    // Kept stations send no changes to the tree.
    EXPECT_TRUE(m_Outline.m_Changes.empty());

    m_Prompt.m_Entries.clear();
    m_Prompt.m_Answers = {EPromptAnswer::Yes};
    // A single station is asked about in the singular. After "Да", its deletion reaches the tree
    // as one Deleted change.
    EXPECT_EQ(Delete(*table, {"B2"}), 1);
    EXPECT_EQ(OnlyQuestion(), "Станция «B2» содержит наблюдения: 3. Удалить?");
    ASSERT_EQ(m_Object.m_PlanTasks[0].m_Stations.GetCount(), 1u);
    ASSERT_EQ(m_Outline.m_Changes.size(), 1u);
    EXPECT_EQ(m_Outline.m_Changes[0].m_eChange, EOutlineChange::Deleted);

    // A station without observations goes without a question.
    m_Prompt.m_Entries.clear();
    // The added row becomes a station once C3 is typed, and it has no observations.
    const int row = table->AddUserRow();
    ASSERT_TRUE(table->CommitText({row, 0, -1}, "C3"));
    EXPECT_EQ(Delete(*table, {"C3"}), 1);
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
}

TEST_F(DeletingReferencedRowsTest, ATaskKeptByNoOrCancelKeepsItsRowInBothTaskLists) {
    // Tasks are asked about one by one, from the last row up, with a third button, "Отмена",
    // unlike the single Yes/No question for points.
    const struct {
        uint32_t m_nKey;
        std::vector<std::string> m_Questions;  // from the last row to the first
    } cases[] = {
        {kNodePlanTasks, {"Действительно удалить задачу 2?", "Действительно удалить задачу 1?"}},
        {kNodeHeightTasks, {"Действительно удалить задачу 1?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nKey);
        m_Prompt.m_Entries.clear();
        // The answers are reset for each table. In the plan tasks, task 2 gets "Нет" and task 1
        // gets "Отмена"; the single height task gets "Нет". Every task keeps its row.
        m_Prompt.m_Answers = {EPromptAnswer::No, EPromptAnswer::Cancel};
        auto table = Open(c.m_nKey);
        const int rows = table->GetRowCount();
        table->SelectAll();
        EXPECT_EQ(table->DeleteSelectedRows(), 0);
        EXPECT_EQ(table->GetRowCount(), rows);
        EXPECT_FALSE(table->HasDeletedRows());
        std::vector<std::string> questions;
        for (const CRecordingPrompt::CEntry& entry : m_Prompt.m_Entries) {
            EXPECT_EQ(entry.m_strCaption, "Удалить");
            EXPECT_EQ(entry.m_eButtons, EPromptButtons::YesNoCancel);
            questions.push_back(entry.m_strText);
        }
        EXPECT_EQ(questions, c.m_Questions);
    }
    // Both task lists keep their counts after both tables.
    EXPECT_EQ(m_Object.m_PlanTasks.GetCount(), 2u);
    EXPECT_EQ(m_Object.m_HeightTasks.GetCount(), 1u);
    EXPECT_TRUE(m_Outline.m_Changes.empty());
}

}  // namespace
