// What the planar tables take of typed values: a number or an angle as a whole and within its
// meaning, a distance that is not negative, a description the project file can hold, a name
// without blanks at its ends. A refused value leaves the cell and the record as they were.
#include "tables/PlanTableFixture.h"

#include "core/angles/AngleConstants.h"
#include "io/ProjectFile.h"

namespace {

// Group indices of the observations table. kTaskDescription is a column of the tasks table.
enum { kTarget = 0, kDirection = 1, kDistance = 2, kVertical = 3 };
enum { kLength = 0 };
enum { kTaskDescription = 1 };

constexpr const char* kNotNumber = "Значение должно быть числом";
// The range message shows the bounds formatted with six decimals; both observation and traverse
// lengths use it.
constexpr const char* kNegativeDistance = "Значение должно быть в пределах от 0.000000 до 1000000.000000";

class TypedPlanValuesTest : public PlanTableTest {
protected:
    // Node keys for the observations of station 1 and the points of traverse 1. kNodePlanTasks is
    // passed directly as a node key.
    uint32_t Observations() const { return MakeNodeKey(kNodePlanStation, 1, 1); }
    uint32_t TraversePoints() const { return MakeNodeKey(kNodePlanTraverse, 1, 1); }
};

TEST_F(TypedPlanValuesTest, RefusedValuesLeaveTheCellAndTheRecord) {
    const struct {
        uint32_t m_nNode;
        CGridCell m_Cell;
        const char* m_szTyped;
        const char* m_szMessage;
    } cases[] = {
        {Observations(), {1, kDistance, kLength}, "-5", kNegativeDistance},
        {Observations(), {1, kDistance, kLength}, "abc", kNotNumber},
        {Observations(), {1, kDistance, kLength}, "50O0", kNotNumber},
        {Observations(), {1, kDirection, 0}, "abc", kNotNumber},
        {Observations(), {1, kDirection, 0}, "400", "Градусы должны быть меньше 360"},
        {Observations(), {1, kDirection, 0}, "2147483648", "Градусы должны быть меньше 360"},
        {Observations(), {1, kDirection, 0}, "10 75 80", "Минуты должны быть меньше 60"},
        {Observations(), {1, kDirection, 0}, "10 30 60", "Секунды должны быть меньше 60"},
        {Observations(), {1, kVertical, -1}, "-1e300", "Градусы должны быть меньше 360"},
        {TraversePoints(), {1, kDistance, kLength}, "-0.001", kNegativeDistance},
        {kNodePlanTasks, {0, kTaskDescription, -1}, "Сеть ✓",
         "Текст «Сеть ✓» нельзя сохранить: в кодировке Windows-1251 нет символа «✓»."},
        {kNodePlanTasks, {0, kTaskDescription, -1}, "Сеть \"Юг\"",
         "Текст не может содержать двойную кавычку, обратный апостроф или перевод строки."},
    };
    // Each case opens a new table and snapshots both the listed table and the written project
    // text. A refusal must then change neither, and must raise exactly one prompt.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_szTyped);
        auto table = Open(c.m_nNode);
        ASSERT_NE(table, nullptr);
        const std::string shown = ListTable(*table);
        const std::string stored = WriteProjectText(m_Object);
        m_Prompt.m_Entries.clear();
        EXPECT_FALSE(table->CommitText(c.m_Cell, c.m_szTyped));
        ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
        EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, c.m_szMessage);
        EXPECT_EQ(ListTable(*table), shown);
        EXPECT_EQ(WriteProjectText(m_Object), stored);
    }
}

TEST_F(TypedPlanValuesTest, TakenValuesMeanWhatWasTyped) {
    auto observations = Open(Observations());
    // Blanks and tabs at both ends are dropped before storing. Only "C", not "C ", enters the
    // point catalogue.
    ASSERT_TRUE(observations->CommitText({1, kTarget, -1}, " C\t"));  // blanks at the ends dropped
    EXPECT_EQ(m_pStation->m_Observations[1].m_strTarget, "C");
    EXPECT_NE(m_Object.m_Points.Find("C"), nullptr);
    EXPECT_EQ(m_Object.m_Points.Find("C "), nullptr);
    // 359°59'59.9" lies just under every limit, so it is accepted.
    ASSERT_TRUE(observations->CommitText({1, kDirection, 0}, "359 59 59.9"));
    // In a length a comma is the decimal separator: " 12,5 " becomes 12.5. In a direction the same
    // comma separates degrees from minutes.
    ASSERT_TRUE(observations->CommitText({1, kDistance, kLength}, " 12,5 "));
    EXPECT_EQ(m_pStation->m_Observations[1].m_Distance.m_dSlope, 12.5);
    // A vertical angle keeps its sign, as it always has.
    ASSERT_TRUE(observations->CommitText({1, kVertical, -1}, "-2 30"));
    EXPECT_EQ(m_pStation->m_Observations[1].m_Distance.m_VerticalAngle, (CVerticalAngle{-2, 30}));

    auto tasks = Open(kNodePlanTasks);
    // Single quotes are allowed, unlike the double quote refused above. The trimmed text becomes
    // the task's name.
    ASSERT_TRUE(tasks->CommitText({0, kTaskDescription, -1}, " Сеть 'Юг' "));
    EXPECT_EQ(m_pTask->m_strName, "Сеть 'Юг'");
}

}  // namespace
