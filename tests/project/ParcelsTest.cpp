/*
 * Checks the parcel computation on a 100 m square: ComputeParcel looks each corner up by name,
 * gives it the direction and length of the side to the next corner, the last closing to the first,
 * and stores in m_dChainage the given starting area plus the area enclosed so far; a corner not
 * found stops the work there. PolygonArea gives the area of the first corners, ComputeParcels runs
 * over a list, and GetRhumb turns a direction into a quadrant and angle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/Collection.h"
#include "model/records/ProjectRecords.h"
#include "project/Parcels.h"
#include "project/ProjectTestSupport.h"

using namespace project_test;

namespace {

// Corners carry only names, so their coordinates come from the catalogue; given is the area the
// first corner starts from.
CParcel MakeParcel(const std::vector<std::string>& corners, double given = 0.0) {
    CParcel parcel;
    parcel.m_strName = "Участок 1";
    parcel.m_dStart = given;
    for (const std::string& name : corners) {
        CRoutePoint point;
        point.m_strName = name;
        parcel.m_Points.push_back(point);
    }
    return parcel;
}

// The square of side 100 m.
class ParcelTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddPoint(m_Design, "A", 0, 0);
        AddPoint(m_Design, "B", 0, 100);
        AddPoint(m_Design, "C", 100, 100);
        AddPoint(m_Design, "D", 100, 0);
    }
    CPointCatalog m_Design;
};

TEST_F(ParcelTest, SquareGetsSidesAndAccumulatedAreas) {
    CParcel parcel = MakeParcel({"A", "B", "C", "D"});
    // 0 reports success.
    ASSERT_EQ(ComputeParcel(parcel, m_Design), 0);
    // Each corner gets the direction and length of the side to the next one, the last closing back
    // to A.
    const CDms sides[] = {{90, 0, 0}, {0, 0, 0}, {270, 0, 0}, {180, 0, 0}};
    // Areas accumulate by corner: one or two corners enclose nothing, A-B-C half the square, all
    // four the whole.
    const double areas[] = {0, 0, 5000, 10000};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(HasDms(parcel.m_Points[i].m_angA, sides[i]));
        EXPECT_DOUBLE_EQ(parcel.m_Points[i].m_dDist, 100.0);
        EXPECT_DOUBLE_EQ(parcel.m_Points[i].m_dChainage, areas[i]);
    }
}

TEST_F(ParcelTest, AreaDoesNotDependOnTheCornerOrder) {
    struct CCase {
        std::vector<std::string> m_Corners;
        double m_dGiven;
        double m_dArea;
    };
    // Either winding gives the same positive area, and the given area is added to it, so 250 makes
    // 10250.
    const CCase cases[] = {
        {{"A", "B", "C", "D"}, 0, 10000},
        {{"D", "C", "B", "A"}, 0, 10000},
        {{"A", "B", "C", "D"}, 250, 10250},
        {{"A", "B", "C"}, 0, 5000},  // the first polygon with an area
        {{"A", "B"}, 0, 0},
        {{"A", "B"}, 40, 40},
    };
    for (const CCase& c : cases) {
        CParcel parcel = MakeParcel(c.m_Corners, c.m_dGiven);
        ASSERT_EQ(ComputeParcel(parcel, m_Design), 0);
        EXPECT_DOUBLE_EQ(parcel.m_Points.back().m_dChainage, c.m_dArea) << c.m_Corners.size() << " corners";
    }
}

TEST_F(ParcelTest, TwoCornersPointAtEachOther) {
    CParcel parcel = MakeParcel({"A", "C"}, 40);
    ASSERT_EQ(ComputeParcel(parcel, m_Design), 0);
    // With two corners each side runs to the other one, so the directions differ by 180 degrees
    // and the lengths agree.
    EXPECT_TRUE(HasDms(parcel.m_Points[0].m_angA, {45, 0, 0}));
    EXPECT_TRUE(HasDms(parcel.m_Points[1].m_angA, {225, 0, 0}));
    EXPECT_DOUBLE_EQ(parcel.m_Points[0].m_dDist, parcel.m_Points[1].m_dDist);
    EXPECT_DOUBLE_EQ(parcel.m_Points[0].m_dChainage, 40);
    EXPECT_DOUBLE_EQ(parcel.m_Points[1].m_dChainage, 40);
}

TEST_F(ParcelTest, EmptyParcelIsRefusedAndOneCornerGetsOnlyTheGivenArea) {
    CParcel empty = MakeParcel({});
    // A parcel without corners returns -1.
    EXPECT_EQ(ComputeParcel(empty, m_Design), -1);

    CParcel single = MakeParcel({"B"}, 12);
    // A length left from before shows that a corner with no side gets 0.
    single.m_Points[0].m_dDist = 7;
    ASSERT_EQ(ComputeParcel(single, m_Design), 0);
    EXPECT_DOUBLE_EQ(single.m_Points[0].m_dChainage, 12);
    EXPECT_DOUBLE_EQ(single.m_Points[0].m_dDist, 0);  // no side: an earlier length does not stay
}

// The areas of the corners after the gap stay as they were; no corner keeps a side it does
// not have now (the one before the gap, the missing one, those after it).
TEST_F(ParcelTest, MissingCornerEndsTheComputationThere) {
    CParcel parcel = MakeParcel({"A", "B", "C", "X", "D"});
    for (CRoutePoint& corner : parcel.m_Points) {
        // Setting -1 everywhere shows which fields the computation writes.
        corner.m_dDist = -1;
        corner.m_dChainage = -1;
    }
    ASSERT_EQ(ComputeParcel(parcel, m_Design), 0);
    EXPECT_DOUBLE_EQ(parcel.m_Points[0].m_dDist, 100);
    EXPECT_DOUBLE_EQ(parcel.m_Points[1].m_dDist, 100);
    EXPECT_DOUBLE_EQ(parcel.m_Points[2].m_dChainage, 5000);
    EXPECT_DOUBLE_EQ(parcel.m_Points[2].m_dDist, 0);  // its side would end at the missing corner
    EXPECT_DOUBLE_EQ(parcel.m_Points[3].m_dChainage, -1);
    EXPECT_DOUBLE_EQ(parcel.m_Points[4].m_dChainage, -1);
    // From the corner before the gap on, length and direction are zeroed.
    for (size_t i : {2u, 3u, 4u}) {
        EXPECT_DOUBLE_EQ(parcel.m_Points[i].m_dDist, 0) << i;
        EXPECT_DOUBLE_EQ(parcel.m_Points[i].m_angA.ToRadians(), 0) << i;
    }
}

TEST_F(ParcelTest, MissingFirstOrSecondCornerStopsEarly) {
    CParcel first = MakeParcel({"X", "A", "B"}, 3);
    // The missing first corner still gets the given area 3 and the computation goes no further, so
    // A keeps its -1.
    first.m_Points[1].m_dChainage = -1;
    ASSERT_EQ(ComputeParcel(first, m_Design), 0);
    EXPECT_DOUBLE_EQ(first.m_Points[0].m_dChainage, 3);
    EXPECT_DOUBLE_EQ(first.m_Points[1].m_dChainage, -1);

    CParcel second = MakeParcel({"A", "X", "B"}, 3);
    // With the second corner missing, A's side is cleared to 0 and X itself gets the given area 3.
    second.m_Points[0].m_dDist = -1;
    ASSERT_EQ(ComputeParcel(second, m_Design), 0);
    EXPECT_DOUBLE_EQ(second.m_Points[1].m_dChainage, 3);
    EXPECT_DOUBLE_EQ(second.m_Points[0].m_dDist, 0);
}

TEST_F(ParcelTest, PolygonAreaOfFirstCorners) {
    const CParcel parcel = MakeParcel({"A", "B", "C", "D"});
    struct CCase {
        size_t m_nCount;
        double m_dArea;
    };
    // Counts past the corner count use all corners, and fewer than three corners enclose no area.
    const CCase cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 5000}, {4, 10000}, {9, 10000}};
    for (const CCase& c : cases) EXPECT_DOUBLE_EQ(PolygonArea(parcel, c.m_nCount, m_Design), c.m_dArea) << c.m_nCount;
}

TEST_F(ParcelTest, PolygonAreaWithMissingCorners) {
    // A missing later corner returns the partial sum as it stands, sign included:
    // A-B-C runs the other way round and sums to 0.5 * (0 * 100 - 100 * 100).
    const CParcel middle = MakeParcel({"A", "B", "C", "X", "D"});
    EXPECT_DOUBLE_EQ(PolygonArea(middle, 5, m_Design), -5000);
    const CParcel reversed = MakeParcel({"D", "C", "B", "X"});
    // D-C-B runs the other way round and, with X missing, sums without the closing side: 5000 +
    // 5000.
    EXPECT_DOUBLE_EQ(PolygonArea(reversed, 4, m_Design), 0.5 * (100 * 100 - 100 * 0) + 0.5 * (100 * 100 - 0 * 100));
    const CParcel missingFirst = MakeParcel({"X", "A", "B", "C"});
    // A missing first corner gives 0 at once.
    EXPECT_DOUBLE_EQ(PolygonArea(missingFirst, 4, m_Design), 0);
}

TEST_F(ParcelTest, ComputeParcelsRunsOverTheList) {
    CCollection<CParcel> parcels;
    parcels.Add(std::make_unique<CParcel>(MakeParcel({"A", "B", "C", "D"})));
    parcels.Add(std::make_unique<CParcel>(MakeParcel({"A", "B", "C"}, 1)));
    // Each parcel of the list is computed against the same catalogue.
    ComputeParcels(parcels, m_Design);
    EXPECT_DOUBLE_EQ(parcels[0].m_Points.back().m_dChainage, 10000);
    // 5000 of A-B-C plus the given 1.
    EXPECT_DOUBLE_EQ(parcels[1].m_Points.back().m_dChainage, 5001);
}

TEST_F(ParcelTest, NonFiniteCoordinatesLeaveFiniteValues) {
    // An infinite coordinate must not spread into the lengths, areas or directions.
    AddPoint(m_Design, "Inf", std::numeric_limits<double>::infinity(), 5);
    CParcel parcel = MakeParcel({"A", "B", "Inf", "C"});
    ASSERT_EQ(ComputeParcel(parcel, m_Design), 0);
    for (const CRoutePoint& corner : parcel.m_Points) {
        EXPECT_TRUE(std::isfinite(corner.m_dDist));
        EXPECT_TRUE(std::isfinite(corner.m_dChainage));
        EXPECT_TRUE(std::isfinite(corner.m_angA.ToRadians()));
    }
}

TEST(RhumbTest, DirectionsBecomeRhumbs) {
    struct CCase {
        int32_t m_nDegrees;
        uint16_t m_nMinutes;
        double m_dSeconds;
        CDms m_Rhumb;
        const char* m_szQuadrant;
    };
    // A direction becomes its angle from the north or south line with a quadrant label: 100°30'
    // gives 180° - 100°30' = 79°30', 271°15'30" gives 360° - 271°15'30" = 88°44'30"; seconds are
    // cut, not rounded (20.7 to 20), and 0 has a label of its own.
    const CCase cases[] = {
        {100, 30, 0, {79, 30, 0}, "ЮВ"},
        {350, 0, 0, {10, 0, 0}, "СЗ"},
        {200, 0, 0, {20, 0, 0}, "ЮЗ"},
        {0, 0, 0, {0, 0, 0}, " 0"},
        {45, 10, 20.7, {45, 10, 20}, "СВ"},
        {90, 0, 0, {90, 0, 0}, "СВ"},
        {180, 0, 0, {0, 0, 0}, "ЮВ"},
        {270, 0, 0, {90, 0, 0}, "ЮЗ"},
        {271, 15, 30, {88, 44, 30}, "СЗ"},
        {135, 0, 0, {45, 0, 0}, "ЮВ"},
    };
    for (const CCase& c : cases) {
        CAngleValue direction;
        // SetDms takes degrees, minutes and seconds, the seconds with a fractional part.
        direction.SetDms(c.m_nDegrees, c.m_nMinutes, c.m_dSeconds);
        const CRhumb rhumb = GetRhumb(direction);
        SCOPED_TRACE(c.m_nDegrees);
        EXPECT_EQ(rhumb.m_strQuadrant, c.m_szQuadrant);
        EXPECT_EQ(rhumb.m_nDegrees, c.m_Rhumb.m_nDegrees);
        EXPECT_EQ(rhumb.m_nMinutes, c.m_Rhumb.m_nMinutes);
        EXPECT_EQ(rhumb.m_nSeconds, c.m_Rhumb.m_nSeconds);
    }
}

}  // namespace
