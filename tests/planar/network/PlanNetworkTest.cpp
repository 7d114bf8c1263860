/*
 * Tests CPlanNetwork against a CPointCatalog: points are copied from the catalogue only on a
 * create lookup, sides are shared by both ends, and azimuths, distances, angles and directions are
 * stored on those sides and on stations. FindPoint trims names, refuses blank and "#" names, and
 * numbers unknowns in creation order while counting known points. FindSide keys a side on the pair
 * of points, whichever end is given first, and appends it to both ends' side lists. The walks over
 * points and sides run bucket by bucket, newest first, so the expected orders depend on the name
 * hash values asserted in the last tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/NameText.h"
#include "model/PointCatalog.h"
#include "planar/NetworkTestModel.h"
#include "planar/network/PlanNetwork.h"

using namespace net_test;

namespace {

// 2π to double precision, the reduction period in the azimuth cases; the "exactly two pi kept"
// case shows that reduction happens only above it.
constexpr double kTwoPi = 6.283185307179586;

// Fills the entry that Lookup returns with create set, so a name used twice would take the later
// flags and coordinates; coordinates default to zero.
void AddCatalogPoint(CPointCatalog& catalog, const std::string& name, uint32_t flags = 0, double x = 0.0,
                     double y = 0.0, double h = 0.0) {
    CControlPoint* point = catalog.Lookup(name, true);
    point->m_nFlags = flags;
    point->m_dX = x;
    point->m_dY = y;
    point->m_dH = h;
}

// Keeps the network's own walk order, unsorted, so the order tests can compare lists directly.
std::vector<std::string> PointNames(const CPlanNetwork& network) {
    std::vector<std::string> names;
    for (const CNetPoint* point : network.Points()) names.push_back(point->m_strName);
    return names;
}

// Writes each side as "first-second" by its stored ends, so the string also shows which end the
// side was made from.
std::vector<std::string> SideNames(const CPlanNetwork& network) {
    std::vector<std::string> names;
    for (const CNetSide* side : network.Sides())
        names.push_back(side->m_pFirst->m_strName + "-" + side->m_pSecond->m_strName);
    return names;
}

// ---------------------------------------------------------------------------------------------
// Finding points.

struct CFindCase {
    const char* m_pszName;
    const char* m_pszLookup;
    const char* m_pszFound;  // nullptr: not found
};

// Lets gtest print a case by its name instead of its raw pointer fields.
void PrintTo(const CFindCase& c, std::ostream* os) { *os << c.m_pszName; }

class FindPoint : public ::testing::TestWithParam<CFindCase> {};

// Looks up with create set. A refused name must leave the network empty, and a found one must be
// copied once and be found again by its trimmed name without create.
TEST_P(FindPoint, TrimsAndRefusesNullNames) {
    const CFindCase& c = GetParam();
    CPointCatalog catalog;
    AddCatalogPoint(catalog, "A");
    AddCatalogPoint(catalog, "пп 1");
    CPlanNetwork network(catalog);
    CNetPoint* point = network.FindPoint(c.m_pszLookup, true);
    if (c.m_pszFound == nullptr) {
        EXPECT_EQ(point, nullptr);
        EXPECT_EQ(network.GetPointCount(), 0u);
        return;
    }
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->m_strName, c.m_pszFound);
    EXPECT_EQ(network.FindPoint(c.m_pszFound, false), point);
    EXPECT_EQ(network.GetPointCount(), 1u);
}

// The name generator turns m_pszName into the test name, so each case name must be unique and a
// valid identifier.
INSTANTIATE_TEST_SUITE_P(
    PlanNetwork, FindPoint,
    ::testing::Values(CFindCase{"Exact", "A", "A"}, CFindCase{"BlanksAroundAreTrimmed", " \tA  ", "A"},
                      CFindCase{"InnerBlankStays", " пп 1 ", "пп 1"}, CFindCase{"Empty", "", nullptr},
                      CFindCase{"OnlyBlanks", "  \t ", nullptr}, CFindCase{"Hash", "#", nullptr},
                      CFindCase{"HashWithBlanks", " # ", nullptr},
                      CFindCase{"MissingFromTheCatalogue", "Z", nullptr},
                      CFindCase{"CatalogueKeysAreCaseSensitive", "a", nullptr},
                      CFindCase{"CyrillicCaseToo", "ПП 1", nullptr}),
    [](const ::testing::TestParamInfo<CFindCase>& info) { return std::string(info.param.m_pszName); });

// The expected table shows that a 0x001 bit makes a point known with no unknown index, 0x004 alone
// makes it known and still gives it an index, and 0x002 gives an index only; flags and coordinates
// are copied unchanged.
TEST(PlanNetwork, PointsAreCopiesWithUnknownIndicesAndKnownCount) {
    CPointCatalog catalog;
    AddCatalogPoint(catalog, "I", 0x001 | 0x020, 10.0, 20.0, 30.0);  // initial
    AddCatalogPoint(catalog, "U", 0x002, 1.0, 2.0, 3.0);             // to be determined
    AddCatalogPoint(catalog, "C", 0x004, 5.0, 6.0, 7.0);             // computed earlier
    AddCatalogPoint(catalog, "J", 0x001 | 0x004);                    // initial and computed
    CPlanNetwork network(catalog);

    struct CExpected {
        const char* m_pszName;
        int32_t m_nUnknown;
        bool m_bKnown;
        uint32_t m_nFlags;
        double m_dX, m_dY, m_dH;
    };
    const CExpected expected[] = {
        {"U", 0, false, 0x002, 1.0, 2.0, 3.0},
        {"I", -1, true, 0x021, 10.0, 20.0, 30.0},
        {"C", 1, true, 0x004, 5.0, 6.0, 7.0},
        {"J", -1, true, 0x005, 0.0, 0.0, 0.0},
    };
    for (const CExpected& e : expected) {
        SCOPED_TRACE(e.m_pszName);
        CNetPoint* point = network.FindPoint(e.m_pszName, true);
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->m_nUnknown, e.m_nUnknown);
        EXPECT_EQ(point->IsKnown(), e.m_bKnown);
        EXPECT_EQ(point->m_nFlags, e.m_nFlags);
        EXPECT_EQ(point->m_dX, e.m_dX);
        EXPECT_EQ(point->m_dY, e.m_dY);
        EXPECT_EQ(point->m_dH, e.m_dH);
        EXPECT_TRUE(point->m_Sides.empty());
    }
    // Three known points (I, C, J) and two unknowns (U, C): C counts in both.
    EXPECT_EQ(network.m_nKnown, 3);
    EXPECT_EQ(network.m_nUnknown, 2);

    // Asking again, with or without create, gives the same point and changes no count.
    EXPECT_EQ(network.FindPoint(" U", true), network.FindPoint("U", false));
    EXPECT_EQ(network.m_nKnown, 3);
    EXPECT_EQ(network.m_nUnknown, 2);
    EXPECT_EQ(network.GetPointCount(), 4u);

    // The copy is a copy: the catalogue changing later does not reach it.
    catalog.Lookup("U")->m_dX = 99.0;
    EXPECT_EQ(network.FindPoint("U", false)->m_dX, 1.0);
}

// A catalogue name looked up without create gives null and copies nothing, so every count stays at
// zero.
TEST(PlanNetwork, FindWithoutCreateDoesNotCopy) {
    CPointCatalog catalog;
    AddCatalogPoint(catalog, "A");
    CPlanNetwork network(catalog);
    EXPECT_EQ(network.FindPoint("A", false), nullptr);
    EXPECT_EQ(network.GetPointCount(), 0u);
    EXPECT_EQ(network.m_nUnknown, 0);
}

// ---------------------------------------------------------------------------------------------
// Sides.

class PlanNetworkSides : public ::testing::Test {
protected:
    // "1", "23", "12" and "3" are there for the concatenation test; all points have zero flags and
    // coordinates.
    PlanNetworkSides() {
        for (const char* name : {"A", "B", "C", "1", "23", "12", "3"}) AddCatalogPoint(m_Catalog, name);
    }
    // The first call copies the point from the catalogue; later calls return the same pointer.
    CNetPoint* P(const char* name) { return m_Network.FindPoint(name, true); }

    CPointCatalog m_Catalog;
    // Declared after m_Catalog, so the catalogue is built before the network that takes it.
    CPlanNetwork m_Network{m_Catalog};
};

// A new side keeps the ends in the order they were passed, starts with zero flags and values, and
// is appended to each end's m_Sides in creation order.
TEST_F(PlanNetworkSides, SideIsFoundFromEitherEndAndJoinsBothSideLists) {
    CNetPoint* a = P("A");
    CNetPoint* b = P("B");
    CNetPoint* c = P("C");
    EXPECT_EQ(m_Network.FindSide(a, b, false), nullptr);
    CNetSide* ab = m_Network.FindSide(a, b, true);
    ASSERT_NE(ab, nullptr);
    EXPECT_EQ(ab->m_pFirst, a);
    EXPECT_EQ(ab->m_pSecond, b);
    EXPECT_EQ(ab->m_nFlags, 0u);
    EXPECT_EQ(ab->m_dAzimuth, 0.0);
    EXPECT_EQ(ab->m_dDistance, 0.0);
    EXPECT_EQ(m_Network.FindSide(b, a, false), ab);
    EXPECT_EQ(m_Network.FindSide(b, a, true), ab);
    CNetSide* cb = m_Network.FindSide(c, b, true);
    EXPECT_EQ(cb->Other(b), c);
    EXPECT_EQ(cb->Other(c), b);

    EXPECT_EQ(a->m_Sides, std::vector<CNetSide*>({ab}));
    EXPECT_EQ(b->m_Sides, std::vector<CNetSide*>({ab, cb}));
    EXPECT_EQ(c->m_Sides, std::vector<CNetSide*>({cb}));
    EXPECT_EQ(m_Network.Sides().size(), 2u);
}

// A pair of one point is refused: FindSide gives null, and AddDistance and AddDirectionAngle leave
// no side behind.
TEST_F(PlanNetworkSides, NoSideFromAPointToItself) {
    CNetPoint* a = P("A");
    EXPECT_EQ(m_Network.FindSide(a, a, true), nullptr);
    m_Network.AddDistance(a, a, 5.0, 0.01);
    m_Network.AddDirectionAngle(a, a, 1.0, 10.0);
    EXPECT_TRUE(a->m_Sides.empty());
    EXPECT_TRUE(m_Network.Sides().empty());
}

// "1"+"23" and "12"+"3" both read "123" when joined, yet they must stay two sides, so the side key
// keeps the two names apart.
TEST_F(PlanNetworkSides, NamesThatConcatenateAlikeMakeTwoSides) {
    CNetSide* first = m_Network.FindSide(P("1"), P("23"), true);
    CNetSide* second = m_Network.FindSide(P("12"), P("3"), true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(m_Network.FindSide(P("23"), P("1"), false), first);
    EXPECT_EQ(m_Network.FindSide(P("3"), P("12"), false), second);
    EXPECT_EQ(m_Network.FindSide(P("1"), P("3"), false), nullptr);
    EXPECT_EQ(m_Network.Sides().size(), 2u);
}

// m_bFromSecond picks the end that gives the azimuth; m_dStored is the expected m_dAzimuth, which
// is always held as seen from m_pFirst.
struct CStorageCase {
    const char* m_pszName;
    bool m_bFromSecond;
    double m_dGiven;
    double m_dStored;
};

void PrintTo(const CStorageCase& c, std::ostream* os) { *os << c.m_pszName; }

class AzimuthStorage : public ::testing::TestWithParam<CStorageCase> {};

// SetAzimuthFrom sets kAzimuthKnown alone; AddDirectionAngle with the same value leaves the stored
// azimuth, records the error and adds kAzimuthMeasured.
TEST_P(AzimuthStorage, StoredFromTheFirstPoint) {
    const CStorageCase& c = GetParam();
    CPointCatalog catalog;
    AddCatalogPoint(catalog, "A");
    AddCatalogPoint(catalog, "B");
    CPlanNetwork network(catalog);
    CNetPoint* a = network.FindPoint("A", true);
    CNetPoint* b = network.FindPoint("B", true);
    CNetSide* side = network.FindSide(a, b, true);
    CNetPoint* from = c.m_bFromSecond ? b : a;

    side->SetAzimuthFrom(from, c.m_dGiven);
    EXPECT_DOUBLE_EQ(side->m_dAzimuth, c.m_dStored);
    EXPECT_EQ(side->m_nFlags, CNetSide::kAzimuthKnown);
    // Seen from the ends: stored from the first, stored + pi from the second, not reduced.
    EXPECT_DOUBLE_EQ(side->AzimuthFrom(a), c.m_dStored);
    // The test expects no reduction here: for the given 4.0 the stored value is about 0.858, so
    // seen from B it is about 3.999, and 7.0 from A reads as about 3.858 from B.
    EXPECT_DOUBLE_EQ(side->AzimuthFrom(b), c.m_dStored + kPi);

    network.AddDirectionAngle(from, from == a ? b : a, c.m_dGiven, 12.5);
    EXPECT_DOUBLE_EQ(side->m_dAzimuth, c.m_dStored);
    EXPECT_EQ(side->m_dAzimuthError, 12.5);
    EXPECT_EQ(side->m_nFlags, CNetSide::kAzimuthKnown | CNetSide::kAzimuthMeasured);
}

// Worked case: 4.0 given from B becomes 4.0 + π ≈ 7.142, which is above 2π and so is reduced to ≈
// 0.858; 0.0 from B is stored as π.
INSTANTIATE_TEST_SUITE_P(
    PlanNetwork, AzimuthStorage,
    ::testing::Values(CStorageCase{"FromFirstAsGiven", false, 1.0, 1.0},
                      CStorageCase{"FromFirstAboveTwoPiReduced", false, 7.0, 7.0 - kTwoPi},
                      CStorageCase{"FromFirstExactlyTwoPiKept", false, kTwoPi, kTwoPi},
                      CStorageCase{"FromSecondPlusPi", true, 1.0, 1.0 + kPi},
                      CStorageCase{"FromSecondPlusPiReduced", true, 4.0, 4.0 + kPi - kTwoPi},
                      CStorageCase{"FromSecondZero", true, 0.0, kPi}),
    [](const ::testing::TestParamInfo<CStorageCase>& info) { return std::string(info.param.m_pszName); });

// The reversed second call overwrites the value and the error but keeps a as the first end, and no
// second side is made.
TEST_F(PlanNetworkSides, SecondDistanceReplacesTheFirst) {
    CNetPoint* a = P("A");
    CNetPoint* b = P("B");
    m_Network.AddDistance(a, b, 100.0, 0.01);
    m_Network.AddDistance(b, a, 100.2, 0.02);
    CNetSide* side = m_Network.FindSide(a, b, false);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->m_dDistance, 100.2);
    EXPECT_EQ(side->m_dDistanceError, 0.02);
    EXPECT_EQ(side->m_nFlags, CNetSide::kDistanceKnown | CNetSide::kDistanceMeasured);
    EXPECT_EQ(side->m_pFirst, a);
    EXPECT_EQ(m_Network.Sides().size(), 1u);
}

// An angle adds a new station at its vertex even when a station already stands there. The back
// direction has value 0, the fore direction has the angle, and the back side is made from the
// vertex, so b is its first end.
TEST_F(PlanNetworkSides, AngleIsAStationWithTwoDirections) {
    CNetPoint* a = P("A");
    CNetPoint* b = P("B");
    CNetPoint* c = P("C");
    CNetStation* first = m_Network.AddStation(b, 4.0);
    m_Network.AddAngle(a, b, c, 1.25, 7.0);
    ASSERT_EQ(m_Network.Stations().size(), 2u);
    EXPECT_EQ(m_Network.Stations()[0].get(), first);
    EXPECT_TRUE(first->m_Directions.empty());

    const CNetStation& angle = *m_Network.Stations()[1];
    EXPECT_EQ(angle.m_pPoint, b);  // a second station at the same point is a new station
    EXPECT_EQ(angle.m_dError, 7.0);
    ASSERT_EQ(angle.m_Directions.size(), 2u);
    EXPECT_EQ(angle.Target(angle.m_Directions[0]), a);
    EXPECT_EQ(angle.m_Directions[0].m_dValue, 0.0);
    EXPECT_EQ(angle.Target(angle.m_Directions[1]), c);
    EXPECT_EQ(angle.m_Directions[1].m_dValue, 1.25);
    EXPECT_EQ(angle.m_Directions[0].m_pSide, m_Network.FindSide(a, b, false));
    EXPECT_EQ(angle.m_Directions[0].m_pSide->m_pFirst, b);  // made from the station
    EXPECT_EQ(angle.m_Directions[0].m_pSide->m_nFlags, 0u);
}

// Both directions reuse the side AddDistance made from b, so b stays its first end and a lists
// that side once.
TEST_F(PlanNetworkSides, DirectionsShareTheSideOfTheirPair) {
    CNetPoint* a = P("A");
    CNetPoint* b = P("B");
    m_Network.AddDistance(b, a, 10.0, 0.01);
    CNetStation* station = m_Network.AddStation(a, 5.0);
    m_Network.AddDirection(station, b, 0.5);
    m_Network.AddDirection(station, b, 0.6);
    ASSERT_EQ(station->m_Directions.size(), 2u);
    EXPECT_EQ(station->m_Directions[0].m_pSide, station->m_Directions[1].m_pSide);
    EXPECT_EQ(station->m_Directions[0].m_pSide->m_pFirst, b);
    EXPECT_EQ(m_Network.Sides().size(), 1u);
    EXPECT_EQ(a->m_Sides.size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Walk order: buckets 0..16, newest first within a bucket.
//
// Name hashes (h = 33 h + c over Windows-1251 bytes as signed values, mod 2^32):
//   "A" = 65, bucket 65 mod 17 = 14      "D" = 68, bucket 0      "E" = 69, bucket 1
//   "R" = 82, bucket 82 mod 17 = 14      "П" = 0xCF = -49 -> 2^32 - 49; as 2^8 = 256 = 15*17 + 1,
//   2^32 mod 17 = 1 and the bucket is (1 - 49) mod 17 = 3.
// Points enter as A, D, R, E, П: bucket 0 D; 1 E; 3 П; 14 R (newer), A.
// Side buckets are (hash first + hash second) mod 17:
//   A-D 133 -> 14   A-R 147 -> 11   D-E 137 -> 1   A-E 134 -> 15   R-D 150 -> 14
//   П-A (2^32 - 49 + 65) mod 2^32 = 16 -> 16
// Sides made in that order walk as D-E, A-R, R-D (newer), A-D, A-E, П-A.

TEST(PlanNetwork, WalksGoThroughBucketsNewestFirst) {
    // These asserts pin the hash values the expected orders rest on, so a change in the hash fails
    // here before it fails in the walk comparisons.
    ASSERT_EQ(NameHash("A"), 65u);
    ASSERT_EQ(NameHash("П"), 4294967247u);
    ASSERT_EQ(NameBucket("П"), 3u);
    ASSERT_EQ(SideBucket("П", "A"), 16u);
    ASSERT_EQ(SideBucket("R", "D"), 14u);

    CPointCatalog catalog;
    for (const char* name : {"A", "D", "R", "E", "П"}) AddCatalogPoint(catalog, name);
    CPlanNetwork network(catalog);
    const char* pairs[][2] = {{"A", "D"}, {"A", "R"}, {"D", "E"}, {"A", "E"}, {"R", "D"}, {"П", "A"}};
    for (const auto& pair : pairs)
        network.AddDistance(network.FindPoint(pair[0], true), network.FindPoint(pair[1], true), 1.0, 0.01);

    EXPECT_EQ(PointNames(network), std::vector<std::string>({"D", "E", "П", "R", "A"}));
    EXPECT_EQ(SideNames(network), std::vector<std::string>({"D-E", "A-R", "R-D", "A-D", "A-E", "П-A"}));
}

// Walks reflect each insertion at once: R shares bucket 14 with A and is newer, so it walks first,
// and A-R (bucket 11) walks before D-A (bucket 14).
TEST(PlanNetwork, WalksFollowInsertions) {
    CPointCatalog catalog;
    for (const char* name : {"A", "R", "D"}) AddCatalogPoint(catalog, name);
    CPlanNetwork network(catalog);
    CNetPoint* a = network.FindPoint("A", true);
    EXPECT_EQ(PointNames(network), std::vector<std::string>({"A"}));
    EXPECT_TRUE(network.Sides().empty());

    CNetPoint* r = network.FindPoint("R", true);
    network.FindSide(a, r, true);
    EXPECT_EQ(PointNames(network), std::vector<std::string>({"R", "A"}));
    EXPECT_EQ(SideNames(network), std::vector<std::string>({"A-R"}));

    // D lands in bucket 0 and so leads the point walk; the side is named D-A because D was passed
    // first.
    network.AddDistance(network.FindPoint("D", true), a, 1.0, 0.01);  // D-A: bucket 14
    EXPECT_EQ(PointNames(network), std::vector<std::string>({"D", "R", "A"}));
    EXPECT_EQ(SideNames(network), std::vector<std::string>({"A-R", "D-A"}));
}

}  // namespace
