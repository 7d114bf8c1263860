// Names typed into the columns that name catalogue points: a name typed in look-alike letters
// is offered the point meant, and a name that adds a point to the catalogue says so in the
// status bar.
#include "tables/TableTestFixture.h"

#include "model/references/PointReferences.h"
#include "support/ReferencedPoints.h"

namespace {

// What a column does with a name the catalogue lacks when the user declines the point meant.
enum class EOnNo { AddsThePoint, KeepsTheName, Refuses };

// Fixture over the shared project in m_Object; each test reads questions and errors from m_Prompt
// and status-bar notices from m_Notices.
class TypedPointNamesTest : public TableTest {
protected:
    // Builds the shared project, then looks up "T5" with the second argument true so that a Latin
    // T5 is there to be offered when Т5 is typed in Cyrillic.
    TypedPointNamesTest() {
        AddReferencedPointsProject(m_Object);
        m_Object.m_DesignPoints.Lookup("T5", true);  // Latin T
        // Notices from tables opened through m_Context land in m_Notices, where the tests compare
        // them.
        m_Context.m_pNotices = &m_Notices;
    }

    CRecordingNotices m_Notices;
};

TEST_F(TypedPointNamesTest, ANameInLookAlikeLettersOffersThePointMeantInEveryPointColumn) {
    // The first orientation group's column in the station table; its sub 0 holds the orientation
    // point's name.
    constexpr int kOrientation = 10;
    // m_Cell is row, column, sub, with -1 for a cell without subs; m_eOnNo says what the column
    // does with the typed name after the user answers No.
    const struct {
        const char* m_szWhere;
        uint32_t m_nKey;
        CGridCell m_Cell;
        const char* m_szTyped;  // with Cyrillic letters
        const char* m_szMeant;
        EOnNo m_eOnNo;
    } cases[] = {
        {"planar station", MakeNodeKey(kNodePlanStations, 0, 1), {0, 0, -1}, "С3", "C3", EOnNo::AddsThePoint},
        {"observation", ElementNodeKey(kNodePlanStation, 1, 1), {0, 0, -1}, "В2", "B2", EOnNo::AddsThePoint},
        {"traverse point", ElementNodeKey(kNodePlanTraverse, 2, 1), {1, 0, -1}, "А1", "A1", EOnNo::AddsThePoint},
        {"levelling point", ElementNodeKey(kNodeHeightLine, 2, 1), {1, 0, -1}, "А1", "A1", EOnNo::KeepsTheName},
        {"polar station", kNodePolarSurvey, {1, 0, -1}, "А1", "A1", EOnNo::AddsThePoint},
        {"orientation point", kNodePolarSurvey, {0, kOrientation, 0}, "С3", "C3", EOnNo::AddsThePoint},
        {"base end", kNodePerpSurvey, {0, 1, -1}, "С3", "C3", EOnNo::AddsThePoint},
        {"stake-out station", kNodeStakeOut, {0, 0, -1}, "А1", "A1", EOnNo::Refuses},
        {"stake-out base end", kNodePerpStakeOut, {0, 1, -1}, "В2", "B2", EOnNo::Refuses},
        {"route point", ElementNodeKey(kNodeRoute, 1), {0, 0, -1}, "Т5", "T5", EOnNo::AddsThePoint},
        {"parcel point", ElementNodeKey(kNodeArea, 1), {0, 0, -1}, "Т5", "T5", EOnNo::AddsThePoint},
        {"stake-out point", ElementNodeKey(kNodeStakeOutStation, 1), {0, 0, -1}, "Т5", "T5", EOnNo::AddsThePoint},
        {"perpendicular stake-out point", ElementNodeKey(kNodePerpStakeOutLine, 1), {0, 0, -1}, "Т5", "T5",
         EOnNo::AddsThePoint},
    };
    // Every case runs twice, answering Yes and then No, so each column is checked both for taking
    // the meant point and for its own handling of the typed name.
    for (const auto& c : cases) {
        for (const EPromptAnswer answer : {EPromptAnswer::Yes, EPromptAnswer::No}) {
            SCOPED_TRACE(std::string(c.m_szWhere) + (answer == EPromptAnswer::Yes ? ": Да" : ": Нет"));
            // A project of its own for each case: the answers differ in what they leave.
            CSurveyObject object;
            // A fresh object for each pass, since a No can add the typed name to a catalogue and a
            // Yes rewrites the row, and either would change what the next pass finds.
            AddReferencedPointsProject(object);
            object.m_DesignPoints.Lookup("T5", true);
            CTableContext context{object, m_Profile, m_Prompt, m_Report, nullptr, &m_Outline};
            // The context is new, so the notice log has to be attached to it again.
            context.m_pNotices = &m_Notices;
            // Only the T5 cases name a design point, so a leading 'T' picks the design catalogue;
            // C3, B2 and A1 are checked in the control catalogue m_Points.
            const bool design = c.m_szMeant[0] == 'T';
            const EPointCatalog catalog = design ? EPointCatalog::Design : EPointCatalog::Control;
            const CPointCatalog& points = design ? object.m_DesignPoints : object.m_Points;
            // Taken before the commit so a Yes can be shown to add no point.
            const size_t count = points.GetCount();
            m_Prompt.m_Entries.clear();
            m_Notices.m_Notices.clear();
            // One queued answer; in the Refuses case the error that follows is a second prompt
            // entry.
            m_Prompt.m_Answers = {answer};

            auto table = CreateNodeTable(context, c.m_nKey);
            // Kept to show that a refused commit leaves the cell as it was.
            const std::string before = table->GetText(c.m_Cell.m_nRow, c.m_Cell.m_nColumn, c.m_Cell.m_nSub);
            const bool taken = table->CommitText(c.m_Cell, c.m_szTyped);

            ASSERT_GE(m_Prompt.m_Entries.size(), 1u);
            // The wording follows the catalogue: for a control point it reads Пункта «С3» нет в
            // каталоге. Взять «C3»?, and for a design point it starts with Точки.
            EXPECT_EQ(m_Prompt.m_Entries[0].m_strText,
                      std::string(design ? "Точки «" : "Пункта «") + c.m_szTyped + "» нет в каталоге. Взять «" +
                          c.m_szMeant + "»?");
            EXPECT_EQ(m_Prompt.m_Entries[0].m_eButtons, EPromptButtons::YesNo);
            const std::string shown = table->GetText(c.m_Cell.m_nRow, c.m_Cell.m_nColumn, c.m_Cell.m_nSub);
            // Yes: the meant name is stored, the look-alike name is used nowhere, the catalogue
            // keeps its size and nothing reaches the status bar.
            if (answer == EPromptAnswer::Yes) {
                EXPECT_TRUE(taken);
                EXPECT_EQ(shown, c.m_szMeant);
                EXPECT_TRUE(FindPointUses(object, catalog, c.m_szTyped).empty());
                EXPECT_EQ(points.GetCount(), count);
                EXPECT_TRUE(m_Notices.m_Notices.empty());
                continue;
            }
            if (c.m_eOnNo == EOnNo::Refuses) {
                EXPECT_FALSE(taken);
                EXPECT_EQ(shown, before);
                ASSERT_EQ(m_Prompt.m_Entries.size(), 2u);
                EXPECT_EQ(m_Prompt.m_Entries[1].m_strText, "Пункт не найден!");
                EXPECT_TRUE(FindPointUses(object, catalog, c.m_szTyped).empty());
                continue;
            }
            // No in a column that keeps the name: the typed name is used, but only AddsThePoint
            // also puts it in the catalogue and posts a notice; the levelling column keeps it
            // without either.
            EXPECT_TRUE(taken);
            EXPECT_EQ(shown, c.m_szTyped);
            EXPECT_FALSE(FindPointUses(object, catalog, c.m_szTyped).empty());
            const bool adds = c.m_eOnNo == EOnNo::AddsThePoint;
            EXPECT_EQ(points.Find(c.m_szTyped) != nullptr, adds);
            EXPECT_EQ(m_Notices.m_Notices,
                      adds ? std::vector<std::string>{std::string(design ? "Новая точка «" : "Новый пункт «") +
                                                      c.m_szTyped + (design ? "» добавлена в каталог"
                                                                            : "» добавлен в каталог")}
                           : std::vector<std::string>{});
        }
    }
}

// T44 is new on the first commit and known on the second, and B2 is known and fully Latin, so one
// notice results and no prompt at all.
TEST_F(TypedPointNamesTest, ANewPointIsToldOnceAndAKnownOrLookAlikeFreeNameTellsNothing) {
    auto table = Open(ElementNodeKey(kNodePlanStation, 2, 1));  // B2's observations
    ASSERT_TRUE(table->CommitText({0, 0, -1}, "T44"));
    ASSERT_TRUE(table->CommitText({1, 0, -1}, "T44"));
    ASSERT_TRUE(table->CommitText({2, 0, -1}, "B2"));
    EXPECT_EQ(m_Notices.m_Notices, std::vector<std::string>{"Новый пункт «T44» добавлен в каталог"});
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
    EXPECT_NE(m_Object.m_Points.Find("T44"), nullptr);
}

// Accepting C3 on row 3 would repeat the C3 on row 2, so the commit is refused after the Yes, and
// both the table and the traverse keep A1.
TEST_F(TypedPointNamesTest, ThePointMeantMustStillDifferFromTheVerticesAbove) {
    auto table = Open(ElementNodeKey(kNodePlanTraverse, 1, 1));  // A1, B2, C3, A1
    m_Prompt.m_Answers = {EPromptAnswer::Yes};
    EXPECT_FALSE(table->CommitText({3, 0, -1}, "С3"));
    ASSERT_EQ(m_Prompt.m_Entries.size(), 2u);
    EXPECT_EQ(m_Prompt.m_Entries[1].m_strText, "Значения вершин угла должны быть уникальны!");
    EXPECT_EQ(table->GetText(3, 0), "A1");
    EXPECT_EQ(m_Object.m_PlanTasks[0].m_Traverses[0].m_Points[3].m_strName, "A1");
}

}  // namespace
