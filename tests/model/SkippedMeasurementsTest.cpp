// The notice of what a computation left out: the points missing from the catalogue with the
// number of measurements naming each, and the negative distances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/SkippedMeasurements.h"

namespace {

TEST(SkippedMeasurements, NothingLeftOutSaysNothing) {
    const CSkippedMeasurements skipped;
    EXPECT_TRUE(skipped.IsEmpty());
    EXPECT_TRUE(skipped.Lines().empty());
    EXPECT_EQ(skipped.Notice(), "");
}

TEST(SkippedMeasurements, PointsInTheOrderMetWithTheirCounts) {
    CSkippedMeasurements skipped;
    skipped.AddMissingPoint("П1", 3);
    skipped.AddMissingPoint("Z");
    skipped.AddMissingPoint("П1", 4);
    skipped.AddMissingPoint("Q", 0);  // no measurement: nothing to tell
    EXPECT_FALSE(skipped.IsEmpty());
    EXPECT_EQ(skipped.Lines(),
              std::vector<std::string>{"Измерения на пункты, которых нет в каталоге, не учтены: П1 (7), Z (1)"});
}

TEST(SkippedMeasurements, NegativeDistancesNameTheirStationOrTraverse) {
    CSkippedMeasurements skipped;
    skipped.AddNegativeDistance(0, "A1", "П2");
    skipped.AddNegativeDistance(3, "П3", "П4");
    skipped.AddMissingPoint("X", 2);
    const std::vector<std::string> lines = skipped.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Измерения на пункты, которых нет в каталоге, не учтены: X (2)");
    EXPECT_EQ(lines[1], "Отрицательные расстояния не учтены: станция A1 - П2; ход 3: П3 - П4");
    EXPECT_EQ(skipped.Notice(), "\n" + lines[0] + "\n" + lines[1]);
}

}  // namespace
