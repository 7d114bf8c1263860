// The marked lines of the report and what "Копировать" takes from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/ReportSelection.h"

namespace {
const std::vector<std::string> kLines = {"Ведомость", "", "| 1 | Пункт |", "+---+-------+", "Итого"};
const int kCount = static_cast<int>(kLines.size());
}  // namespace

TEST(ReportSelection, ClicksAndDragsMarkOneRunOfLines) {
    CReportSelection selection;
    EXPECT_TRUE(selection.IsEmpty());

    selection.Click(2, kCount);
    EXPECT_EQ(selection.First(), 2);
    EXPECT_EQ(selection.Last(), 2);

    selection.ExtendTo(0, kCount);  // upwards from the anchor
    EXPECT_EQ(selection.First(), 0);
    EXPECT_EQ(selection.Last(), 2);
    EXPECT_TRUE(selection.Contains(1));
    EXPECT_FALSE(selection.Contains(3));

    selection.ExtendTo(99, kCount);  // dragged below the text: up to the last line
    EXPECT_EQ(selection.First(), 2);
    EXPECT_EQ(selection.Last(), 4);

    selection.Click(kCount, kCount);  // a click below the text marks nothing
    EXPECT_TRUE(selection.IsEmpty());
    EXPECT_FALSE(selection.Contains(0));

    selection.ExtendTo(3, kCount);  // Shift-click without an anchor is a click
    EXPECT_EQ(selection.First(), 3);
    EXPECT_EQ(selection.Last(), 3);

    selection.SelectAll(kCount);
    EXPECT_EQ(selection.First(), 0);
    EXPECT_EQ(selection.Last(), kCount - 1);
    selection.SelectAll(0);
    EXPECT_TRUE(selection.IsEmpty());
}

TEST(ReportSelection, CopyTakesTheMarkedLinesOrTheWholeReport) {
    CReportSelection selection;
    EXPECT_EQ(selection.CopyText(kLines), "Ведомость\n\n| 1 | Пункт |\n+---+-------+\nИтого\n");
    selection.Click(1, kCount);
    selection.ExtendTo(2, kCount);
    EXPECT_EQ(selection.CopyText(kLines), "\n| 1 | Пункт |\n");
    // Lines gone since the selection was made are not read.
    EXPECT_EQ(selection.CopyText({"один", "два"}), "два\n");
    EXPECT_EQ(selection.CopyText({}), "");
}
