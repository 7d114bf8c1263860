// The levelling lines of a height task and the sections of one line as tables: the binding of
// rows to lines and sections, the tree told of new and deleted lines, the caption of the
// section measure, and the commands on the task the rows belong to.
#include "tables/TableTestFixture.h"

#include "grid/controller/GridController.h"
#include "heights/HeightComputations.h"

namespace {

enum { kNumber = 0, kPoints = 1, kError = 2, kInUse = 3 };
enum { kPoint = 0, kDifference = 1, kLength = 2 };

class HeightLineTablesTest : public TableTest {
protected:
    // Rp1 carries the given height 100 and is flagged initial, while Rp2 starts at 0. The first
    // task added stays empty, so the task under test gets id 2 and the commands can be shown not
    // to touch task 1.
    void SetUp() override {
        AddPoint("Rp1", 0.0, 0.0, 100.0, point_flags::kInitial | point_flags::kHeightGiven);
        AddPoint("Rp2", 0.0, 0.0, 0.0, 0);
        m_Object.m_HeightTasks.Add(std::make_unique<CHeightTask>());
        CHeightTask* task = m_Object.m_HeightTasks.Add(std::make_unique<CHeightTask>());
        auto first = std::make_unique<CHeightLine>();
        // Sections run in order from Rp1. Their height differences in millimetres add up to 0 +
        // 500 + 750 = 1250, which puts Rp2 1.25 m above Rp1.
        first->m_Sections = {{0, "Rp1", 0.0, 1.0}, {0, "a", 500.0, 0.5}, {0, "Rp2", 750.0, 0.25}};
        // The weight is the value the error column of the lines table shows and edits.
        first->m_dWeight = 2.0;
        task->m_Lines.Add(std::move(first));
        auto second = std::make_unique<CHeightLine>();
        second->m_Sections = {{0, "Rp2", 0.0, 1.0}, {0, "b", -300.0, 1.0}};
        // A switched-off line shows a cleared in-use tick.
        second->m_nState = state_flags::kSwitchedOff;
        task->m_Lines.Add(std::move(second));
    }
    CHeightTask& Task() { return *m_Object.m_HeightTasks.FindById(2); }
    std::unique_ptr<CNodeTable> OpenLines() { return Open(ElementNodeKey(kNodeHeightTask, 2)); }
    // A line's key carries the line id first and then its task id 2.
    std::unique_ptr<CNodeTable> OpenSections(int32_t line) { return Open(ElementNodeKey(kNodeHeightLine, line, 2)); }
};

TEST_F(HeightLineTablesTest, LinesShowTheirPointsErrorAndUse) {
    auto table = OpenLines();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTableId(), kNodeHeightTask);
    EXPECT_EQ(HeaderOf(*table), "№\tХод\tСКО\tОтключение");
    EXPECT_EQ(ColumnTexts(*table, kPoints), (std::vector<std::string>{"Rp1, a, Rp2", "Rp2, b"}));
    // The tick is set for the active line and clear for the switched-off one.
    EXPECT_TRUE(table->GetCheck(0, kInUse));
    EXPECT_FALSE(table->GetCheck(1, kInUse));
    // Number and points are derived from the line, so the error and the tick are the columns that
    // take edits here.
    EXPECT_TRUE(table->GetColumn(kNumber)->Options().m_bReadOnly);
    EXPECT_TRUE(table->GetColumn(kPoints)->Options().m_bReadOnly);
    EXPECT_EQ(table->GetColumn(kInUse)->Options().m_nPicture, 8);
}

TEST_F(HeightLineTablesTest, EditsAfterSortingReachTheirLine) {
    auto table = OpenLines();
    CGridController controller;
    controller.SetSheet(table.get());
    ASSERT_TRUE(controller.ClickHeader(kPoints, -1));
    ASSERT_TRUE(controller.ClickHeader(kPoints, -1));  // descending: line 2 first
    ASSERT_EQ(table->GetText(0, kNumber), "2");
    ASSERT_TRUE(table->CommitText({0, kError, -1}, "3.5"));
    ASSERT_TRUE(table->ToggleCheck({0, kInUse, -1}));
    EXPECT_EQ(Task().m_Lines.FindById(2)->m_dWeight, 3.5);
    EXPECT_FALSE(IsSwitchedOff(Task().m_Lines.FindById(2)->m_nState));
    EXPECT_EQ(Task().m_Lines.FindById(1)->m_dWeight, 2.0);
    ASSERT_TRUE(table->ToggleCheck({1, kInUse, -1}));
    EXPECT_TRUE(IsSwitchedOff(Task().m_Lines.FindById(1)->m_nState));
}

TEST_F(HeightLineTablesTest, NewAndDeletedLinesReachTheTaskAndTheTree) {
    auto table = OpenLines();
    // AddUserRow only shows a row: no line record and no tree change exist yet.
    const int row = table->AddUserRow();
    // The new row shows the number its line will have; the line comes with the first change.
    EXPECT_EQ(Task().m_Lines.GetCount(), 2u);
    EXPECT_EQ(table->GetText(row, kNumber), "3");
    EXPECT_TRUE(m_Outline.m_Changes.empty());
    ASSERT_TRUE(table->ToggleCheck({row, kInUse, -1}));
    ASSERT_EQ(Task().m_Lines.GetCount(), 3u);
    const CHeightLine& line = *Task().m_Lines.Last();
    EXPECT_EQ(line.GetId(), 3);
    EXPECT_EQ(line.m_dWeight, 5.0);
    EXPECT_TRUE(IsSwitchedOff(line.m_nState));
    EXPECT_EQ(table->GetText(row, kNumber), "3");
    EXPECT_EQ(table->GetValue(row, kError), 5.0);
    EXPECT_FALSE(table->GetCheck(row, kInUse));
    ASSERT_EQ(m_Outline.m_Changes.size(), 1u);
    const COutlineChange& added = m_Outline.m_Changes[0];
    EXPECT_EQ(added.m_nKind, kNodeHeightLine);
    EXPECT_EQ(added.m_nElement, 3);
    EXPECT_EQ(added.m_nTask, 2);
    EXPECT_EQ(added.m_eChange, EOutlineChange::Added);
    EXPECT_EQ(added.m_strText, "Ход 3");

    table->SelectOnly(0);
    EXPECT_EQ(table->DeleteSelectedRows(), 1);
    EXPECT_EQ(Task().m_Lines.FindById(1), nullptr);
    EXPECT_TRUE(table->HasDeletedRows());
    EXPECT_EQ(m_Outline.m_Changes.back().m_eChange, EOutlineChange::Deleted);
    EXPECT_EQ(m_Outline.m_Changes.back().m_nElement, 1);
    EXPECT_EQ(m_Outline.m_Changes.back().m_nTask, 2);
}

TEST_F(HeightLineTablesTest, SectionsInTheirOrderWithTheCaptionOfTheMeasure) {
    // Each case pairs an m_nSectionMeasure value with the header it must produce; only the third
    // caption differs between them.
    const struct {
        uint16_t m_nMeasure;
        const char* m_szHeader;
    } cases[] = {{0, "Пункт хода\tПревышение (мм)\tРасстояние (км)"},
                 {1, "Пункт хода\tПревышение (мм)\tЧисло штативов"}};
    for (const auto& c : cases) {
        // The measure is set on the task list before each open, and each case opens a table of its
        // own.
        m_Object.m_HeightTasks.m_nSectionMeasure = c.m_nMeasure;
        auto table = OpenSections(1);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(HeaderOf(*table), c.m_szHeader);
        // Rows follow the stored section order Rp1, a, Rp2.
        EXPECT_EQ(ColumnTexts(*table, kPoint), (std::vector<std::string>{"Rp1", "a", "Rp2"}));
        EXPECT_EQ(table->GetText(0, kDifference), "");  // zero shows empty
        // Sorting is off on every column, which keeps the rows in the order the sections are
        // stored.
        for (int column : {kPoint, kDifference, kLength})
            EXPECT_FALSE(table->GetColumn(column)->Options().m_bSortable);
    }
}

TEST_F(HeightLineTablesTest, SectionEditsInsertsAndDeletionsKeepTheirPlace) {
    auto table = OpenSections(1);
    // Inserting at row 1 places the new row between Rp1 and a, and the point commit then puts
    // section c at index 1 of the line.
    table->InsertUserRow(1, kPoint, -1);  // between Rp1 and a
    ASSERT_TRUE(table->CommitText({1, kPoint, -1}, "c"));
    ASSERT_TRUE(table->CommitText({1, kDifference, -1}, "120"));
    const std::vector<CHeightSection>& sections = Task().m_Lines.FindById(1)->m_Sections;
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(sections[1].m_strPoint, "c");
    EXPECT_EQ(sections[1].m_dHeightDiff, 120.0);
    // A section made from a row takes a length of 1.0 by default and owner id 1, which is the id
    // of its line.
    EXPECT_EQ(sections[1].m_dLength, 1.0);
    EXPECT_EQ(StateOwnerId(sections[1].m_nState), 1);
    // After the insert, a has moved from row 1 to row 2, so rows and sections shift together.
    ASSERT_TRUE(table->CommitText({2, kLength, -1}, "0.75"));  // the row of "a"
    EXPECT_EQ(sections[2].m_strPoint, "a");
    EXPECT_EQ(sections[2].m_dLength, 0.75);

    // Deleting row 0 removes Rp1. Section c becomes section 0, and row 0 now edits it.
    table->SelectOnly(0);
    EXPECT_EQ(table->DeleteSelectedRows(), 1);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].m_strPoint, "c");
    ASSERT_TRUE(table->CommitText({0, kDifference, -1}, "130"));
    EXPECT_EQ(sections[0].m_dHeightDiff, 130.0);

    // A refused point name makes the commit return false, leaves one message and keeps the old
    // point.
    m_Prompt.m_Entries.clear();
    EXPECT_FALSE(table->CommitText({0, kPoint, -1}, "#"));
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Имя пункта не может быть \"#\".");
    EXPECT_EQ(sections[0].m_strPoint, "c");
}

TEST_F(HeightLineTablesTest, ASectionLengthIsNeverNegativeItsDifferenceMayBe) {
    auto table = OpenSections(1);
    const std::vector<CHeightSection>& sections = Task().m_Lines.FindById(1)->m_Sections;
    // A small negative length and a huge negative length both fall outside 0 to 1000000. Each is
    // refused with the same range message, and section a keeps its stored 0.5.
    for (const char* typed : {"-0.5", "-1e300"}) {
        m_Prompt.m_Entries.clear();
        EXPECT_FALSE(table->CommitText({1, kLength, -1}, typed)) << typed;
        ASSERT_EQ(m_Prompt.m_Entries.size(), 1u) << typed;
        EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Значение должно быть в пределах от 0.000000 до 1000000.000000");
        EXPECT_EQ(sections[1].m_dLength, 0.5);
    }
    // A negative difference is accepted, and a comma is read as the decimal separator, so "-120,5"
    // is stored as -120.5.
    ASSERT_TRUE(table->CommitText({1, kDifference, -1}, "-120,5"));
    EXPECT_EQ(sections[1].m_dHeightDiff, -120.5);
}

TEST_F(HeightLineTablesTest, CommandsActOnTheTaskOfTheRows) {
    // Both the lines table and a sections table offer Calculate and Adjust, and neither offers
    // Export.
    for (uint32_t key : {ElementNodeKey(kNodeHeightTask, 2), ElementNodeKey(kNodeHeightLine, 1, 2)}) {
        auto table = Open(key);
        EXPECT_TRUE(table->Offers(ETableCommand::Calculate));
        EXPECT_TRUE(table->Offers(ETableCommand::Adjust));
        EXPECT_FALSE(table->Offers(ETableCommand::Export));
    }
    auto table = OpenSections(1);
    // Calculate from a sections table works on task 2: Rp2 gets 100 + 1250 mm = 101.25 and task 2
    // is marked approximate, while task 1 keeps kHeightTaskNothing.
    EXPECT_EQ(table->Run(ETableCommand::Calculate), 0);
    EXPECT_DOUBLE_EQ(m_Object.m_Points.Find("Rp2")->m_dH, 101.25);
    EXPECT_EQ(Task().m_nTaskFlag, kHeightTaskApproximate);
    EXPECT_EQ(m_Object.m_HeightTasks.FindById(1)->m_nTaskFlag, kHeightTaskNothing);
}

}  // namespace
