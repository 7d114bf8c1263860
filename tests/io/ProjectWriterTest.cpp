/*
 * Pins down the exact text the project writer produces and checks that the reader takes it back
 * unchanged. WriteProjectText gives Windows-1251 bytes. WrittenLines and LineStartingWith view
 * them as UTF-8 lines through WrittenUtf8, so expected rows can be plain source strings.
 * WriteAndRead sends an object through writer and reader with a fresh CMemoryProfile. The cases
 * cover the header and record order, quoting of codes and names, precision of numbers and flags,
 * reading and point formats, distance reduction, catalogue order and switch states.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "io/IoTestUtil.h"
#include "io/ProjectDump.h"

namespace {

// The lines of a written file (UTF-8, without line ends).
std::vector<std::string> WrittenLines(const CSurveyObject& object) {
    std::istringstream in(WrittenUtf8(object));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The first written line that starts with the given text, or "".
std::string LineStartingWith(const CSurveyObject& object, const std::string& start) {
    // Only the first match counts, so each caller picks a prefix that begins no earlier line.
    for (const std::string& line : WrittenLines(object))
        if (line.starts_with(start)) return line;
    return "";
}

// Returns null when the reader rejects the written text, which every caller asserts against.
std::unique_ptr<CSurveyObject> WriteAndRead(const CSurveyObject& object) {
    CMemoryProfile profile;
    return ReadProjectText(WriteProjectText(object), profile).m_pObject;
}

TEST(ProjectFileWriting, HasTheHeaderTheNameAndTheEndTagWithCrLf) {
    CSurveyObject object("Объект №1");
    const std::string bytes = WriteProjectText(object);
    // The first line is the fixed header and the second is the object's name converted to
    // Windows-1251.
    EXPECT_TRUE(bytes.starts_with("TVB V5.0\r\n" + Utf8ToCp1251("Объект №1") + "\r\n"));
    EXPECT_TRUE(bytes.ends_with("\r\n<LG\r\n"));
    // Checked byte by byte, because a single bare LF anywhere would still pass the starts_with and
    // ends_with checks above.
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
        }
    }
    // Windows-1251, not UTF-8: "О" is the single byte 0xCE.
    EXPECT_EQ(static_cast<unsigned char>(bytes[10]), 0xCE);
}

TEST(ProjectFileWriting, WritesTheRecordsInTheirOrder) {
    CSurveyObject object("Порядок");
    // One entry in every collection makes each record kind appear, so its tag shows up in the
    // sequence.
    object.m_Points.Lookup("A", true);
    object.m_PlanTasks.Add(std::make_unique<CPlanTask>())->m_Stations.Add(std::make_unique<CStation>());
    object.m_PlanTasks[0].m_Traverses.Add(std::make_unique<CTraverse>());
    object.m_HeightTasks.Add(std::make_unique<CHeightTask>())->m_Lines.Add(std::make_unique<CHeightLine>());
    object.m_PolarSurvey.Add(std::make_unique<CPolarStation>());
    object.m_PerpSurvey.Add(std::make_unique<CPerpTask>());
    object.m_DesignPoints.Lookup("T", true);
    object.m_Routes.Add(std::make_unique<CRoute>());
    object.m_StakeOut.Add(std::make_unique<CStakeOutTask>());
    object.m_PerpStakeOut.Add(std::make_unique<CPerpStakeOutTask>());
    object.m_Areas.Add(std::make_unique<CParcel>());
    std::string tags;
    for (const std::string& line : WrittenLines(object))
        if (line.starts_with("<")) tags += line.substr(0, 3) + " ";
    EXPECT_EQ(tags, "<OO <GO <PO <CP <GG <GS <GT <HG <HT <TS <TR <TM <PP <PL <PN <PM <PS <LG ");
}

// ---- text values

struct CTextCase {
    const char* m_pszName;
    std::string m_strValue;    // a point code as held by the object
    const char* m_pszWritten;  // its field in the written row
    // The code the reader returns. It differs from m_strValue wherever writing cannot keep a
    // character.
    std::string m_strReadBack;
};

// Makes gtest print the case name instead of the struct's raw bytes in failure messages.
void PrintTo(const CTextCase& c, std::ostream* os) { *os << c.m_pszName; }

class TextValues : public ::testing::TestWithParam<CTextCase> {};

TEST_P(TextValues, AreWrittenSoTheyReadBack) {
    const CTextCase& c = GetParam();
    CSurveyObject object;
    object.m_Points.Lookup("P", true)->m_strCode = c.m_strValue;
    // A point with no other data is written as "P 0 0 0 <code> 1100000 0 0 0", so only the code
    // field varies between cases.
    EXPECT_EQ(LineStartingWith(object, "P "), std::string("P 0 0 0 ") + c.m_pszWritten + " 1100000 0 0 0");
    std::unique_ptr<CSurveyObject> back = WriteAndRead(object);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->m_Points.Find("P"), nullptr);
    EXPECT_EQ(back->m_Points.Find("P")->m_strCode, c.m_strReadBack);
}

// Empty is written as "#", so a real "#" must be quoted, and spaces also force quotes. Apostrophes
// and double quotes are both written as backquotes and read back as apostrophes, so a double quote
// is not kept. Each line-break character becomes a space, so "\r\n" gives two spaces. "€" exists
// in Windows-1251 and survives; "✓" does not and turns into "?".
INSTANTIATE_TEST_SUITE_P(
    Io, TextValues,
    ::testing::Values(
        CTextCase{"Plain", "0101", "0101", "0101"},
        CTextCase{"EmptyIsHash", "", "#", ""},
        CTextCase{"HashIsQuoted", "#", "\"#\"", "#"},
        CTextCase{"SpaceIsQuoted", "a b", "\"a b\"", "a b"},
        CTextCase{"LeadingAndTrailingSpaces", "  a ", "\"  a \"", "  a "},
        CTextCase{"OnlySpaces", "  ", "\"  \"", "  "},
        CTextCase{"ApostropheAsBackquote", "it's", "it`s", "it's"},
        CTextCase{"ApostropheWithSpace", "d'Arc x", "\"d`Arc x\"", "d'Arc x"},
        CTextCase{"TagLikeIsQuoted", "<LG", "\"<LG\"", "<LG"},
        CTextCase{"LineBreaksBecomeSpaces", "a\r\nb", "\"a  b\"", "a  b"},
        CTextCase{"NulBecomesASpace", std::string("x\0y", 3), "\"x y\"", "x y"},
        CTextCase{"DoubleQuoteBecomesAnApostrophe", "q\"x", "q`x", "q'x"},
        CTextCase{"Cyrillic", "Код ё", "\"Код ё\"", "Код ё"},
        CTextCase{"NotInTheCodePage", "x€y✓", "x€y?", "x€y?"}));

struct CNameCase {
    const char* m_pszName;
    // The same name is used in both catalogues, the control points and the design points.
    std::string m_strPoint;
};

void PrintTo(const CNameCase& c, std::ostream* os) { *os << c.m_pszName; }

class PointNames : public ::testing::TestWithParam<CNameCase> {};

// A name leads its row, where a bare tag would end the section or the file.
TEST_P(PointNames, SurviveAsTheFirstField) {
    const CNameCase& c = GetParam();
    CSurveyObject object;
    object.m_Points.Lookup(c.m_strPoint, true)->m_dX = 12.5;
    // A point after the odd name shows that the odd row did not end the section and swallow the
    // rows behind it.
    object.m_Points.Lookup("After", true)->m_dX = 1.0;
    // The same name in the design catalogue checks the second point list as well.
    object.m_DesignPoints.Lookup(c.m_strPoint, true)->m_dY = 7.5;
    std::unique_ptr<CSurveyObject> back = WriteAndRead(object);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->m_Points.Find(c.m_strPoint), nullptr);
    EXPECT_EQ(back->m_Points.Find(c.m_strPoint)->m_dX, 12.5);
    EXPECT_NE(back->m_Points.Find("After"), nullptr);
    ASSERT_NE(back->m_DesignPoints.Find(c.m_strPoint), nullptr);
    EXPECT_EQ(back->m_DesignPoints.Find(c.m_strPoint)->m_dY, 7.5);
}

INSTANTIATE_TEST_SUITE_P(Io, PointNames,
                         ::testing::Values(CNameCase{"EndTag", "<LG"}, CNameCase{"LowerCaseTag", "<cp"},
                                           CNameCase{"StationTag", "<GS"}, CNameCase{"UnlistedTag", "<XY"},
                                           CNameCase{"WithSpaces", "Пункт 12"},
                                           CNameCase{"Apostrophe", "Пп'1"}, CNameCase{"Hashes", "##"}));

// ---- values kept through the small extensions of the records

TEST(ProjectFileWriting, KeepsTheComputedMarkTheDescriptionAndAllSettings) {
    CSurveyObject object;
    object.m_strDescription = "Описание: 'съемка' 2024";
    object.m_Points.Lookup("C", true)->m_nFlags = point_flags::kComputed;
    object.m_Points.Lookup("D", true)->m_nFlags = point_flags::kComputed | point_flags::kHeightGiven;
    CObjectSettings& s = object.m_Settings;
    s.m_nAngleFormat = 1;
    s.m_nAngleDecimals = 2;
    s.m_nLinearDecimals = 0;
    s.m_nCoordDecimals = 4;
    s.m_nAreaDirections = 1;
    s.m_nAreaUnits = 1;
    s.m_dSmallAngle = 1.25;
    s.m_dLaplaceT = 3.0;
    s.m_dDirectionSigma = 2.5;
    s.m_dDistanceSigma = 0.015;
    s.m_dAzimuthSigma = 4.5;
    s.m_dParam1 = 11.0;
    s.m_dParam2 = 0.07;
    s.m_dParam3 = 9.5;
    s.m_dSignificance = 1.0;
    s.m_dTestPower = 90.0;
    s.m_dEllipseConfidence = 99.5;
    object.m_Errors = CStandardErrors{};
    object.m_Errors.m_bAzimuthsEnabled = true;
    object.m_Errors.m_dDirectionError = 7.5;
    object.m_Errors.m_dAngleError = 12.0;
    object.m_Errors.m_dDistanceError = 0.02;
    object.m_Errors.m_dAzimuthError = 25.0;

    // The apostrophes of the description are written as backquotes, as in codes, and the value is
    // quoted because of its spaces.
    EXPECT_EQ(LineStartingWith(object, "<OO"), "<OO 1 \"Описание: `съемка` 2024\"");
    EXPECT_EQ(LineStartingWith(object, "<GO"), "<GO 7.5 12 0.02 25 0204 1.25 3 2.5 0.015 4.5 11 0.07 9.5 1 90 99.5");
    EXPECT_EQ(LineStartingWith(object, "<PO"), "<PO 000011");
    // A computed point differs from a plain one (1100000) only in the last digit of this field.
    // The "#" before it is the empty code.
    EXPECT_EQ(LineStartingWith(object, "C "), "C 0 0 0 # 1100001 0 0 0");
    std::unique_ptr<CSurveyObject> back = WriteAndRead(object);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_strDescription, object.m_strDescription);
    EXPECT_EQ(back->m_Points.Find("C")->m_nFlags, point_flags::kComputed);
    EXPECT_EQ(back->m_Points.Find("D")->m_nFlags, point_flags::kComputed | point_flags::kHeightGiven);
    // Whole-struct comparisons, so any setting or error value the writer drops shows up here.
    EXPECT_EQ(back->m_Settings, object.m_Settings);
    EXPECT_EQ(back->m_Errors, object.m_Errors);
}

TEST(ProjectFileWriting, PointFlagsTheFileCarries) {
    CSurveyObject object;
    // Only these seven bits are carried; 0x008 and 0x010 are dropped. Example: bits 0x1FF read
    // back as 0x1E7, and 0x018 reads back as 0.
    const uint32_t carried = 0x001 | 0x002 | 0x004 | 0x020 | 0x040 | 0x080 | 0x100;
    // All 512 combinations of the nine low bits, one point each.
    for (uint32_t bits = 0; bits < 0x200; ++bits)
        object.m_Points.Lookup("P" + std::to_string(bits), true)->m_nFlags = bits;
    std::unique_ptr<CSurveyObject> back = WriteAndRead(object);
    ASSERT_NE(back, nullptr);
    for (uint32_t bits = 0; bits < 0x200; ++bits)
        EXPECT_EQ(back->m_Points.Find("P" + std::to_string(bits))->m_nFlags, bits & carried) << bits;
}

TEST(ProjectFileWriting, NumbersReadBackBitIdentical) {
    // Includes sums that need all 17 significant digits, a negative zero and the smallest
    // subnormal value.
    const double values[] = {0.1,
                             0.1 + 0.2,
                             -0.0,
                             1e-300,
                             std::numeric_limits<double>::denorm_min(),
                             1e8,  // the largest coordinate a project holds
                             -99999999.123456789,
                             6378137.000000001,
                             1.0 / 3.0};
    CSurveyObject object;
    for (size_t i = 0; i < std::size(values); ++i) {
        CControlPoint* point = object.m_Points.Lookup("P" + std::to_string(i), true);
        point->m_dX = values[i];
        point->m_dY = -values[i];
        point->m_dMxy = values[i] * 1e-5;
    }
    std::unique_ptr<CSurveyObject> back = WriteAndRead(object);
    ASSERT_NE(back, nullptr);
    for (size_t i = 0; i < std::size(values); ++i) {
        const CControlPoint* point = back->m_Points.Find("P" + std::to_string(i));
        ASSERT_NE(point, nullptr);
        // Bit patterns are compared, not values, so -0.0 against 0.0 and any rounding in the last
        // bit count as differences.
        EXPECT_EQ(std::bit_cast<uint64_t>(point->m_dX), std::bit_cast<uint64_t>(values[i])) << i;
        EXPECT_EQ(std::bit_cast<uint64_t>(point->m_dY), std::bit_cast<uint64_t>(-values[i])) << i;
        EXPECT_EQ(std::bit_cast<uint64_t>(point->m_dMxy), std::bit_cast<uint64_t>(values[i] * 1e-5)) << i;
    }
}

TEST(ProjectFileWriting, NonFiniteNumbersAreNeverWritten) {
    CSurveyObject object;
    CControlPoint* point = object.m_Points.Lookup("P", true);
    point->m_dX = std::numeric_limits<double>::quiet_NaN();
    point->m_dY = std::numeric_limits<double>::infinity();
    point->m_dH = 5.0;
    // X and Y become "#", the no-value mark. H keeps its 5, and the fourth "#" is the empty code.
    EXPECT_EQ(LineStartingWith(object, "P "), "P # # 5 # 1100000 0 0 0");
    std::unique_ptr<CSurveyObject> back = WriteAndRead(object);
    ASSERT_NE(back, nullptr);
    // A "#" number reads back as 0, so the non-finite values are not restored.
    EXPECT_EQ(back->m_Points.Find("P")->m_dX, 0.0);
    EXPECT_EQ(back->m_Points.Find("P")->m_dY, 0.0);
}

// A reading entered by coordinates, by direction angle and distance, or by height difference
// must come back in its own format: written as a complete row it would read back as
// "V D R B K" and lose the point (its R and D were never measured). Formats with R, D or B
// are complete rows and read back as "V D R B K".
TEST(ProjectFileWriting, ReadingsKeepTheFormatsTheFileCanExpress) {
    struct CCase {
        uint32_t m_nFormat;
        const char* m_szLine;
        uint32_t m_nReadBack;
    };
    // Every field is filled in each case, so the row shows which fields each format writes. The
    // fields run name, R, D, V, B, code, DH, L, A, S, two empty fields, then X, Y, H. Format 10
    // keeps V, the code, L, X and Y; 11 adds H; 9 adds A and S; 5 adds DH; 12 writes everything.
    // Formats 0 and 8 write the full row and read back as 12.
    const CCase cases[] = {
        {10, "101 # # 1.5 # 0101 # 25.5 # # # # 1000.5 2000.25 #", 10},
        {11, "101 # # 1.5 # 0101 # 25.5 # # # # 1000.5 2000.25 151.75", 11},
        {9, "101 # # 1.5 # 0101 # 25.5 45,30,0 32.5 # # 1000.5 2000.25 151.75", 9},
        {5, "101 # # 1.5 # 0101 -0.84 25.5 45,30,0 32.5 # # 1000.5 2000.25 151.75", 5},
        {12, "101 10,20,30.5 25.5 1.5 0,30,0 0101 -0.84 25.5 45,30,0 32.5 # # 1000.5 2000.25 151.75", 12},
        {0, "101 10,20,30.5 25.5 1.5 0,30,0 0101 -0.84 25.5 45,30,0 32.5 # # 1000.5 2000.25 151.75", 12},
        {8, "101 10,20,30.5 25.5 1.5 0,30,0 0101 -0.84 25.5 45,30,0 32.5 # # 1000.5 2000.25 151.75", 12},
    };
    for (const CCase& c : cases) {
        CSurveyObject object;
        CPolarStation* station = object.m_PolarSurvey.Add(std::make_unique<CPolarStation>());
        station->m_strName = "Ст";
        CPolarReading reading;
        reading.m_strName = "101";
        reading.m_nFormat = c.m_nFormat;
        reading.m_strCode = "0101";
        reading.m_angR.SetDms(10, 20, 30.5);
        reading.m_dD = reading.m_dL = 25.5;
        reading.m_dV = 1.5;
        reading.m_angB.SetDms(0, 30, 0);
        reading.m_dDH = -0.84;
        reading.m_angA.SetDms(45, 30, 0);
        reading.m_dS = 32.5;
        reading.m_dX = 1000.5;
        reading.m_dY = 2000.25;
        reading.m_dH = 151.75;
        station->m_Readings.push_back(reading);
        EXPECT_EQ(LineStartingWith(object, "101 "), c.m_szLine) << "format " << c.m_nFormat;
        std::unique_ptr<CSurveyObject> back = WriteAndRead(object);
        ASSERT_NE(back, nullptr);
        const CPolarReading& read = back->m_PolarSurvey[0].m_Readings[0];
        EXPECT_EQ(read.m_nFormat, c.m_nReadBack) << "format " << c.m_nFormat;
        // The station's own format reads back as 12 in every case, whatever its reading holds.
        EXPECT_EQ(back->m_PolarSurvey[0].m_nFormat, 12);
    }
}

// A circle reading or direction angle that does not exist (a reading with L = 0, or on top of
// its station) is written "#" like a non-finite number, not as a believable "0,0,0".
TEST(ProjectFileWriting, AnglesThatDoNotExistAreWrittenAsNoValue) {
    CSurveyObject object;
    CPolarStation* station = object.m_PolarSurvey.Add(std::make_unique<CPolarStation>());
    station->m_strName = "Ст";
    CPolarReading reading;
    reading.m_strName = "101";
    reading.m_nFormat = 1;
    reading.m_strCode = "0101";
    reading.m_angR.SetDms(10, 20, 30.5);
    reading.m_dD = std::numeric_limits<double>::quiet_NaN();
    reading.m_dL = 0.0;
    reading.m_dV = 1.5;
    reading.m_angB.SetUndefined();
    reading.m_dDH = 2.0;
    reading.m_angA.SetUndefined();
    reading.m_dS = reading.m_dX = reading.m_dY = std::numeric_limits<double>::quiet_NaN();
    reading.m_dH = 151.75;
    station->m_Readings.push_back(reading);
    // L = 0 is written as 0, while the NaN D, the undefined angles and the NaN S, X and Y become
    // "#". DH 2 is kept.
    EXPECT_EQ(LineStartingWith(object, "101 "), "101 10,20,30.5 # 1.5 # 0101 2 0 # # # # # # 151.75");
    std::unique_ptr<CSurveyObject> back = WriteAndRead(object);
    ASSERT_NE(back, nullptr);
    const CPolarReading& read = back->m_PolarSurvey[0].m_Readings[0];
    EXPECT_EQ(read.m_angR, reading.m_angR);
    // A "#" angle reads back as a default-constructed CAngleValue.
    EXPECT_EQ(read.m_angB, CAngleValue());
}

TEST(ProjectFileWriting, PerpendicularPointsKeepTheirFormat) {
    CSurveyObject object;
    CPerpTask* task = object.m_PerpSurvey.Add(std::make_unique<CPerpTask>());
    task->m_strStart = "A";
    task->m_strEnd = "B";
    CPerpPoint byOffsets;
    byOffsets.m_strName = "1";
    byOffsets.m_nFormat = 1;
    byOffsets.m_dSb = 10.0;
    byOffsets.m_dSp = -2.5;
    CPerpPoint byCoordinates;
    byCoordinates.m_strName = "2";
    byCoordinates.m_nFormat = 2;
    byCoordinates.m_dSb = 3.0;  // computed; the coordinates are what was entered
    byCoordinates.m_dX = 100.0;
    byCoordinates.m_dY = 200.0;
    task->m_Points = {byOffsets, byCoordinates};
    // Entered by offsets: Sb and Sp are written, and X and Y are written with their zero values.
    EXPECT_EQ(LineStartingWith(object, "1 "), "1 10 -2.5 0 0");
    // Entered by coordinates: the computed Sb is replaced by "#", so only the entered values are
    // stored.
    EXPECT_EQ(LineStartingWith(object, "2 "), "2 # # 100 200");
    std::unique_ptr<CSurveyObject> back = WriteAndRead(object);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_PerpSurvey[0].m_Points[0].m_nFormat, 1);
    EXPECT_EQ(back->m_PerpSurvey[0].m_Points[0].m_dSp, -2.5);
    EXPECT_EQ(back->m_PerpSurvey[0].m_Points[1].m_nFormat, 2);
    EXPECT_EQ(back->m_PerpSurvey[0].m_Points[1].m_dX, 100.0);
}

// A station S in a new task of the object.
CStation& AddStationS(CSurveyObject& object) {
    // Each call adds a new plan task holding one station named S.
    CStation* station =
        object.m_PlanTasks.Add(std::make_unique<CPlanTask>())->m_Stations.Add(std::make_unique<CStation>());
    station->m_strName = "S";
    return *station;
}

// An observation of a distance reduced by a vertical angle.
CObservation ReducedByVerticalAngle(const std::string& target, double slope, CVerticalAngle angle) {
    CObservation observation;
    observation.m_strTarget = target;
    observation.m_bHasDistance = true;
    observation.m_Distance.m_dSlope = slope;
    observation.m_Distance.m_bReduce = 1;
    observation.m_Distance.m_VerticalAngle = angle;
    // Reduced only after all its inputs are set, so m_dHorizontal holds the value the reader must
    // reproduce.
    observation.m_Distance.Reduce();
    return observation;
}

TEST(ProjectFileWriting, OnlyReductionByAVerticalAngleIsCarried) {
    CSurveyObject object;
    CStation* station = &AddStationS(object);
    const CObservation byAngle = ReducedByVerticalAngle("A", 100.0, {3, 15});
    CObservation byHeights = byAngle;
    byHeights.m_strTarget = "B";
    byHeights.m_Distance.m_nReduction = CDistanceMeasurement::kFromHeights;
    station->m_Observations = {byAngle, byHeights};
    EXPECT_EQ(LineStartingWith(object, "A "), "A 0,0,0 100 3,15 0.01 # 10 0000");
    // The copy differs only in its reduction kind. Its row has "#" where A's row has the angle
    // 3,15, so a reduction from heights is not written.
    EXPECT_EQ(LineStartingWith(object, "B "), "B 0,0,0 100 # 0.01 # 10 0000");
    std::unique_ptr<CSurveyObject> back = WriteAndRead(object);
    ASSERT_NE(back, nullptr);
    const CStation& read = back->m_PlanTasks[0].m_Stations[0];
    const CDistanceMeasurement& distance = read.m_Observations[0].m_Distance;
    EXPECT_EQ(distance.m_bReduce, 1);
    EXPECT_EQ(distance.m_VerticalAngle, byAngle.m_Distance.m_VerticalAngle);
    EXPECT_EQ(distance.m_dHorizontal, byAngle.m_Distance.m_dHorizontal);
    // Without the angle, the read-back distance is not reduced, and its horizontal length is the
    // slope, 100.
    EXPECT_EQ(read.m_Observations[1].m_Distance.m_bReduce, 0);
    EXPECT_EQ(read.m_Observations[1].m_Distance.m_dHorizontal, 100.0);
}

// A negative vertical angle is written with its sign in front, also when it has no whole
// degrees, and reads back as the same angle and the same horizontal length.
TEST(ProjectFileWriting, NegativeVerticalAnglesReadBackWithTheirSign) {
    // {0, -30} has to carry its sign on the minutes because -0 degrees cannot. It is written
    // "-0,30" and must not read back as {0, 30}.
    const struct {
        CVerticalAngle m_Angle;
        const char* m_szLine;
    } cases[] = {
        {{-2, 30}, "A 0,0,0 1000 -2,30 0.01 # 10 0000"},
        {{0, -30}, "A 0,0,0 1000 -0,30 0.01 # 10 0000"},
        {{0, 30}, "A 0,0,0 1000 0,30 0.01 # 10 0000"},
    };
    for (const auto& c : cases) {
        // Labels any failure with the expected row of its case.
        SCOPED_TRACE(c.m_szLine);
        CSurveyObject object;
        const CObservation observation = ReducedByVerticalAngle("A", 1000.0, c.m_Angle);
        AddStationS(object).m_Observations = {observation};
        EXPECT_EQ(LineStartingWith(object, "A "), c.m_szLine);
        std::unique_ptr<CSurveyObject> back = WriteAndRead(object);
        ASSERT_NE(back, nullptr);
        const CDistanceMeasurement& distance = back->m_PlanTasks[0].m_Stations[0].m_Observations[0].m_Distance;
        EXPECT_EQ(distance.m_VerticalAngle, c.m_Angle);
        EXPECT_EQ(distance.m_dHorizontal, observation.m_Distance.m_dHorizontal);
    }
}

// The catalogues are written in the order their points came, which reads back as the same
// order and the same walk.
TEST(ProjectFileWriting, KeepsTheCatalogueOrderAndWalk) {
    CSurveyObject object;
    // 37 and 200 share no factor, so i * 37 % 200 visits every number below 200 exactly once, in
    // the order 0, 37, 74 and so on. The same holds for 7 and 50 in the design catalogue.
    for (int i = 0; i < 200; ++i) object.m_Points.Lookup("Пункт " + std::to_string(i * 37 % 200), true);
    for (int i = 0; i < 50; ++i) object.m_DesignPoints.Lookup("Т" + std::to_string(i * 7 % 50), true);
    // A renamed point keeps its place in insertion order, which is why the second written name is
    // "Пункт 999".
    object.m_Points.Rename("Пункт 37", "Пункт 999");
    std::unique_ptr<CSurveyObject> back = WriteAndRead(object);
    ASSERT_NE(back, nullptr);
    auto names = [](const std::vector<CControlPoint*>& points) {
        std::vector<std::string> list;
        for (const CControlPoint* point : points) list.push_back(point->m_strName);
        return list;
    };
    // Pointers to members run the same two order checks over both catalogues.
    for (auto catalog : {&CSurveyObject::m_Points, &CSurveyObject::m_DesignPoints}) {
        EXPECT_EQ(names((back.get()->*catalog).GetPoints()), names((object.*catalog).GetPoints()));
        EXPECT_EQ(names((back.get()->*catalog).GetPointsInInsertionOrder()),
                  names((object.*catalog).GetPointsInInsertionOrder()));
    }
    const std::vector<std::string> written = names(back->m_Points.GetPointsInInsertionOrder());
    EXPECT_EQ(std::vector<std::string>(written.begin(), written.begin() + 3),
              (std::vector<std::string>{"Пункт 0", "Пункт 999", "Пункт 74"}));
}

TEST(ProjectFileWriting, NameLineIsWrittenWhole) {
    // The name line is taken whole: empty, padded, "#", tag-like and quoted names all come back
    // unchanged.
    for (const std::string name : {"", "  с пробелами  ", "#", "<LG", "a 'b' \"c\" `d`"}) {
        CSurveyObject object(name);
        std::unique_ptr<CSurveyObject> back = WriteAndRead(object);
        ASSERT_NE(back, nullptr) << name;
        EXPECT_EQ(back->m_strName, name);
    }
    // A line break inside the name becomes two spaces, so the name stays on one line and no plan
    // task appears from its second half.
    CSurveyObject broken("две\r\nстроки");
    std::unique_ptr<CSurveyObject> back = WriteAndRead(broken);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_strName, "две  строки");
    EXPECT_TRUE(back->m_PlanTasks.IsEmpty());
}

}  // namespace

// A saved project keeps whether its tasks' approximate coordinates were computed or adjusted,
// so the adjustment does not ask again after reopening it.
TEST(ProjectFileWriting, KeepsThePlanarTaskStatus) {
    for (uint32_t status : {0u, 1u, 2u}) {
        CSurveyObject object;
        CPlanTask* task = object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
        task->m_strName = "Сеть";
        task->m_nStatus = status;
        task->m_bTaskFlag = false;
        // The status is the last character of the <GG row; for status 2 the row is "<GG Сеть 012".
        EXPECT_EQ(LineStartingWith(object, "<GG "), "<GG Сеть 01" + std::to_string(status));
        std::unique_ptr<CSurveyObject> back = WriteAndRead(object);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->m_PlanTasks[0].m_nStatus, status);
        // The flag written next to the status must come back unchanged for every status.
        EXPECT_FALSE(back->m_PlanTasks[0].m_bTaskFlag);
    }
}

// A switched-off station is written with "2", and each part of its rows that is off only with
// it with "2" ("1": off on its own), so that switching it on after reopening gives every part
// its own switch back. Readers that know only "1" see both as off.
TEST(ProjectFileWriting, SwitchedOffStationKeepsItsPartsOwnSwitches) {
    CSurveyObject object;
    CPlanTask* task = object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
    auto created = std::make_unique<CStation>();
    created->m_strName = "A";
    for (const char* target : {"B", "C"}) created->m_Observations.emplace_back().m_strTarget = target;
    CStation* station = task->m_Stations.Add(std::move(created));
    // C's direction is switched off on its own before the station goes off, so the rows show both
    // kinds of off.
    SetOwnSwitch(station->m_Observations[1].m_nDirectionState, false);
    station->SwitchOff();
    const std::vector<std::string> lines = WrittenLines(object);
    const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("<GS A"); });
    ASSERT_NE(at, lines.end());
    // Makes sure the two observation rows after the station row exist before they are indexed.
    ASSERT_LT(at + 2, lines.end());
    EXPECT_TRUE(at[0].ends_with(" 2")) << at[0];
    // B's row has every part off only with the station. C's row differs only in the second digit,
    // 1, for its own direction switch.
    EXPECT_TRUE(at[1].ends_with(" 0222")) << at[1];
    EXPECT_TRUE(at[2].ends_with(" 0122")) << at[2];

    std::unique_ptr<CSurveyObject> back = WriteAndRead(object);
    ASSERT_NE(back, nullptr);
    CStation& read = back->m_PlanTasks[0].m_Stations[0];
    for (size_t k = 0; k < 2; ++k) {
        const CObservation& written = station->m_Observations[k];
        const CObservation& got = read.m_Observations[k];
        EXPECT_EQ(got.m_nDirectionState, written.m_nDirectionState) << k;
        EXPECT_EQ(got.m_Distance.m_nState, written.m_Distance.m_nState) << k;
        EXPECT_EQ(got.m_nAzimuthState, written.m_nAzimuthState) << k;
    }
    // Switching on restores B's direction and C's distance, while C's direction stays off by its
    // own switch.
    read.SwitchOn();
    EXPECT_FALSE(IsSwitchedOff(read.m_Observations[0].m_nDirectionState));
    EXPECT_TRUE(IsSwitchedOff(read.m_Observations[1].m_nDirectionState));
    EXPECT_FALSE(IsSwitchedOff(read.m_Observations[1].m_Distance.m_nState));
}
