/*
 * Tests CPointCatalog, the name-keyed store of control points, through lookup with optional
 * creation, adding, renaming, removing, counting initial points and its two orders of iteration.
 * Names are case-sensitive, and "" and "#" are never keys. GetPoints walks by NameBucket ascending
 * with the newest point first within a bucket. A separate insertion order, which rename keeps and
 * removal drops from, feeds GetPointsInInsertionOrder and GetInsertionRank.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/text/NameText.h"
#include "model/PointCatalog.h"

namespace {

// Builds a point outside any catalogue with a name, an X coordinate and flags, to hand to Add.
std::unique_ptr<CControlPoint> MakePoint(const std::string& name, double x, uint32_t flags = 0) {
    auto point = std::make_unique<CControlPoint>(name);
    point->m_dX = x;
    point->m_nFlags = flags;
    return point;
}

// Both "" and "#" are refused by every entry point, and adding a null pointer fails too, so the
// catalogue stays empty.
TEST(PointCatalog, NullNamesAreNeverKeys) {
    CPointCatalog catalog;
    for (const char* name : {"", "#"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(catalog.Lookup(name, true), nullptr);
        EXPECT_EQ(catalog.Lookup(name, false), nullptr);
        EXPECT_EQ(catalog.Find(name), nullptr);
        EXPECT_FALSE(catalog.Add(MakePoint(name, 1.0)));
    }
    EXPECT_EQ(catalog.GetCount(), 0u);
    EXPECT_FALSE(catalog.Add(nullptr));
}

// Lookup without the flag never creates. With it, one empty point is made per name and the same
// pointer returns afterwards, and clearing m_bAllowCreate stops new points while existing ones are
// still found.
TEST(PointCatalog, LookupCreatesOnlyWhenAskedAndAllowed) {
    CPointCatalog catalog;
    EXPECT_EQ(catalog.Lookup("П1"), nullptr);
    EXPECT_EQ(catalog.GetCount(), 0u);

    CControlPoint* created = catalog.Lookup("П1", true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(*created, CControlPoint("П1")) << "a created point is empty";
    EXPECT_EQ(catalog.Lookup("П1", true), created) << "one point per name";
    EXPECT_EQ(catalog.Find("П1"), created);
    EXPECT_EQ(catalog.GetCount(), 1u);

    catalog.m_bAllowCreate = false;
    EXPECT_EQ(catalog.Lookup("П2", true), nullptr);
    EXPECT_EQ(catalog.Lookup("П1", true), created);
    EXPECT_EQ(catalog.GetCount(), 1u);
}

// Add reports success for a duplicate name yet keeps the first point, so X stays 1.0 and the
// initial flag stays set.
TEST(PointCatalog, SecondPointOfANameIsDiscarded) {
    CPointCatalog catalog;
    EXPECT_TRUE(catalog.Add(MakePoint("A", 1.0, point_flags::kInitial)));
    EXPECT_TRUE(catalog.Add(MakePoint("A", 2.0)));
    EXPECT_EQ(catalog.GetCount(), 1u);
    EXPECT_EQ(catalog.Find("A")->m_dX, 1.0);
    EXPECT_TRUE(catalog.Find("A")->IsInitial());
}

// Case, Latin or Cyrillic, and a leading space all make different names: four points, and " A"
// finds nothing.
TEST(PointCatalog, NamesAreCaseSensitive) {
    CPointCatalog catalog;
    catalog.Add(MakePoint("a", 1.0));
    catalog.Add(MakePoint("A", 2.0));
    catalog.Add(MakePoint("п", 3.0));
    catalog.Add(MakePoint("П", 4.0));
    EXPECT_EQ(catalog.GetCount(), 4u);
    EXPECT_EQ(catalog.Find("П")->m_dX, 4.0);
    EXPECT_EQ(catalog.Find(" A"), nullptr);
}

// Only kInitial points count as initial (1 and 2); the rest, height-given 4 and unflagged 5
// included, give 5 − 2 = 3 determined points.
TEST(PointCatalog, CountsInitialAndDeterminedPoints) {
    CPointCatalog catalog;
    catalog.Add(MakePoint("1", 0, point_flags::kInitial));
    catalog.Add(MakePoint("2", 0, point_flags::kInitial | point_flags::kHeightGiven));
    catalog.Add(MakePoint("3", 0, point_flags::kComputed));
    catalog.Add(MakePoint("4", 0, point_flags::kHeightGiven));
    catalog.Lookup("5", true);
    EXPECT_EQ(catalog.GetCount(), 5u);
    EXPECT_EQ(catalog.CountInitial(), 2u);
    EXPECT_EQ(catalog.GetCount() - catalog.CountInitial(), 3u);
}

// Rename fails onto a taken name, onto "#" or "", and from an absent name, while renaming to the
// same name succeeds. The renamed point keeps its data, and Remove reports whether the name was
// held.
TEST(PointCatalog, RemoveAndRename) {
    CPointCatalog catalog;
    catalog.Add(MakePoint("A", 1.0));
    catalog.Add(MakePoint("B", 2.0));

    EXPECT_FALSE(catalog.Rename("A", "B")) << "taken";
    EXPECT_FALSE(catalog.Rename("A", "#"));
    EXPECT_FALSE(catalog.Rename("A", ""));
    EXPECT_FALSE(catalog.Rename("Z", "C")) << "absent";
    EXPECT_TRUE(catalog.Rename("A", "A"));
    EXPECT_TRUE(catalog.Rename("A", "C"));
    EXPECT_EQ(catalog.Find("A"), nullptr);
    ASSERT_NE(catalog.Find("C"), nullptr);
    EXPECT_EQ(catalog.Find("C")->m_strName, "C");
    EXPECT_EQ(catalog.Find("C")->m_dX, 1.0);

    EXPECT_TRUE(catalog.Remove("B"));
    EXPECT_FALSE(catalog.Remove("B"));
    EXPECT_FALSE(catalog.Remove("#"));
    EXPECT_EQ(catalog.GetCount(), 1u);
}

TEST(PointCatalog, WalksInMapOrder) {
    const std::vector<std::string> names = {"1", "2", "Rp5", "П12", "A", "17", "т3", "100", "B"};
    CPointCatalog catalog;
    for (const std::string& name : names) catalog.Lookup(name, true);

    // Buckets ascending; within a bucket the newest point first.
    std::vector<std::pair<uint32_t, size_t>> keys;
    // The expected walk is derived from NameBucket instead of listed: sort by bucket, and within a
    // bucket by insertion index descending.
    for (size_t i = 0; i < names.size(); ++i) keys.push_back({NameBucket(names[i]), i});
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    std::vector<std::string> expected;
    for (const auto& key : keys) expected.push_back(names[key.second]);

    std::vector<std::string> walked;
    for (const CControlPoint* point : catalog.GetPoints()) walked.push_back(point->m_strName);
    EXPECT_EQ(walked, expected);
}

// Names of the points, so the two orders compare as plain string vectors.
std::vector<std::string> NamesOf(const std::vector<CControlPoint*>& points) {
    std::vector<std::string> names;
    for (const CControlPoint* point : points) names.push_back(point->m_strName);
    return names;
}

// The order of insertion is kept beside the walk: removed points leave it, new ones go to its
// end, a renamed point keeps its place (and its walk follows its new bucket by that place).
TEST(PointCatalog, KeepsTheOrderOfInsertionBesideTheWalk) {
    CPointCatalog catalog;
    // П2 removed leaves the insertion order, П3 goes to its end, and A1 renamed A9 keeps second
    // place while the old name's rank becomes −1.
    for (const char* name : {"T4995", "A1", "П2", "T4984", "2", "Rp5"}) catalog.Lookup(name, true);
    catalog.Remove("П2");
    catalog.Lookup("П3", true);
    ASSERT_TRUE(catalog.Rename("A1", "A9"));
    EXPECT_EQ(NamesOf(catalog.GetPointsInInsertionOrder()),
              (std::vector<std::string>{"T4995", "A9", "T4984", "2", "Rp5", "П3"}));
    EXPECT_LT(catalog.GetInsertionRank("T4995"), catalog.GetInsertionRank("A9"));
    EXPECT_LT(catalog.GetInsertionRank("Rp5"), catalog.GetInsertionRank("П3"));
    EXPECT_EQ(catalog.GetInsertionRank("A1"), -1);

    // The walk of a catalogue filled in that order is the same.
    CPointCatalog refilled;
    for (const CControlPoint* point : catalog.GetPointsInInsertionOrder()) refilled.Lookup(point->m_strName, true);
    EXPECT_EQ(NamesOf(refilled.GetPoints()), NamesOf(catalog.GetPoints()));
}

}  // namespace
