// The tick list behind the point choosers: fields split by tabs under their columns, the ticks
// given with the question, ticking all or none, and the answer in list order.
#include "tables/Checklist.h"

#include <gtest/gtest.h>

namespace {

CChecklistQuestion PointsQuestion() {
    return {"Выбор добавляемых точек",
            {"Точка", "X (м)", "Y (м)", "H (м)", "Код"},
            {"ОП:12\t100.000\t200.000\t0.000\t", "A\t1.000\t2.000\t3.000\tКод\tлишнее", "Б"},
            {false, true}};
}

TEST(ChecklistTest, FieldsFollowTheColumns) {
    const CChecklist list(PointsQuestion());
    ASSERT_EQ(list.GetLineCount(), 3u);
    ASSERT_EQ(list.GetColumnCount(), 5u);
    EXPECT_EQ(list.GetColumn(4), "Код");
    EXPECT_EQ(list.GetField(0, 0), "ОП:12");
    EXPECT_EQ(list.GetField(0, 4), "");
    EXPECT_EQ(list.GetField(1, 4), "Код\tлишнее");  // the rest stays in the last column
    EXPECT_EQ(list.GetField(2, 0), "Б");
    EXPECT_EQ(list.GetField(2, 3), "");  // a short line leaves the rest empty
    // No columns: each line is one field.
    const CChecklist names(CChecklistQuestion{"Трасса", {}, {"P1\tx"}, {}});
    ASSERT_EQ(names.GetColumnCount(), 1u);
    EXPECT_EQ(names.GetField(0, 0), "P1\tx");
}

TEST(ChecklistTest, TicksAnswerInListOrder) {
    CChecklist list(PointsQuestion());
    EXPECT_FALSE(list.IsChecked(0));
    EXPECT_TRUE(list.IsChecked(1));
    EXPECT_FALSE(list.IsChecked(2));  // beyond the ticks given
    EXPECT_EQ(list.CountText(), "Отмечено: 1 из 3");
    list.SetChecked(2, true);
    list.SetChecked(0, true);
    EXPECT_EQ(list.Chosen(), (std::vector<std::string>{PointsQuestion().m_Lines[0], PointsQuestion().m_Lines[1], "Б"}));
    list.SetAll(false);
    EXPECT_TRUE(list.Chosen().empty());
    EXPECT_EQ(list.CountText(), "Отмечено: 0 из 3");
    list.SetAll(true);
    EXPECT_EQ(list.GetCheckedCount(), 3u);
    list.SetChecked(1, false);
    EXPECT_EQ(list.Chosen(), (std::vector<std::string>{PointsQuestion().m_Lines[0], "Б"}));
}

}  // namespace
