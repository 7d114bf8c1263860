// The distribution of one levelling line over its sections.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "heights/HeightComputations.h"
#include "heights/HeightTestModel.h"

using namespace height_test;

namespace {

// B is placed 10 mm above A + h, so the adjusted mode has a misclosure to spread and the
// approximate mode leaves B alone.
CHeightLine& ThreeSectionLine(CSurveyObject& object) {
    AddPoint(object, "A", 100.0, kInitial);
    AddPoint(object, "P", 0.0);
    AddPoint(object, "Q", 0.0);
    AddPoint(object, "B", 101.010);
    // h = 1.000 over L = 4 (the last row's length counts in L, though no section follows it).
    return AddLine(AddTask(object), {{"A", 1250, 1.0}, {"P", -250, 2.0}, {"Q", 0, 1.0}, {"B", 0, 0.0}});
}

// The approximate mode adds the raw differences from the start: P = 100 + 1.25 = 101.25 and Q =
// 101.25 - 0.25 = 101.0. Nothing is corrected.
TEST(DistributeLine, ApproximateModeRunsTheMeasuredDifferences) {
    CSurveyObject object;
    CHeightLine& line = ThreeSectionLine(object);
    CLineDistribution result;
    // The result pointer is optional. The return value says whether the line was processed.
    ASSERT_TRUE(DistributeLine(line, object.m_Points, EDistributionMode::Approximate, &result));
    EXPECT_NEAR(H(object, "P"), 101.25, 1e-12);
    EXPECT_NEAR(H(object, "Q"), 101.0, 1e-12);
    EXPECT_EQ(H(object, "B"), 101.010);
    EXPECT_EQ(Flags(object, "P"), kHeightGiven);
    EXPECT_EQ(Flags(object, "B"), 0u);
    ASSERT_EQ(result.m_Sections.size(), 3u);
    EXPECT_EQ(result.m_Sections[2].m_dCorrection, 0.0);
}

// Trace of the corrections: 1 × 2.5, 2 × 2.5 and 1 × 2.5 mm give 1252.5, -245.0 and 2.5 mm. Then P
// = 100 + 1.2525 = 101.2525 and Q = 101.2525 - 0.245 = 101.0075, and the last section closes on B
// = 101.010.
TEST(DistributeLine, AdjustedModeSpreadsTheMisclosureByLength) {
    CSurveyObject object;
    CHeightLine& line = ThreeSectionLine(object);
    CLineDistribution result;
    ASSERT_TRUE(DistributeLine(line, object.m_Points, EDistributionMode::Adjusted, &result));
    // f = 1.010 - 1.000 = 0.010 m; v = L_i * f / L * 1000 = 2.5 mm per unit.
    EXPECT_NEAR(result.m_dMisclosure, 0.010, 1e-12);
    EXPECT_NEAR(result.m_dComputed, 1.010, 1e-12);
    EXPECT_NEAR(result.m_dLength, 4.0, 0.0);
    // The measured sum stays in millimetres (1000), while m_dComputed is the end minus the start
    // in metres (1.010).
    EXPECT_NEAR(result.m_dMeasured, 1000.0, 0.0);
    ASSERT_EQ(result.m_Sections.size(), 3u);
    const double corrections[] = {2.5, 5.0, 2.5};
    const double adjusted[] = {1252.5, -245.0, 2.5};
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(result.m_Sections[s].m_nNumber, s + 1);
        EXPECT_NEAR(result.m_Sections[s].m_dCorrection, corrections[s], 1e-9) << s;
        EXPECT_NEAR(result.m_Sections[s].m_dAdjusted, adjusted[s], 1e-9) << s;
    }
    EXPECT_NEAR(H(object, "P"), 101.2525, 1e-12);
    EXPECT_NEAR(H(object, "Q"), 101.0075, 1e-12);
    EXPECT_TRUE(result.m_Sections[0].m_bPointRow);
    EXPECT_EQ(result.m_Sections[0].m_strPoint, "P");
    EXPECT_NEAR(result.m_Sections[1].m_dPointH, 101.0075, 1e-12);
    EXPECT_FALSE(result.m_Sections[2].m_bPointRow);  // the last section has no point row
    // The end points get 0x002 unless initial.
    EXPECT_EQ(Flags(object, "A"), kInitial);
    EXPECT_EQ(Flags(object, "B"), kHeightGiven);
    EXPECT_EQ(Flags(object, "P"), kHeightGiven);
    EXPECT_NEAR(result.m_dEndH, 101.010, 0.0);
}

// A line that DistributeLine must refuse, or in one case accept, in the given mode. m_bProcessed
// is the expected return value.
struct CSkipCase {
    const char* m_pName;
    EDistributionMode m_eMode;
    std::function<CHeightLine&(CSurveyObject&)> m_Setup;
    bool m_bProcessed;
};

const CSkipCase kSkipCases[] = {
    {"switched off", EDistributionMode::Approximate,
     [](CSurveyObject& o) -> CHeightLine& {
         AddPoint(o, "A", 1.0, kInitial);
         return AddLine(AddTask(o), {{"A", 1, 1}, {"P", 1, 1}, {"B", 0, 0}}, 1.0, true);
     },
     false},
    {"one section", EDistributionMode::Approximate,
     [](CSurveyObject& o) -> CHeightLine& {
         AddPoint(o, "A", 1.0, kInitial);
         // A single row has no section between two points.
         return AddLine(AddTask(o), {{"A", 1, 1}});
     },
     false},
    {"start missing", EDistributionMode::Approximate,
     [](CSurveyObject& o) -> CHeightLine& {
         AddPoint(o, "B", 1.0, kInitial);
         return AddLine(AddTask(o), {{"A", 1, 1}, {"P", 1, 1}, {"B", 0, 0}});
     },
     false},
    {"end missing, approximate", EDistributionMode::Approximate,
     [](CSurveyObject& o) -> CHeightLine& {
         AddPoint(o, "A", 1.0, kInitial);
         // The approximate mode needs only a known start, so a missing end B still lets the line
         // through.
         return AddLine(AddTask(o), {{"A", 1, 1}, {"P", 1, 1}, {"B", 0, 0}});
     },
     true},
    {"end missing, adjusted", EDistributionMode::Adjusted,
     [](CSurveyObject& o) -> CHeightLine& {
         AddPoint(o, "A", 1.0, kInitial);
         // The adjusted mode needs both ends to compute the misclosure, so the same line is
         // refused.
         return AddLine(AddTask(o), {{"A", 1, 1}, {"P", 1, 1}, {"B", 0, 0}});
     },
     false},
    {"zero length, adjusted: the misclosure cannot be spread", EDistributionMode::Adjusted,
     [](CSurveyObject& o) -> CHeightLine& {
         AddPoint(o, "A", 1.0, kInitial);
         AddPoint(o, "B", 2.0, kInitial);
         // With every length 0 the total L is 0, and the misclosure cannot be shared out by
         // length.
         return AddLine(AddTask(o), {{"A", 1, 0}, {"P", 1, 0}, {"B", 0, 0}});
     },
     false},
};

TEST(DistributeLine, LinesThatAreNotProcessed) {
    for (const CSkipCase& c : kSkipCases) {
        SCOPED_TRACE(c.m_pName);
        CSurveyObject object;
        CHeightLine& line = c.m_Setup(object);
        // P is added after the setup with a marker height of 55. Any write by a refused line would
        // change its height or its flags.
        CControlPoint* inner = AddPoint(object, "P", 55.0);
        EXPECT_EQ(DistributeLine(line, object.m_Points, c.m_eMode), c.m_bProcessed);
        if (!c.m_bProcessed) {
            EXPECT_EQ(inner->m_dH, 55.0);
            EXPECT_EQ(inner->m_nFlags, 0u);
        }
    }
}

TEST(DistributeLine, AnInnerPointMissingFromTheCatalogueGetsNoPointRow) {
    CSurveyObject object;
    AddPoint(object, "A", 10.0, kInitial);
    AddPoint(object, "B", 10.5, kHeightGiven);
    AddPoint(object, "I", 0.0, kInitial);
    // "Gone" is not in the catalogue, so the first section has no point row. The line is still
    // distributed between A and B.
    CHeightLine& line = AddLine(AddTask(object), {{"A", 100, 1}, {"Gone", 200, 1}, {"I", 200, 1}, {"B", 0, 0}});
    CLineDistribution result;
    ASSERT_TRUE(DistributeLine(line, object.m_Points, EDistributionMode::Adjusted, &result));
    ASSERT_EQ(result.m_Sections.size(), 3u);
    EXPECT_FALSE(result.m_Sections[0].m_bPointRow);
    // An initial inner point keeps its height, and its row shows it.
    EXPECT_TRUE(result.m_Sections[1].m_bPointRow);
    EXPECT_EQ(result.m_Sections[1].m_dPointH, 0.0);
    // B was already flagged, so the end flag leaves it unchanged.
    EXPECT_EQ(Flags(object, "B"), kHeightGiven);
}

}  // namespace
