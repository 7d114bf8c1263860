// Where the records of a project name a catalogue point, and renaming a point together with
// them (see support/ReferencedPoints.h for the project).

#include <gtest/gtest.h>

#include "model/references/LookAlikePoints.h"
#include "model/references/PointReferences.h"
#include "support/ReferencedPoints.h"

namespace {

using U = EPointUse;

// Each test gets a fresh object filled by AddReferencedPointsProject, so a rename in one test
// never reaches another.
class PointReferencesTest : public ::testing::Test {
protected:
    PointReferencesTest() { AddReferencedPointsProject(m_Object); }

    // Every point name the records hold, in the order of the project, the survey points last.
    std::vector<std::string> ControlNames() const {
        std::vector<std::string> names;
        for (const CPlanTask& task : m_Object.m_PlanTasks) {
            for (const CStation& station : task.m_Stations) {
                names.push_back(station.m_strName);
                for (const CObservation& observation : station.m_Observations) names.push_back(observation.m_strTarget);
            }
            for (const CTraverse& traverse : task.m_Traverses)
                for (const CTraversePoint& point : traverse.m_Points) names.push_back(point.m_strName);
        }
        // Only the first height task's lines are collected.
        for (const CHeightLine& line : m_Object.m_HeightTasks[0].m_Lines)
            for (const CHeightSection& section : line.m_Sections) names.push_back(section.m_strPoint);
        for (const CPolarStation& station : m_Object.m_PolarSurvey) {
            names.push_back(station.m_strName);
            for (const CPolarOrientation& orientation : station.m_Orientations) names.push_back(orientation.m_strName);
        }
        // The perpendicular task, the two stake-out tasks and the switched-off list each give only
        // their first entry.
        names.push_back(m_Object.m_PerpSurvey[0].m_strStart);
        names.push_back(m_Object.m_PerpSurvey[0].m_strEnd);
        for (const CStakeOutBase* task : {static_cast<const CStakeOutBase*>(&m_Object.m_StakeOut[0]),
                                          static_cast<const CStakeOutBase*>(&m_Object.m_PerpStakeOut[0])}) {
            names.push_back(task->m_strName);
            names.push_back(task->m_strSecond);
        }
        names.push_back(m_Object.m_SwitchedOff[0].m_strFrom);
        // These last two names are survey points, which a control-point rename must leave as they
        // are.
        names.push_back(m_Object.m_PolarSurvey[0].m_Readings[0].m_strName);
        names.push_back(m_Object.m_PerpSurvey[0].m_Points[0].m_strName);
        return names;
    }

    CSurveyObject m_Object;
};

// The expected uses are in project order, each record once; CountPointUses tallies them by kind
// into 11 in all, 3 observations, 2 polar stations and no route.
TEST_F(PointReferencesTest, EveryRecordThatNamesAControlPointIsFoundOnce) {
    const std::vector<CPointUse> expected = {
        {U::PlanStation, 1, 1},       {U::Observation, 1, 2, 0},  {U::Observation, 1, 2, 1},
        {U::PlanTraverse, 1, 1},      {U::Observation, 2, 1, 0},  {U::LevellingLine, 1, 1},
        {U::PolarStation, 0, 1},      {U::PolarStation, 0, 2},    {U::PerpBase, 0, 1},
        {U::StakeOutStation, 0, 1},   {U::PerpStakeOutBase, 0, 1},
    };
    EXPECT_EQ(FindPointUses(m_Object, EPointCatalog::Control, "A1"), expected);
    const CPointUsage usage = CountPointUses(expected);
    EXPECT_EQ(usage.Total(), 11);
    EXPECT_EQ(usage.Count(U::Observation), 3);
    EXPECT_EQ(usage.Count(U::PolarStation), 2);
    EXPECT_EQ(usage.Count(U::Route), 0);
    // The design catalogue's records do not name control points, and a survey point is no use.
    EXPECT_TRUE(FindPointUses(m_Object, EPointCatalog::Design, "A1").empty());
    EXPECT_TRUE(FindPointUses(m_Object, EPointCatalog::Control, "Д1").empty());
    // An empty name is named by no record.
    EXPECT_TRUE(FindPointUses(m_Object, EPointCatalog::Control, "").empty());
}

// Only a route, a stake-out point and a perpendicular stake-out point refer to the design
// catalogue, and CatalogOfUse confirms Design for each kind.
TEST_F(PointReferencesTest, EveryRecordThatNamesADesignPointIsFoundOnce) {
    const std::vector<CPointUse> expected = {
        {U::Route, 0, 1}, {U::StakeOutPoint, 0, 1, 0}, {U::PerpStakeOutPoint, 0, 1, 1}};
    EXPECT_EQ(FindPointUses(m_Object, EPointCatalog::Design, "Д1"), expected);
    for (const CPointUse& use : expected) EXPECT_EQ(CatalogOfUse(use.m_eUse), EPointCatalog::Design);
}

TEST_F(PointReferencesTest, ManyNamesAreCountedInOneWalkAsOneByOne) {
    // Z9 and the empty name have no uses, so they get no entry in the map at all.
    const auto usages = CountPointUses(m_Object, EPointCatalog::Control, {"A1", "B2", "C3", "Z9", ""});
    ASSERT_EQ(usages.size(), 3u);  // Z9 is named by no record
    for (const char* name : {"A1", "B2", "C3"})
        EXPECT_EQ(usages.at(name).m_Counts,
                  CountPointUses(FindPointUses(m_Object, EPointCatalog::Control, name)).m_Counts)
            << name;
    // B2 is named twice in traverses and twice in levelling lines, which a one-pass count must not
    // merge.
    EXPECT_EQ(usages.at("B2").Count(U::PlanTraverse), 2);
    EXPECT_EQ(usages.at("B2").Count(U::LevellingLine), 2);
}

TEST_F(PointReferencesTest, RenamingWithReferencesReachesEveryRecordAndOnlyThem) {
    const std::vector<CPointUse> uses = FindPointUses(m_Object, EPointCatalog::Control, "A1");
    std::vector<std::string> expected = ControlNames();
    // Everything but the survey points (the last two) follows.
    for (size_t i = 0; i + 2 < expected.size(); ++i)
        if (expected[i] == "A1") expected[i] = "A9";
    std::vector<CPointUse> renamed;

    // With references on, the catalogue point and every record naming A1 change, and the out list
    // returns exactly the uses found before the rename.
    ASSERT_TRUE(RenamePoint(m_Object, EPointCatalog::Control, "A1", "A9", true, &renamed));

    EXPECT_EQ(ControlNames(), expected);
    EXPECT_EQ(renamed, uses);
    EXPECT_EQ(m_Object.m_Points.Find("A1"), nullptr);
    EXPECT_NE(m_Object.m_Points.Find("A9"), nullptr);
    EXPECT_TRUE(FindPointUses(m_Object, EPointCatalog::Control, "A1").empty());
}

TEST_F(PointReferencesTest, RenamingTheCatalogueOnlyOrARefusedNameLeavesTheRecords) {
    const std::vector<std::string> before = ControlNames();
    // The catalogue refuses a name it holds already, and one it cannot hold.
    for (const char* refused : {"B2", "#", ""}) {
        EXPECT_FALSE(RenamePoint(m_Object, EPointCatalog::Control, "A1", refused, true)) << refused;
        EXPECT_NE(m_Object.m_Points.Find("A1"), nullptr);
    }
    // An absent source name fails, and no record changes.
    EXPECT_FALSE(RenamePoint(m_Object, EPointCatalog::Control, "Z9", "Z8", true));
    EXPECT_EQ(ControlNames(), before);

    // The out list is seeded with a stale entry to show that a rename with references off still
    // clears it.
    std::vector<CPointUse> renamed{{U::Route, 0, 7}};
    ASSERT_TRUE(RenamePoint(m_Object, EPointCatalog::Control, "A1", "A9", false, &renamed));
    EXPECT_TRUE(renamed.empty());
    EXPECT_EQ(ControlNames(), before);
    EXPECT_NE(m_Object.m_Points.Find("A9"), nullptr);

    // A design rename touches only design records: three uses, the route's third point now Д9, the
    // perpendicular stake-out point named Д2 unchanged, and every control name as before.
    ASSERT_TRUE(RenamePoint(m_Object, EPointCatalog::Design, "Д1", "Д9", true, &renamed));
    EXPECT_EQ(renamed.size(), 3u);
    EXPECT_EQ(m_Object.m_Routes[0].m_Points[2].m_strName, "Д9");
    EXPECT_EQ(m_Object.m_PerpStakeOut[0].m_Points[0].m_strName, "Д2");
    EXPECT_EQ(ControlNames(), before);
}

// FindLookAlikePoint is tried only for a name the catalogue does not hold. It swaps letters that
// look alike between Latin and Cyrillic, but not case, and returns null for "#", "" or a letter
// with no twin.
TEST(LookAlikePoints, TheNameMeantIsFoundOnlyWhenTheTypedOneIsMissing) {
    CPointCatalog catalog;
    for (const char* name : {"A2", "РП1", "Б3"}) catalog.Lookup(name, true);
    const struct {
        const char* m_szTyped;
        const char* m_szMeant;  // "" for none
    } cases[] = {
        {"А2", "A2"},    // Cyrillic А
        {"PП1", "РП1"},  // Latin P for Cyrillic Р
        {"A2", ""},      // held itself
        {"a2", ""},      // case is no look-alike
        {"Б3", ""},
        {"В3", ""},      // Б has no Latin twin
        {"#", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const CControlPoint* meant = FindLookAlikePoint(catalog, c.m_szTyped);
        EXPECT_EQ(meant ? meant->m_strName : std::string(), c.m_szMeant) << c.m_szTyped;
    }
}

}  // namespace
