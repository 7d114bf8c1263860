// Renaming a catalogue point that records name: "Да" renames it in every record and the tree's
// labels follow, "Нет" renames the catalogue point alone, "Отмена" keeps the old name.
#include "tables/TableTestFixture.h"

#include "model/references/PointReferences.h"
#include "support/ReferencedPoints.h"
#include "tables/PlanTableFixture.h"
#include "tables/references/ReferenceQuestions.h"

namespace {

// m_pTable keeps the last opened catalogue table so that a test can read its cells after Rename
// returns.
class RenamingPointsTest : public TableTest {
protected:
    RenamingPointsTest() { AddReferencedPointsProject(m_Object); }

    // Types the new name over the old one in the catalogue's table.
    bool Rename(uint32_t catalogueKey, const char* from, const char* to) {
        // Each call opens a fresh table and replaces the one kept before.
        m_pTable = Open(catalogueKey);
        // CommitText returns false when the rename is refused, as it is after "Отмена".
        return m_pTable->CommitText({RowOf(*m_pTable, 0, from), 0, -1}, to);
    }
    // The labels of the sent changes, printed when their count differs from the expected one.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const COutlineChange& change : m_Outline.m_Changes) labels.push_back(change.m_strText);
        return labels;
    }

    std::unique_ptr<CNodeTable> m_pTable;
};

TEST_F(RenamingPointsTest, YesRenamesThePointInEveryRecordAndTheTreeLabelsFollow) {
    // The uses of A1 before the rename. After "Да", the same list must be found under A9, so every
    // use moved and nothing else did.
    const std::vector<CPointUse> uses = FindPointUses(m_Object, EPointCatalog::Control, "A1");
    m_Prompt.m_Answers = {EPromptAnswer::Yes};
    ASSERT_TRUE(Rename(kNodePointCatalog, "A1", "A9"));

    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Пункт «A1» используется в 11 записях. Переименовать его и в них?");
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strCaption, "TAV");
    EXPECT_EQ(m_Prompt.m_Entries[0].m_eButtons, EPromptButtons::YesNoCancel);
    EXPECT_TRUE(FindPointUses(m_Object, EPointCatalog::Control, "A1").empty());
    EXPECT_EQ(FindPointUses(m_Object, EPointCatalog::Control, "A9"), uses);
    // This reading's name is not one of the uses found, so "Да" leaves it as A1.
    EXPECT_EQ(m_Object.m_PolarSurvey[0].m_Readings[0].m_strName, "A1");  // a survey point of its own
    EXPECT_EQ(m_pTable->GetText(RowOf(*m_pTable, 0, "A9"), 0), "A9");

    // Every node labelled by the name, in the order of the project.
    const std::vector<COutlineChange> expected = {
        {kNodePlanStation, 1, 1, EOutlineChange::Changed, "A9"},
        {kNodePolarStation, 1, 0, EOutlineChange::Changed, "Станция A9"},
        {kNodePolarStation, 2, 0, EOutlineChange::Changed, "Станция C3"},
        {kNodePerpLine, 1, 0, EOutlineChange::Changed, "A9 - B2"},
        {kNodeStakeOutStation, 1, 0, EOutlineChange::Changed, "Станция B2"},
        {kNodePerpStakeOutLine, 1, 0, EOutlineChange::Changed, "A9 - C3"},
    };
    ASSERT_EQ(m_Outline.m_Changes.size(), expected.size()) << ::testing::PrintToString(Labels());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(SameChange(m_Outline.m_Changes[i], expected[i])) << i;

    // The tree built anew shows what the changes told it.
    CTreeOutline outline;
    outline.Build(m_Object);
    for (const COutlineChange& change : expected)
        EXPECT_EQ(outline.Find(OutlineKeyOf(change))->m_strText, change.m_strText);
}

TEST_F(RenamingPointsTest, NoRenamesTheCatalogueAloneAndCancelKeepsTheOldName) {
    const std::vector<CPointUse> uses = FindPointUses(m_Object, EPointCatalog::Control, "A1");
    // "Отмена" refuses the commit and changes neither the catalogue nor any record.
    m_Prompt.m_Answers = {EPromptAnswer::Cancel};
    EXPECT_FALSE(Rename(kNodePointCatalog, "A1", "A9"));
    EXPECT_NE(m_Object.m_Points.Find("A1"), nullptr);
    EXPECT_EQ(m_Object.m_Points.Find("A9"), nullptr);
    EXPECT_NE(RowOf(*m_pTable, 0, "A1"), -1);  // the cell shows the old name again
    EXPECT_EQ(FindPointUses(m_Object, EPointCatalog::Control, "A1"), uses);

    // After "Нет", A9 exists in the catalogue while every record still names A1, and no tree
    // change is sent. The two entries are the questions asked by the two renames.
    m_Prompt.m_Answers = {EPromptAnswer::No};
    EXPECT_TRUE(Rename(kNodePointCatalog, "A1", "A9"));
    EXPECT_NE(m_Object.m_Points.Find("A9"), nullptr);
    EXPECT_EQ(FindPointUses(m_Object, EPointCatalog::Control, "A1"), uses);
    EXPECT_TRUE(m_Outline.m_Changes.empty());
    EXPECT_EQ(m_Prompt.m_Entries.size(), 2u);

    // A point no record names is renamed without a question; a rename to itself asks nothing.
    m_Prompt.m_Entries.clear();
    // Z9 is added with no record naming it, so renaming it asks nothing.
    m_Object.m_Points.Lookup("Z9", true);
    EXPECT_TRUE(Rename(kNodePointCatalog, "Z9", "Z8"));
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
}

TEST_F(RenamingPointsTest, ADesignPointIsRenamedInRoutesParcelsAndStakeOut) {
    const struct {
        const char* m_szName;
        const char* m_szQuestion;
    } cases[] = {
        {"Д1", "Точка «Д1» используется в 3 записях. Переименовать её и в них?"},
        {"Д2", "Точка «Д2» используется в 3 записях. Переименовать её и в них?"},
    };
    // Each name gets "0" appended, so Д1 becomes Д10 and Д2 becomes Д20. After Д1 is renamed, Д2
    // is still named by its own three records.
    for (const auto& c : cases) {
        m_Prompt.m_Entries.clear();
        const std::string renamed = std::string(c.m_szName) + "0";
        ASSERT_TRUE(Rename(kNodeDesignPoints, c.m_szName, renamed.c_str()));
        ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
        EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, c.m_szQuestion);
        EXPECT_TRUE(FindPointUses(m_Object, EPointCatalog::Design, c.m_szName).empty());
        EXPECT_EQ(FindPointUses(m_Object, EPointCatalog::Design, renamed).size(), 3u);
    }
    // The renamed design points are found in a parcel, a stake-out task and a route.
    EXPECT_EQ(m_Object.m_Areas[0].m_Points[0].m_strName, "Д20");
    EXPECT_EQ(m_Object.m_StakeOut[0].m_Points[0].m_strName, "Д10");
    EXPECT_EQ(m_Object.m_Routes[0].m_Points[1].m_strName, "Д20");
    EXPECT_TRUE(m_Outline.m_Changes.empty());  // no node is labelled by a design point
}

TEST_F(RenamingPointsTest, TheRecordsAreCountedInWordsThatAgreeWithTheNumber) {
    const struct {
        int m_nRecords;
        const char* m_szQuestion;
    } cases[] = {
        {1, "Пункт «B2» используется в 1 записи. Переименовать его и в них?"},
        {3, "Пункт «B2» используется в 3 записях. Переименовать его и в них?"},
        {11, "Пункт «B2» используется в 11 записях. Переименовать его и в них?"},
        {21, "Пункт «B2» используется в 21 записи. Переименовать его и в них?"},
    };
    // AskRenameReferences is called directly with a fresh prompt for each case. With 1 and 21 the
    // question reads "записи"; with 3 and 11 it reads "записях", so the ending depends on more
    // than the last digit.
    for (const auto& c : cases) {
        CRecordingPrompt prompt;
        AskRenameReferences(prompt, EPointCatalog::Control, "B2", c.m_nRecords);
        ASSERT_EQ(prompt.m_Entries.size(), 1u);
        EXPECT_EQ(prompt.m_Entries[0].m_strText, c.m_szQuestion);
    }
}

}  // namespace
