/*
 * Tests the project file reader. It covers the header check, tolerance of line ends and padding,
 * the reporting of dropped rows and out-of-range numbers in m_Dropped and m_Warnings, how each
 * tag's rows land in the CSurveyObject, the values the reader writes to the settings store, and
 * the 255-child limit. Most tests are tables: a file body, read by ReadBody after a standard
 * header and name line, and a lambda that checks the object. Each test uses its own
 * CMemoryProfile, so what the reader stored can be listed and counted through Values().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/text/Format.h"
#include "io/IoTestUtil.h"
#include "io/ProjectDump.h"
#include "io/SafeFile.h"
#include "support/TestData.h"

namespace {

// Used to turn degrees into radians for the expected cosine reductions of slope distances.
constexpr double kPi = 3.141592653589793;

// A literal's bytes, NULs included.
template <size_t N>
std::string Bytes(const char (&text)[N]) {
    // Building from the array size keeps embedded NUL bytes that a const char* constructor would
    // stop at; N - 1 drops only the literal's terminating NUL, so "a\0b" gives three bytes.
    return std::string(text, N - 1);
}

// ---- header and name line

struct CHeaderCase {
    const char* m_pszName;
    // Bytes as stored, in the file's code page; Bytes() is used when they must include NULs.
    std::string m_strBytes;  // the file as it is on disk
    // Whether ReadProjectText returns an object; the version and name fields are checked only when
    // it does.
    bool m_bAccepted;
    int m_nMajor;
    int m_nMinor;
    // In code-page bytes; it is converted to UTF-8 before comparison, since the reader holds names
    // in UTF-8.
    const char* m_pszObjectName;
};

// Lets gtest show the case name instead of the struct's bytes.
void PrintTo(const CHeaderCase& c, std::ostream* os) { *os << c.m_pszName; }

class ProjectHeader : public ::testing::TestWithParam<CHeaderCase> {};

TEST_P(ProjectHeader, IsCheckedBeforeAnythingIsRead) {
    const CHeaderCase& c = GetParam();
    CMemoryProfile profile;
    CProjectReadResult result = ReadProjectText(c.m_strBytes, profile);
    ASSERT_EQ(result.m_pObject != nullptr, c.m_bAccepted);
    // A refused header leaves nothing else to check.
    if (!c.m_bAccepted) return;
    EXPECT_EQ(result.m_nVersionMajor, c.m_nMajor);
    EXPECT_EQ(result.m_nVersionMinor, c.m_nMinor);
    EXPECT_EQ(result.m_pObject->m_strName, Cp1251ToUtf8(c.m_pszObjectName));
}

// Traced: "TVB V." is accepted as version 0.0, so missing digits read as zero, and "V12.34 extra"
// keeps 12 and 34 and ignores the trailing word. The name line is taken whole, including edge
// spaces, apostrophe, quote and backquote, unlike data rows. "TVB" and "V" must be upper case. A
// second line must exist: "TVB V5.0\r\n" alone is refused, while an empty second line gives an
// empty name. A NUL anywhere refuses the file, even in a later row.
INSTANTIATE_TEST_SUITE_P(
    Io, ProjectHeader,
    ::testing::Values(
        CHeaderCase{"Version50", "TVB V5.0\r\nName\r\n", true, 5, 0, "Name"},
        CHeaderCase{"Version51", "TVB V5.1\r\nName\r\n", true, 5, 1, "Name"},
        CHeaderCase{"VersionWithoutPoint", "TVB V5\r\nName\r\n", true, 5, 0, "Name"},
        CHeaderCase{"VersionJustVAndPoint", "TVB V.\r\nName\r\n", true, 0, 0, "Name"},
        CHeaderCase{"VersionTwoDigits", "TVB V12.34 extra\nName", true, 12, 34, "Name"},
        CHeaderCase{"SpacesAroundHeaderFields", "  TVB   V5.0  \nName\n", true, 5, 0, "Name"},
        CHeaderCase{"LfOnly", "TVB V5.0\nName\n", true, 5, 0, "Name"},
        CHeaderCase{"NameWithoutLineEnd", "TVB V5.0\r\nName", true, 5, 0, "Name"},
        CHeaderCase{"EmptyNameLine", "TVB V5.0\r\n\r\n", true, 5, 0, ""},
        CHeaderCase{"NameLineTakenWhole", "TVB V5.0\r\n  \xCE\xE1\xFA\xE5\xEA\xF2 'not a comment \" `x`  \r\n",
                    true, 5, 0, "  \xCE\xE1\xFA\xE5\xEA\xF2 'not a comment \" `x`  "},
        CHeaderCase{"NoVersionLetter", "TVB 5.0\r\nName\r\n", false, 0, 0, ""},
        CHeaderCase{"LowerCaseVersionLetter", "TVB v5.0\r\nName\r\n", false, 0, 0, ""},
        CHeaderCase{"LowerCaseFormatName", "tvb V5.0\r\nName\r\n", false, 0, 0, ""},
        CHeaderCase{"OtherFormatName", "TVX V5.0\r\nName\r\n", false, 0, 0, ""},
        CHeaderCase{"FormatNameOnly", "TVB\r\nName\r\n", false, 0, 0, ""},
        CHeaderCase{"NoSecondLine", "TVB V5.0", false, 0, 0, ""},
        CHeaderCase{"NoSecondLineAfterLineEnd", "TVB V5.0\r\n", false, 0, 0, ""},
        CHeaderCase{"EmptyFile", "", false, 0, 0, ""},
        CHeaderCase{"EmptyFirstLine", "\r\nTVB V5.0\r\nName\r\n", false, 0, 0, ""},
        CHeaderCase{"NulByte", Bytes("TVB V5.0\r\nNa\0me\r\n"), false, 0, 0, ""},
        CHeaderCase{"NulByteLater", Bytes("TVB V5.0\r\nName\r\n<CP\r\nA\0 1\r\n"), false, 0, 0, ""}));

// A missing file, a directory named like a project and an empty file must each give no object.
TEST(ProjectFileReading, RefusesFilesThatCannotBeRead) {
    CMemoryProfile profile;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tav_io_refused";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "sub.tvb");
    std::ofstream(folder / "empty.tvb").close();
    EXPECT_EQ(ReadProjectFile((folder / "missing.tvb").string(), profile).m_pObject, nullptr);
    EXPECT_EQ(ReadProjectFile((folder / "sub.tvb").string(), profile).m_pObject, nullptr);
    EXPECT_EQ(ReadProjectFile((folder / "empty.tvb").string(), profile).m_pObject, nullptr);
    // None of the refused reads may leave a value in the settings store.
    EXPECT_TRUE(profile.Values().empty());
    std::filesystem::remove_all(folder);
}

// The path is stored exactly as passed in; the fixture's name line holds quotes, an apostrophe and
// a double space, all kept.
TEST(ProjectFileReading, ReadsTheFixtureFromDiskAndKeepsItsPath) {
    CMemoryProfile profile;
    const std::string path = TestDataPath("io/rich.tvb");
    CProjectReadResult result = ReadProjectFile(path, profile);
    ASSERT_NE(result.m_pObject, nullptr);
    EXPECT_EQ(result.m_pObject->m_strFileName, path);
    EXPECT_EQ(result.m_pObject->m_strName, "Объект \"Северный\" 'с апострофом и  двумя пробелами");
    EXPECT_TRUE(result.m_Warnings.empty());
}

// Line ends of every kind a file transfer makes, and padding after the end, read alike: a
// file sent twice through a text-mode transfer ends its lines in CR CR LF.
TEST(ProjectFileReading, LineEndsAndEndPaddingReadAlike) {
    // The fixture must use CR LF, or the LF and CR CR LF variants built below would not differ
    // from it.
    std::optional<std::string> bytes = ReadWholeFile(TestDataPath("io/rich.tvb"));
    ASSERT_TRUE(bytes.has_value());
    ASSERT_NE(bytes->find("\r\n"), std::string::npos);
    std::string lfOnly;
    for (char c : *bytes)
        if (c != '\r') lfOnly += c;
    std::string crCrLf;
    // Each LF becomes CR CR LF, so "A\nB" turns into "A\r\r\nB".
    for (char c : lfOnly) crCrLf += c == '\n' ? std::string("\r\r\n") : std::string(1, c);
    CMemoryProfile profile;
    // The CR LF reading is the reference listing every variant is compared against.
    CProjectReadResult crlf = ReadProjectText(*bytes, profile);
    ASSERT_NE(crlf.m_pObject, nullptr);
    const struct {
        const char* m_pszName;
        std::string m_strBytes;
    } cases[] = {
        {"LF", lfOnly},
        {"CR CR LF", crCrLf},
        {"trailing NUL bytes", *bytes + std::string(3, '\0')},
        {"trailing Ctrl-Z", *bytes + "\x1a"},
        {"NUL bytes after Ctrl-Z", *bytes + std::string("\x1a\0\0", 3)},
    };
    for (const auto& c : cases) {
        CMemoryProfile other;
        CProjectReadResult read = ReadProjectText(c.m_strBytes, other);
        ASSERT_NE(read.m_pObject, nullptr) << c.m_pszName;
        // DumpObject lists every member with doubles bit-exact, and FirstDifference returns ""
        // only when all lines match, so any value changed by the line ends or padding fails here
        // with the first differing line shown.
        EXPECT_EQ(FirstDifference(DumpObject(*crlf.m_pObject), DumpObject(*read.m_pObject)), "") << c.m_pszName;
        // Padding must not be reported as rows the object left out.
        EXPECT_TRUE(read.m_Dropped.empty()) << c.m_pszName;
    }
}

// Rows outside every section are records the object does not hold: writing over the file
// would lose them, so they count as dropped, with their line numbers.
TEST(ProjectFileReading, RowsOutsideEverySectionAreDropped) {
    CMemoryProfile profile;
    CProjectReadResult read =
        ReadProjectText("TVB V5.0\r\nName\r\n<GO 10\r\n<CP\r\r\rX\r\nA1 100 200\r\n<PP\r\nB 1 2\r\n<LG\r\n", profile);
    ASSERT_NE(read.m_pObject, nullptr);
    EXPECT_EQ(read.m_pObject->m_Points.GetCount(), 0u);
    EXPECT_NE(read.m_pObject->m_DesignPoints.Find("B"), nullptr);
    EXPECT_EQ(read.m_Dropped, std::vector<std::string>{"строки 4, 5"});
    EXPECT_EQ(read.m_Warnings,
              std::vector<std::string>{"Строки файла с номерами 4, 5 не относятся ни к одной записи и не прочитаны."});
}

// A number beyond what its field can mean keeps the field's default; the lines are named, and
// the file must not be written over (it would lose what they held).
TEST(ProjectFileReading, NumbersBeyondTheirLimitsAreNotTaken) {
    CMemoryProfile profile;
    CProjectReadResult read = ReadProjectText(
        "TVB V5.0\r\nName\r\n<CP\r\nA 1e300 200 5\r\nB 100 1e999 5\r\nC 1e8 -1e8 1e4\r\n"
        "<GS A\r\nB 5000000,0,0 50 -2147483648,0\r\nC 10,0,0 1e7\r\n<LG\r\n",
        profile);
    ASSERT_NE(read.m_pObject, nullptr);
    const CSurveyObject& object = *read.m_pObject;
    // A's X of 1e300 is beyond the limit, so X keeps its default 0 while Y on the same row is
    // still taken.
    EXPECT_EQ(object.m_Points.Find("A")->m_dX, 0.0);
    EXPECT_EQ(object.m_Points.Find("A")->m_dY, 200.0);
    // 1e999 overflows a double and counts as beyond the limit too.
    EXPECT_EQ(object.m_Points.Find("B")->m_dY, 0.0);
    EXPECT_EQ(object.m_Points.Find("C")->m_dX, 1e8);  // the limits themselves are taken
    // At returns a pointer to the station, dereferenced here.
    const CStation& station = *object.m_PlanTasks[0].m_Stations.At(0);
    EXPECT_EQ(station.m_Observations[0].m_Direction.ToRadians(), 0.0);
    EXPECT_FALSE(station.m_Observations[0].m_Distance.m_bReduce);
    EXPECT_EQ(station.m_Observations[1].m_Distance.m_dSlope, 0.0);
    EXPECT_EQ(read.m_Dropped, std::vector<std::string>{"числа в строках 4, 5, 8, 9"});
    EXPECT_EQ(read.m_Warnings, std::vector<std::string>{"Числа вне допустимых пределов в строках файла с номерами "
                                                        "4, 5, 8, 9 не прочитаны."});
}

// ---- records: each case is a small file body and what the object must hold afterwards

struct CRecordCase {
    const char* m_pszName;
    // Only the rows after the standard header and name line that ReadBody adds.
    const char* m_pszBody;
    // Called on the read object; it checks with EXPECT/ASSERT macros, so one case can report
    // several failures.
    std::function<void(const CSurveyObject&)> m_Check;
};

void PrintTo(const CRecordCase& c, std::ostream* os) { *os << c.m_pszName; }

class ProjectRecords : public ::testing::TestWithParam<CRecordCase> {};

TEST_P(ProjectRecords, AreReadAsWritten) {
    const CRecordCase& c = GetParam();
    std::unique_ptr<CSurveyObject> object = ReadBody(c.m_pszBody);
    // Stops before the check runs on a file the reader refused.
    ASSERT_NE(object, nullptr);
    c.m_Check(*object);
}

// Throws instead of returning null, so a missing point fails the case with the name in the
// message; gtest reports an exception escaping a test body as a failure.
const CControlPoint& Point(const CSurveyObject& o, const char* name) {
    const CControlPoint* point = o.m_Points.Find(name);
    if (!point) throw std::runtime_error(std::string("no point ") + name);
    return *point;
}
// The same for the design catalogue, which is separate from the control points.
const CControlPoint& DesignPoint(const CSurveyObject& o, const char* name) {
    const CControlPoint* point = o.m_DesignPoints.Find(name);
    if (!point) throw std::runtime_error(std::string("no design point ") + name);
    return *point;
}
// Degrees and minutes are compared exactly, seconds within a few units in the last place.
void ExpectAngle(const CAngleValue& angle, int degrees, int minutes, double seconds) {
    EXPECT_EQ(angle.m_nDegrees, degrees);
    EXPECT_EQ(angle.m_nMinutes, minutes);
    EXPECT_DOUBLE_EQ(angle.m_dSeconds, seconds);
}

// Tag dispatch and the current-record rules.
INSTANTIATE_TEST_SUITE_P(
    Dispatch, ProjectRecords,
    ::testing::Values(
        CRecordCase{"EndTagStopsReading", "<CP\nA 1 2 3\n<LG\nB 1 2 3\n",
                    [](const CSurveyObject& o) {
                        // Only A: <LG ends reading, so B after it is never seen.
                        EXPECT_EQ(o.m_Points.GetCount(), 1u);
                        EXPECT_NE(o.m_Points.Find("A"), nullptr);
                    }},
        CRecordCase{"LowerCaseEndTagStopsReading", "<CP\nA 1 2 3\n<lg\nB 1 2 3\n<CP\nC 1\n",
                    [](const CSurveyObject& o) { EXPECT_EQ(o.m_Points.GetCount(), 1u); }},
        CRecordCase{"TagsIgnoreLetterCase", "<cp\nA 1 2 3\n<gG x\n<Gs S\n",
                    [](const CSurveyObject& o) {
                        // <cp, <gG and <Gs are matched as <CP, <GG and <GS.
                        EXPECT_EQ(Point(o, "A").m_dX, 1.0);
                        ASSERT_EQ(o.m_PlanTasks.GetCount(), 1u);
                        EXPECT_EQ(o.m_PlanTasks[0].m_Stations.GetCount(), 1u);
                    }},
        CRecordCase{"RowsBeforeAnyTagAreIgnored", "A 1 2 3\n<CP\nB 1 1 1\n",
                    [](const CSurveyObject& o) {
                        // A comes before any tag and is discarded; B is the only point.
                        EXPECT_EQ(o.m_Points.GetCount(), 1u);
                        EXPECT_EQ(o.m_Points.Find("A"), nullptr);
                    }},
        CRecordCase{"RowsAfterHoHsToAreIgnored",
                    "<CP\nA 1 1 1\n<HO\nB 1 1 1\n<HS\nC 1 1 1\n<TO\nD 1 1 1\n",
                    [](const CSurveyObject& o) { EXPECT_EQ(o.m_Points.GetCount(), 1u); }},
        CRecordCase{"HsEndsTheSectionRowsOfALine", "<HG t\n<HT\nP 1 1\n<HS\nQ 1 1\n",
                    [](const CSurveyObject& o) {
                        // Only P becomes a section; <HS ends the line's rows, so Q is dropped.
                        ASSERT_EQ(o.m_HeightTasks.GetCount(), 1u);
                        EXPECT_EQ(o.m_HeightTasks[0].m_Lines[0].m_Sections.size(), 1u);
                    }},
        CRecordCase{"RowsAfterRecordTagsWithoutRowsAreIgnored",
                    "<CP\nA 1\n<OO 0\nB 1\n<GO\nC 1\n<PO 0\nD 1\n<GG\nE 1\n<HG\nF 1\n",
                    [](const CSurveyObject& o) {
                        // <OO, <GO, <PO, <GG and <HG take no rows of their own, and each ends the
                        // <CP section: B to F are dropped even though a point section came first.
                        EXPECT_EQ(o.m_Points.GetCount(), 1u);
                        EXPECT_TRUE(o.m_PlanTasks[0].m_Stations.IsEmpty());
                        EXPECT_TRUE(o.m_HeightTasks[0].m_Lines.IsEmpty());
                    }},
        CRecordCase{"UnlistedTagIsARowOfTheCurrentSection", "<CP\n<XY 1 2 3\n",
                    [](const CSurveyObject& o) {
                        // A tag the reader does not know is just a first field: in <CP it becomes
                        // a point named "<XY", with X 1 and H 3.
                        EXPECT_EQ(Point(o, "<XY").m_dX, 1.0);
                        EXPECT_EQ(Point(o, "<XY").m_dH, 3.0);
                    }},
        CRecordCase{"UnlistedTagWithoutSectionIsIgnored", "<XY 1 2 3\nA 1 2 3\n",
                    [](const CSurveyObject& o) { EXPECT_EQ(o.m_Points.GetCount(), 0u); }},
        CRecordCase{"LongerTagLikeFieldIsARow", "<CP\n<CPX 5\n",
                    [](const CSurveyObject& o) { EXPECT_EQ(Point(o, "<CPX").m_dX, 5.0); }},
        CRecordCase{"QuotedTagIsData", "<CP\n\"<LG\" 1 2 3\nB 4 5 6\n",
                    [](const CSurveyObject& o) {
                        // Quoting turns "<LG" into a name, so it neither ends reading nor keeps B
                        // from being read.
                        EXPECT_EQ(Point(o, "<LG").m_dX, 1.0);
                        EXPECT_EQ(Point(o, "B").m_dX, 4.0);
                    }},
        CRecordCase{"LinesWithOnlyCommentsOrSpacesAreSkipped", "<CP\n   \n' note\nA 1\n",
                    [](const CSurveyObject& o) { EXPECT_EQ(Point(o, "A").m_dX, 1.0); }},
        CRecordCase{"StationBeforeAnyTaskCreatesATask", "<GS A\nB 1,0,0\n",
                    [](const CSurveyObject& o) {
                        // A station with no task first makes an unnamed task to hold it.
                        ASSERT_EQ(o.m_PlanTasks.GetCount(), 1u);
                        EXPECT_EQ(o.m_PlanTasks[0].m_strName, "");
                        ASSERT_EQ(o.m_PlanTasks[0].m_Stations.GetCount(), 1u);
                        EXPECT_EQ(o.m_PlanTasks[0].m_Stations[0].m_Observations.size(), 1u);
                    }},
        CRecordCase{"TraverseBeforeAnyTaskCreatesATask", "<GT\nP 1,0,0\n",
                    [](const CSurveyObject& o) {
                        // A traverse with no task does the same.
                        ASSERT_EQ(o.m_PlanTasks.GetCount(), 1u);
                        EXPECT_EQ(o.m_PlanTasks[0].m_Traverses[0].m_Points.size(), 1u);
                    }},
        CRecordCase{"StationAndTraverseShareTheCreatedTask", "<GS A\n<GT\n",
                    [](const CSurveyObject& o) {
                        // The task created for <GS is reused by <GT rather than a second one made.
                        ASSERT_EQ(o.m_PlanTasks.GetCount(), 1u);
                        EXPECT_EQ(o.m_PlanTasks[0].m_Stations.GetCount(), 1u);
                        EXPECT_EQ(o.m_PlanTasks[0].m_Traverses.GetCount(), 1u);
                    }},
        CRecordCase{"HeightLineBeforeAnyTaskCreatesATask", "<HT 2\nP 1 1\n",
                    [](const CSurveyObject& o) {
                        // A levelling line with no height task likewise creates one.
                        ASSERT_EQ(o.m_HeightTasks.GetCount(), 1u);
                        EXPECT_EQ(o.m_HeightTasks[0].m_Lines[0].m_Sections.size(), 1u);
                    }},
        CRecordCase{"StationsGoToTheCurrentTask", "<GG a\n<GS S1\n<HG h\n<GS S2\n<GG b\n<GS S3\n",
                    [](const CSurveyObject& o) {
                        // <HG does not change the current planar task, so S2 still goes to task a;
                        // only a new <GG does, so S3 goes to b.
                        ASSERT_EQ(o.m_PlanTasks.GetCount(), 2u);
                        EXPECT_EQ(o.m_PlanTasks[0].m_Stations.GetCount(), 2u);
                        EXPECT_EQ(o.m_PlanTasks[1].m_Stations.GetCount(), 1u);
                    }},
        CRecordCase{"ANewTaskEndsTheStationRows", "<GG a\n<GS S\nT 1\n<GG b\nU 2\n",
                    [](const CSurveyObject& o) {
                        // A new task ends the station's rows: U is not taken as an observation of
                        // S, and task b has no station.
                        EXPECT_EQ(o.m_PlanTasks[0].m_Stations[0].m_Observations.size(), 1u);
                        EXPECT_TRUE(o.m_PlanTasks[1].m_Stations.IsEmpty());
                    }},
        CRecordCase{"RowsWithoutTheirParentAreIgnored",
                    "<TR\nr 1,0,0 10\n<PL\n<TS\n<TR\nr 1,0,0 10\n",
                    [](const CSurveyObject& o) {
                        // The first <TR has no polar station, so its row is dropped. <PL and <TS
                        // come next, and the second <TR row goes to that station, giving one
                        // reading.
                        ASSERT_EQ(o.m_PolarSurvey.GetCount(), 1u);
                        EXPECT_EQ(o.m_PolarSurvey[0].m_Readings.size(), 1u);
                    }},
        CRecordCase{"ReadingRowsFollowTheTrTagOnly", "<TS S\nO 1,0,0\n<TR\nr 1,0,0 10\n",
                    [](const CSurveyObject& o) {
                        // Rows straight after <TS are orientations; readings come only after <TR.
                        EXPECT_EQ(o.m_PolarSurvey[0].m_Orientations.size(), 1u);
                        EXPECT_EQ(o.m_PolarSurvey[0].m_Readings.size(), 1u);
                    }},
        CRecordCase{"CollectionsNumberTheirElements",
                    "<GG\n<GG\n<GG\n<HG\n<HG\n<TS a\n<TS b\n<TM\n<PL\n<PL\n<PN\n<PM\n<PS\n<PS\n<PS\n",
                    [](const CSurveyObject& o) {
                        // Each collection numbers its elements from 1 in file order, independently
                        // of the others: the third <GG gets 3, the second <HG gets 2, the third
                        // <PS gets 3.
                        EXPECT_EQ(o.m_PlanTasks[2].m_nId, 3);
                        EXPECT_EQ(o.m_HeightTasks[1].m_nId, 2);
                        EXPECT_EQ(o.m_PolarSurvey[1].m_nNumber, 2);
                        EXPECT_EQ(o.m_PerpSurvey[0].m_nNumber, 1);
                        EXPECT_EQ(o.m_Routes[1].m_nNumber, 2);
                        EXPECT_EQ(o.m_StakeOut[0].m_nNumber, 1);
                        EXPECT_EQ(o.m_PerpStakeOut[0].m_nNumber, 1);
                        EXPECT_EQ(o.m_Areas[2].m_nNumber, 3);
                    }}));

// Object, settings and catalogue records.
INSTANTIATE_TEST_SUITE_P(
    Object, ProjectRecords,
    ::testing::Values(
        CRecordCase{"ObjectFlagOn", "<OO 1\n",
                    [](const CSurveyObject& o) { EXPECT_TRUE(o.m_Errors.m_bAzimuthsEnabled); }},
        CRecordCase{"ObjectFlagAnyDigit", "<OO 9x\n",
                    [](const CSurveyObject& o) { EXPECT_TRUE(o.m_Errors.m_bAzimuthsEnabled); }},
        CRecordCase{"ObjectFlagOff", "<OO 01\n",
                    [](const CSurveyObject& o) { EXPECT_FALSE(o.m_Errors.m_bAzimuthsEnabled); }},
        CRecordCase{"ObjectRecordResetsTheErrors", "<GO 1 2 3 4\n<OO 0\n",
                    [](const CSurveyObject& o) {
                        // <OO resets the four errors to 10, 15, 0.01 and 30, undoing what the
                        // earlier <GO set.
                        EXPECT_EQ(o.m_Errors.m_dDirectionError, 10.0);
                        EXPECT_EQ(o.m_Errors.m_dAngleError, 15.0);
                        EXPECT_EQ(o.m_Errors.m_dDistanceError, 0.01);
                        EXPECT_EQ(o.m_Errors.m_dAzimuthError, 30.0);
                    }},
        CRecordCase{"ObjectDescription", "<OO 0 \"Съемка квартала `Б`\"\n",
                    [](const CSurveyObject& o) { EXPECT_EQ(o.m_strDescription, "Съемка квартала 'Б'"); }},
        CRecordCase{"SettingsErrorsAndOptions", "<GO 12.5 20 0.015 25.9 0234\n",
                    [](const CSurveyObject& o) {
                        // The first four fields are errors; the fifth, "0234", is read character
                        // by character. Its first "0" gives angle format 1, then 2, 3 and 4 give
                        // the angle, linear and coordinate decimals.
                        EXPECT_EQ(o.m_Errors.m_dDirectionError, 12.5);
                        EXPECT_EQ(o.m_Errors.m_dAngleError, 20.0);
                        EXPECT_EQ(o.m_Errors.m_dDistanceError, 0.015);
                        // 25.9 becomes 25 because the field is read as an integer.
                        EXPECT_EQ(o.m_Errors.m_dAzimuthError, 25.0);  // an integer field
                        EXPECT_EQ(o.m_Settings.m_nAngleFormat, 1);
                        EXPECT_EQ(o.m_Settings.m_nAngleDecimals, 2);
                        EXPECT_EQ(o.m_Settings.m_nLinearDecimals, 3);
                        EXPECT_EQ(o.m_Settings.m_nCoordDecimals, 4);
                    }},
        CRecordCase{"SettingsShortOptionsKeepDefaults", "<GO # # # # 1\n",
                    [](const CSurveyObject& o) {
                        // The one-character option "1" sets angle format 0; the decimals it does
                        // not reach keep 1, 3 and 3.
                        EXPECT_EQ(o.m_Settings.m_nAngleFormat, 0);
                        EXPECT_EQ(o.m_Settings.m_nAngleDecimals, 1);
                        EXPECT_EQ(o.m_Settings.m_nLinearDecimals, 3);
                        EXPECT_EQ(o.m_Settings.m_nCoordDecimals, 3);
                    }},
        CRecordCase{"SettingsNonDigitGivesZero", "<GO # # # # 5x2\n",
                    [](const CSurveyObject& o) {
                        // In "5x2", "5" gives format 0, the non-digit "x" gives 0 decimals, "2"
                        // gives 2 linear decimals, and the missing fourth character keeps 3.
                        EXPECT_EQ(o.m_Settings.m_nAngleFormat, 0);
                        EXPECT_EQ(o.m_Settings.m_nAngleDecimals, 0);
                        EXPECT_EQ(o.m_Settings.m_nLinearDecimals, 2);
                        EXPECT_EQ(o.m_Settings.m_nCoordDecimals, 3);
                    }},
        CRecordCase{"SettingsResetFirstButKeepTheFlag", "<OO 1\n<PO 000011\n<GO 1 2 3 4 0444 9\n<GO\n",
                    [](const CSurveyObject& o) {
                        // The last <GO, with no fields, resets all settings including those <PO
                        // set, and restores the default errors, but the <OO flag survives.
                        EXPECT_EQ(o.m_Settings, CObjectSettings());
                        EXPECT_EQ(o.m_Errors.m_dDirectionError, 10.0);
                        EXPECT_EQ(o.m_Errors.m_dAzimuthError, 30.0);
                        EXPECT_TRUE(o.m_Errors.m_bAzimuthsEnabled);
                    }},
        CRecordCase{"SettingsFurtherFields", "<GO # # # # # 1.5 3 2.5 0.02 4 11 0.06 12\n",
                    [](const CSurveyObject& o) {
                        // Fields 6 to 13 in order; "#" placeholders skip the first five.
                        EXPECT_EQ(o.m_Settings.m_dSmallAngle, 1.5);
                        EXPECT_EQ(o.m_Settings.m_dLaplaceT, 3.0);
                        EXPECT_EQ(o.m_Settings.m_dDirectionSigma, 2.5);
                        EXPECT_EQ(o.m_Settings.m_dDistanceSigma, 0.02);
                        EXPECT_EQ(o.m_Settings.m_dAzimuthSigma, 4.0);
                        EXPECT_EQ(o.m_Settings.m_dParam1, 11.0);
                        EXPECT_EQ(o.m_Settings.m_dParam2, 0.06);
                        EXPECT_EQ(o.m_Settings.m_dParam3, 12.0);
                    }},
        CRecordCase{"SettingsTestLevels", "<GO # # # # # # # # # # # # # 1 90 99.5\n",
                    [](const CSurveyObject& o) {
                        // Fields 14 to 16 are the test levels in percent.
                        EXPECT_EQ(o.m_Settings.m_dSignificance, 1.0);
                        EXPECT_EQ(o.m_Settings.m_dTestPower, 90.0);
                        EXPECT_EQ(o.m_Settings.m_dEllipseConfidence, 99.5);
                    }},
        // A level must be a percentage strictly between 0 and 100; anything else keeps the default.
        CRecordCase{"SettingsTestLevelsOutOfRangeKeepTheDefaults", "<GO # # # # # # # # # # # # # 0 100 abc\n",
                    [](const CSurveyObject& o) {
                        EXPECT_EQ(o.m_Settings.m_dSignificance, 5.0);
                        EXPECT_EQ(o.m_Settings.m_dTestPower, 80.0);
                        EXPECT_EQ(o.m_Settings.m_dEllipseConfidence, 95.0);
                    }},
        CRecordCase{"ProjectOptionsBoth", "<PO 000011\n",
                    [](const CSurveyObject& o) {
                        // The <PO option string is read by position: its fifth character sets the
                        // area units and its sixth the area directions.
                        EXPECT_EQ(o.m_Settings.m_nAreaUnits, 1);
                        EXPECT_EQ(o.m_Settings.m_nAreaDirections, 1);
                    }},
        CRecordCase{"ProjectOptionsShortString", "<PO 00009\n",
                    [](const CSurveyObject& o) {
                        // "00009" has no sixth character, so directions stay 0, while a "9" in
                        // fifth place still sets units to 1.
                        EXPECT_EQ(o.m_Settings.m_nAreaUnits, 1);
                        EXPECT_EQ(o.m_Settings.m_nAreaDirections, 0);
                    }},
        CRecordCase{"ProjectOptionsAbsentChangeNothing", "<PO 000011\n<PO #\n<PO\n",
                    [](const CSurveyObject& o) {
                        // <PO with "#" or no field leaves the earlier options unchanged.
                        EXPECT_EQ(o.m_Settings.m_nAreaUnits, 1);
                        EXPECT_EQ(o.m_Settings.m_nAreaDirections, 1);
                    }},
        CRecordCase{"ControlPointRow", "<CP\nПп1 1000.5 2000.25 150.125 0101 0000000 0.01 0.02 0.003\n",
                    [](const CSurveyObject& o) {
                        // Row order: name, X, Y, H, code, seven flag characters and the three
                        // error values; "0000000" maps to 0x003, as the flag table below shows.
                        const CControlPoint& p = Point(o, "Пп1");
                        EXPECT_EQ(p.m_dX, 1000.5);
                        EXPECT_EQ(p.m_dY, 2000.25);
                        EXPECT_EQ(p.m_dH, 150.125);
                        EXPECT_EQ(p.m_strCode, "0101");
                        EXPECT_EQ(p.m_nFlags, 0x003u);
                        EXPECT_EQ(p.m_dMx, 0.01);
                        EXPECT_EQ(p.m_dMy, 0.02);
                        EXPECT_EQ(p.m_dMxy, 0.003);
                    }},
        CRecordCase{"ControlPointRowOverwritesAfterClearing",
                    "<CP\nA 1 2 3 01 0010000 0.1 0.2 0.3\nA 5\n",
                    [](const CSurveyObject& o) {
                        // A repeated name clears the point before filling it: X becomes 5, the
                        // other values return to zero or empty, and the flags fall back to the
                        // absent-field value 0x003. The point count stays 1.
                        EXPECT_EQ(o.m_Points.GetCount(), 1u);
                        const CControlPoint& p = Point(o, "A");
                        EXPECT_EQ(p.m_dX, 5.0);
                        EXPECT_EQ(p.m_dY, 0.0);
                        EXPECT_EQ(p.m_dH, 0.0);
                        EXPECT_EQ(p.m_strCode, "");
                        EXPECT_EQ(p.m_nFlags, 0x003u);
                        EXPECT_EQ(p.m_dMx, 0.0);
                    }},
        CRecordCase{"ControlPointRowWithoutNameIgnored", "<CP\n# 1 2 3\n\"\" 4 5\n",
                    [](const CSurveyObject& o) {
                        // "# 1 2 3" has no name and is skipped; in "\"\" 4 5" the quoted empty
                        // field vanishes, so "4" becomes the name and 5 the X.
                        EXPECT_EQ(o.m_Points.GetCount(), 1u);
                        EXPECT_EQ(Point(o, "4").m_dX, 5.0);  // the quoted empty name vanished
                    }},
        CRecordCase{"NumbersByLeadingPrefix", "<CP\nA 3.5abc abc -1e2x\n",
                    [](const CSurveyObject& o) {
                        // A number is read from the field's leading text: "3.5abc" gives 3.5,
                        // "abc" gives 0 and "-1e2x" gives -100.
                        EXPECT_EQ(Point(o, "A").m_dX, 3.5);
                        EXPECT_EQ(Point(o, "A").m_dY, 0.0);
                        EXPECT_EQ(Point(o, "A").m_dH, -100.0);
                    }}));

struct CFlagCase {
    // The seventh field of the <CP row, after the code "0101".
    const char* m_pszFlags;  // nullptr: the field is absent
    // The expected m_nFlags of point A.
    uint32_t m_nExpected;
};

class ControlPointFlags : public ::testing::TestWithParam<CFlagCase> {};

// Builds a one-row <CP body, adding the flag field only when the case gives one.
TEST_P(ControlPointFlags, MapToBits) {
    const CFlagCase& c = GetParam();
    std::string body = "<CP\nA 1 2 3 0101";
    if (c.m_pszFlags) body += std::string(" ") + c.m_pszFlags;
    std::unique_ptr<CSurveyObject> object = ReadBody(body);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(Point(*object, "A").m_nFlags, c.m_nExpected) << (c.m_pszFlags ? c.m_pszFlags : "(absent)");
}

// Traced from the table: absent, "#" and "00" all give 0x003. A "1" in place 1 clears 0x001 and in
// place 2 clears 0x002; places 3 to 7 add 0x020, 0x100, 0x080, 0x040 and 0x004. "1111111" gives
// 0x020 + 0x100 + 0x080 + 0x040 + 0x004 = 0x1E4, with both low bits cleared. In "9x" the 9 acts
// like 1 and x like 0.
INSTANTIATE_TEST_SUITE_P(
    Io, ControlPointFlags,
    ::testing::Values(CFlagCase{"0000000", 0x003}, CFlagCase{"1000000", 0x002}, CFlagCase{"0100000", 0x001},
                      CFlagCase{"1100000", 0x000}, CFlagCase{"0010000", 0x023}, CFlagCase{"0001000", 0x103},
                      CFlagCase{"0000100", 0x083}, CFlagCase{"0000010", 0x043}, CFlagCase{"0000001", 0x007},
                      CFlagCase{"1111111", 0x1E4}, CFlagCase{"9x", 0x002}, CFlagCase{"00", 0x003},
                      CFlagCase{"#", 0x003}, CFlagCase{nullptr, 0x003}));

// Planar networks.
INSTANTIATE_TEST_SUITE_P(
    Planar, ProjectRecords,
    ::testing::Values(
        CRecordCase{"TaskNameAndFlag", "<GG \"Сеть 1\" 01\n<GG B 10\n<GG\n",
                    [](const CSurveyObject& o) {
                        // The <GG flag is read from its first character: "01" gives false, while
                        // "10" and an absent field both give true.
                        EXPECT_EQ(o.m_PlanTasks[0].m_strName, "Сеть 1");
                        EXPECT_FALSE(o.m_PlanTasks[0].m_bTaskFlag);
                        EXPECT_TRUE(o.m_PlanTasks[1].m_bTaskFlag);
                        EXPECT_TRUE(o.m_PlanTasks[2].m_bTaskFlag);
                    }},
        CRecordCase{"StationFieldsAndCatalogue", "<GS Пп1 5 0.005 8 0\n",
                    [](const CSurveyObject& o) {
                        // <GS fields: name, direction error, distance error, azimuth error, then
                        // the switched-off field; the name is also added to the control catalogue.
                        const CStation& s = o.m_PlanTasks[0].m_Stations[0];
                        EXPECT_EQ(s.m_strName, "Пп1");
                        EXPECT_EQ(s.m_dDirectionError, 5.0);
                        EXPECT_EQ(s.m_dDistanceError, 0.005);
                        EXPECT_EQ(s.m_dAzimuthError, 8.0);
                        EXPECT_FALSE(s.IsSwitchedOff());
                        EXPECT_NE(o.m_Points.Find("Пп1"), nullptr);
                    }},
        CRecordCase{"StationErrorsDefaultFromTheStore", "<GS A\n",
                    [](const CSurveyObject& o) {
                        // With the fields absent, the errors come from the settings store; this
                        // store is empty, so its defaults 10, 0.01 and 10 apply.
                        const CStation& s = o.m_PlanTasks[0].m_Stations[0];
                        EXPECT_EQ(s.m_dDirectionError, 10.0);
                        EXPECT_EQ(s.m_dDistanceError, 0.01);
                        EXPECT_EQ(s.m_dAzimuthError, 10.0);
                    }},
        CRecordCase{"SwitchedOffStationKeepsItsRowsFlags", "<GS A # # # 1\nB 1,0,0 10 # # 5,0,0 # 0000\nC 2 # # # # # 0100\n",
                    [](const CSurveyObject& o) {
                        // Station A is off; its rows still keep their own marks. B's "0000" leaves
                        // its direction on, while C's "0100" marks its direction off.
                        const CStation& s = o.m_PlanTasks[0].m_Stations[0];
                        EXPECT_TRUE(s.IsSwitchedOff());
                        EXPECT_FALSE(IsSwitchedOff(s.m_Observations[0].m_nDirectionState));
                        EXPECT_TRUE(IsSwitchedOff(s.m_Observations[1].m_nDirectionState));
                    }},
        // A station off with "1" (an older file) does not tell which of its parts were off on
        // their own: all of them come back with it. One off with "2" tells it by "2" in its rows.
        CRecordCase{"SwitchedOffStationsPartsComeBackAsTheRowsTell",
                    "<GS A # # # 1\nB 1,0,0 10 # # 5,0,0 # 0111\n<GS Z # # # 2\nB 1,0,0 10 # # 5,0,0 # 0122\n",
                    [](const CSurveyObject& o) {
                        // A and Z each hold one row; all of A's marks are "1", while Z's row marks
                        // its direction "1" and its distance and azimuth "2".
                        for (int k : {0, 1}) {
                            // A copy, since the object is const and SwitchOn changes the station.
                            CStation station = o.m_PlanTasks[0].m_Stations[static_cast<size_t>(k)];
                            ASSERT_TRUE(station.IsSwitchedOff());
                            station.SwitchOn();
                            const CObservation& b = station.m_Observations[0];
                            EXPECT_EQ(IsSwitchedOff(b.m_nDirectionState), k == 1) << k;
                            EXPECT_FALSE(IsSwitchedOff(b.m_Distance.m_nState)) << k;
                            EXPECT_FALSE(IsSwitchedOff(b.m_nAzimuthState)) << k;
                        }
                    }},
        CRecordCase{"ObservationRow", "<GS A 5 0.005 8\nПп2 10,20,30 1234.567 # 0.02 45,30,15.25 6 1011\n",
                    [](const CSurveyObject& o) {
                        // Observation row fields: target, direction, distance, vertical angle,
                        // distance error, azimuth, azimuth error, flags. With no vertical angle
                        // the horizontal distance equals the slope. The flag characters after the
                        // first mark direction, distance and azimuth off: "1011" leaves the
                        // direction on.
                        const CObservation& ob = o.m_PlanTasks[0].m_Stations[0].m_Observations[0];
                        EXPECT_EQ(ob.m_strTarget, "Пп2");
                        ExpectAngle(ob.m_Direction, 10, 20, 30.0);
                        EXPECT_TRUE(ob.m_bHasDistance);
                        EXPECT_EQ(ob.m_Distance.m_dSlope, 1234.567);
                        EXPECT_EQ(ob.m_Distance.m_dHorizontal, 1234.567);
                        EXPECT_EQ(ob.m_Distance.m_bReduce, 0);
                        EXPECT_EQ(ob.m_Distance.m_dError, 0.02);
                        // A row that gives its own distance error is read as a tape measurement;
                        // the next case, without one, is a distance meter.
                        EXPECT_EQ(ob.m_Distance.m_nInstrument, CDistanceMeasurement::kTape);
                        EXPECT_TRUE(ob.m_bHasAzimuth);
                        ExpectAngle(ob.m_Azimuth, 45, 30, 15.25);
                        EXPECT_EQ(ob.m_dAzimuthError, 6.0);
                        EXPECT_FALSE(IsSwitchedOff(ob.m_nDirectionState));
                        EXPECT_TRUE(IsSwitchedOff(ob.m_Distance.m_nState));
                        EXPECT_TRUE(IsSwitchedOff(ob.m_nAzimuthState));
                        EXPECT_NE(o.m_Points.Find("Пп2"), nullptr);
                    }},
        CRecordCase{"ObservationPartsTakeTheStationErrors", "<GS A 5 0.005 8\nB 1,0,0 100 # # 2,0,0\n",
                    [](const CSurveyObject& o) {
                        // The missing distance and azimuth errors take the station's 0.005 and 8.
                        const CObservation& ob = o.m_PlanTasks[0].m_Stations[0].m_Observations[0];
                        EXPECT_EQ(ob.m_Distance.m_dError, 0.005);
                        EXPECT_EQ(ob.m_dAzimuthError, 8.0);
                        EXPECT_EQ(ob.m_Distance.m_nInstrument, CDistanceMeasurement::kDistanceMeter);
                    }},
        CRecordCase{"ObservationWithoutParts", "<GS A\nB 1,0,0\n",
                    [](const CSurveyObject& o) {
                        // A row holding only a direction has neither distance nor azimuth.
                        const CObservation& ob = o.m_PlanTasks[0].m_Stations[0].m_Observations[0];
                        EXPECT_FALSE(ob.m_bHasDistance);
                        EXPECT_FALSE(ob.m_bHasAzimuth);
                    }},
        CRecordCase{"ZeroDistanceIsStillADistance", "<GS A\nB 1,0,0 0\n",
                    [](const CSurveyObject& o) {
                        // In station rows a distance of 0 still counts; traverse rows differ, as
                        // their case below shows.
                        EXPECT_TRUE(o.m_PlanTasks[0].m_Stations[0].m_Observations[0].m_bHasDistance);
                    }},
        CRecordCase{"DistanceReducedByTheVerticalAngle", "<GS A\nB 0 100 2,30,45\n",
                    [](const CSurveyObject& o) {
                        // 2,30,45 is kept as 2 degrees 30 minutes, with the seconds dropped, and
                        // reduces the 100 m slope to 100 * cos(2.5 deg), about 99.905 m.
                        const CDistanceMeasurement& d = o.m_PlanTasks[0].m_Stations[0].m_Observations[0].m_Distance;
                        EXPECT_EQ(d.m_bReduce, 1);
                        EXPECT_EQ(d.m_nReduction, CDistanceMeasurement::kFromVerticalAngle);
                        EXPECT_EQ(d.m_VerticalAngle, (CVerticalAngle{2, 30}));
                        EXPECT_NEAR(d.m_dHorizontal, 100.0 * std::cos(2.5 * kPi / 180.0), 1e-12);
                    }},
        CRecordCase{"NegativeVerticalAngleKeepsItsSign", "<GS A\nB 0 100 -2,30\n",
                    [](const CSurveyObject& o) {
                        // The sign stays on the degrees, and the reduction matches the positive
                        // angle because cosine is even.
                        const CDistanceMeasurement& d = o.m_PlanTasks[0].m_Stations[0].m_Observations[0].m_Distance;
                        EXPECT_EQ(d.m_VerticalAngle, (CVerticalAngle{-2, 30}));
                        EXPECT_NEAR(d.m_dHorizontal, 100.0 * std::cos(2.5 * kPi / 180.0), 1e-12);
                    }},
        CRecordCase{"StationIdsInStateWords", "<GS A\nT1 0\n<GS B\nT2 0 5 # # # # 0100\n",
                    [](const CSurveyObject& o) {
                        // Stations are numbered in order, and the number sits in the high byte of
                        // each state word: 0x0200 for station 2 and 0x0100 for station 1. "0100"
                        // adds the off bit 0x0001 to the direction only.
                        const CStation& s2 = o.m_PlanTasks[0].m_Stations[1];
                        EXPECT_EQ(s2.GetId(), 2);
                        const CObservation& ob = s2.m_Observations[0];
                        EXPECT_EQ(ob.m_nDirectionState, 0x0201);
                        EXPECT_EQ(ob.m_Distance.m_nState, 0x0200);
                        EXPECT_EQ(ob.m_nAzimuthState, 0x0200);
                        EXPECT_EQ(o.m_PlanTasks[0].m_Stations[0].m_Observations[0].m_nDirectionState, 0x0100);
                    }},
        CRecordCase{"TraverseErrorsDefaultFromTheObject", "<GO 11 22 0.5 33\n<GT # # # 1\n<GT 1 2 3 0\n",
                    [](const CSurveyObject& o) {
                        // With "# # #" the traverse takes its errors from the object: the angle
                        // error is 11, from <GO's first field rather than its second (22), with
                        // 0.5 and 33. The flag field is inverted: "1" gives false and "0" gives
                        // true.
                        const CTraverse& t = o.m_PlanTasks[0].m_Traverses[0];
                        EXPECT_EQ(t.m_dAngleError, 11.0);
                        EXPECT_EQ(t.m_dDistanceError, 0.5);
                        EXPECT_EQ(t.m_dAzimuthError, 33.0);
                        EXPECT_FALSE(t.m_bTraverseFlag);
                        const CTraverse& t2 = o.m_PlanTasks[0].m_Traverses[1];
                        EXPECT_EQ(t2.m_dAngleError, 1.0);
                        EXPECT_EQ(t2.m_dDistanceError, 2.0);
                        EXPECT_EQ(t2.m_dAzimuthError, 3.0);
                        EXPECT_TRUE(t2.m_bTraverseFlag);
                    }},
        CRecordCase{"TraverseRow", "<GT 7 0.02 9\n<GT 7 0.02 9\nПп1 120,30,0 8 300.25 1,0 0.03 10,0,0 12 1110\n",
                    [](const CSurveyObject& o) {
                        // The row goes to the second traverse. Its fields are name, angle, angle
                        // error, distance, vertical angle, distance error, azimuth, azimuth error,
                        // flags. The horizontal distance is 300.25 * cos(1 deg). The states carry
                        // traverse 2 in the high byte with 0x20, and "1110" adds the off bit to
                        // the angle and the distance only.
                        const CTraverse& t = o.m_PlanTasks[0].m_Traverses[1];
                        const CTraversePoint& p = t.m_Points[0];
                        EXPECT_EQ(p.m_strName, "Пп1");
                        EXPECT_TRUE(p.m_bHasAngle);
                        ExpectAngle(p.m_Angle, 120, 30, 0.0);
                        EXPECT_EQ(p.m_dAngleError, 8.0);
                        EXPECT_TRUE(p.m_bHasDistance);
                        EXPECT_EQ(p.m_Distance.m_dSlope, 300.25);
                        EXPECT_NEAR(p.m_Distance.m_dHorizontal, 300.25 * std::cos(kPi / 180.0), 1e-12);
                        EXPECT_EQ(p.m_Distance.m_dError, 0.03);
                        EXPECT_EQ(p.m_Distance.m_nInstrument, CDistanceMeasurement::kTape);
                        EXPECT_TRUE(p.m_bHasAzimuth);
                        EXPECT_EQ(p.m_dAzimuthError, 12.0);
                        EXPECT_EQ(p.m_nAngleState, 0x0221);
                        EXPECT_EQ(p.m_Distance.m_nState, 0x0221);
                        EXPECT_EQ(p.m_nAzimuthState, 0x0220);
                        EXPECT_NE(o.m_Points.Find("Пп1"), nullptr);
                    }},
        CRecordCase{"TraversePartsTakeTheTraverseErrors", "<GT 7 0.02 9\nP 1,0,0 # 5\n",
                    [](const CSurveyObject& o) {
                        // The missing errors fall back to the traverse's 7, 0.02 and 9.
                        const CTraversePoint& p = o.m_PlanTasks[0].m_Traverses[0].m_Points[0];
                        EXPECT_EQ(p.m_dAngleError, 7.0);
                        EXPECT_EQ(p.m_Distance.m_dError, 0.02);
                        EXPECT_EQ(p.m_dAzimuthError, 9.0);
                    }},
        CRecordCase{"TraverseZeroDistanceIsNoDistance", "<GT\nP # # 0\nQ # # #\nR # # 0.001\n",
                    [](const CSurveyObject& o) {
                        // In traverse rows a distance of 0 or "#" means none, while 0.001 counts;
                        // a "#" angle means no angle.
                        const CTraverse& t = o.m_PlanTasks[0].m_Traverses[0];
                        EXPECT_FALSE(t.m_Points[0].m_bHasDistance);
                        EXPECT_FALSE(t.m_Points[1].m_bHasDistance);
                        EXPECT_FALSE(t.m_Points[1].m_bHasAngle);
                        EXPECT_TRUE(t.m_Points[2].m_bHasDistance);
                    }},
        CRecordCase{"TraverseRowsWithoutNameIgnored", "<GT\n# 1,0,0\nP 1,0,0\n",
                    [](const CSurveyObject& o) {
                        // A row named "#" is skipped, so only P remains.
                        EXPECT_EQ(o.m_PlanTasks[0].m_Traverses[0].m_Points.size(), 1u);
                    }}));

// Normalised into the turn, -2,30,15 became 357 deg 29' 45" and reduced the distance by
// -2 deg 31' (12.7 mm over a kilometre); -0,30 lost its sign. A vertical angle keeps its sign
// and its degrees and minutes, in station rows (field 3) and traverse rows (field 4) alike.
TEST(ProjectVerticalAngles, KeepTheirSignAndDropTheirSeconds) {
    const struct {
        const char* m_pszBody;
        // The angle as the reader must keep it, with the sign on the degrees, or on the minutes
        // when the degrees are 0.
        CVerticalAngle m_Expected;
        // For example, -0,30,15 is kept as {0, -30} and reduces by 0.5 degrees, giving 1000 *
        // cos(0.5 deg).
        double m_dDegrees;  // the angle by which the 1000 m are reduced
    } cases[] = {
        {"<GS A\nB 0 1000 -2,30,15\n", {-2, 30}, 2.5},
        {"<GS A\nB 0 1000 -0,30,15\n", {0, -30}, 0.5},
        {"<GS A\nB 0 1000 2,30,45\n", {2, 30}, 2.5},
        {"<GT\nA # # 1000 -2,30,15\n", {-2, 30}, 2.5},
        {"<GT\nA # # 1000 -0,30,15\n", {0, -30}, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszBody);
        std::unique_ptr<CSurveyObject> object = ReadBody(c.m_pszBody);
        ASSERT_NE(object, nullptr);
        const CPlanTask& task = object->m_PlanTasks[0];
        // Traverse cases hold no station, so the distance is taken from the first traverse point
        // instead.
        const CDistanceMeasurement& d = task.m_Stations.IsEmpty() ? task.m_Traverses[0].m_Points[0].m_Distance
                                                                  : task.m_Stations[0].m_Observations[0].m_Distance;
        EXPECT_EQ(d.m_VerticalAngle, c.m_Expected);
        EXPECT_NEAR(d.m_dHorizontal, 1000.0 * std::cos(c.m_dDegrees * kPi / 180.0), 1e-9);
    }
}

// Height networks.
INSTANTIATE_TEST_SUITE_P(
    Height, ProjectRecords,
    ::testing::Values(
        CRecordCase{"TaskNameAndFlag", "<HG \"Нивелирная сеть\" 1\n<HG B 0\n",
                    [](const CSurveyObject& o) {
                        // <HG takes its name, quoted here for the space, and a numeric flag kept
                        // as 1 or 0.
                        EXPECT_EQ(o.m_HeightTasks[0].m_strName, "Нивелирная сеть");
                        EXPECT_EQ(o.m_HeightTasks[0].m_nTaskFlag, 1);
                        EXPECT_EQ(o.m_HeightTasks[1].m_nTaskFlag, 0);
                    }},
        CRecordCase{"LineWeightAndSections", "<HG\n<HT 3.5\nПп1 125.5 0.75\nПп2\n<HT\n# 1 1\n",
                    [](const CSurveyObject& o) {
                        // <HT's field is the weight, 1.0 when absent. Section rows give point,
                        // height difference and length; missing values become 0 and 1.0. The "# 1
                        // 1" row has no point name, so the second line stays empty.
                        const CHeightTask& t = o.m_HeightTasks[0];
                        EXPECT_EQ(t.m_Lines[0].m_dWeight, 3.5);
                        EXPECT_EQ(t.m_Lines[1].m_dWeight, 1.0);
                        ASSERT_EQ(t.m_Lines[0].m_Sections.size(), 2u);
                        const CHeightSection& s = t.m_Lines[0].m_Sections[0];
                        EXPECT_EQ(s.m_strPoint, "Пп1");
                        EXPECT_EQ(s.m_dHeightDiff, 125.5);
                        EXPECT_EQ(s.m_dLength, 0.75);
                        EXPECT_EQ(t.m_Lines[0].m_Sections[1].m_dHeightDiff, 0.0);
                        EXPECT_EQ(t.m_Lines[0].m_Sections[1].m_dLength, 1.0);
                        EXPECT_TRUE(t.m_Lines[1].m_Sections.empty());
                    }},
        CRecordCase{"LineSwitchedOffByItsSecondField", "<HG\n<HT 2 1\nP 1 1\n<HT 3 0\n<HT 4\n",
                    [](const CSurveyObject& o) {
                        // "1" in <HT's second field switches the line off; "0" or absent leaves it
                        // on. The first line has id 1.
                        const CHeightTask& t = o.m_HeightTasks[0];
                        EXPECT_TRUE(IsSwitchedOff(t.m_Lines[0].m_nState));
                        EXPECT_EQ(t.m_Lines[0].GetId(), 1);
                        EXPECT_FALSE(IsSwitchedOff(t.m_Lines[1].m_nState));
                        EXPECT_FALSE(IsSwitchedOff(t.m_Lines[2].m_nState));
                    }},
        CRecordCase{"SectionsCarryTheLineId", "<HT\n<HT\nP 1 1\n",
                    [](const CSurveyObject& o) {
                        // The second line has id 2, and its section's state carries the id in the
                        // high byte: 0x0200.
                        const CHeightLine& line = o.m_HeightTasks[0].m_Lines[1];
                        EXPECT_EQ(line.GetId(), 2);
                        EXPECT_EQ(line.m_Sections[0].m_nState, 0x0200);
                    }}));

// Field surveys and project data.
INSTANTIATE_TEST_SUITE_P(
    Survey, ProjectRecords,
    ::testing::Values(
        CRecordCase{"PolarStationWithOnlyAName", "<TS Пп1\n",
                    [](const CSurveyObject& o) {
                        // A polar station with only a name takes defaults: range coefficient 1,
                        // line mode and vertical circle 1, drawn, format 12. Its name is added to
                        // the control catalogue.
                        const CPolarStation& s = o.m_PolarSurvey[0];
                        EXPECT_EQ(s.m_strName, "Пп1");
                        EXPECT_EQ(s.m_dInstrHeight, 0.0);
                        EXPECT_EQ(s.m_dZeroPlace, 0.0);
                        EXPECT_EQ(s.m_dRangeCoef, 1.0);
                        EXPECT_EQ(s.m_nLineMode, 1);
                        EXPECT_EQ(s.m_nVertCircle, 1);
                        EXPECT_EQ(s.m_bDraw, 1);
                        EXPECT_EQ(s.m_nFlags, 0u);
                        EXPECT_EQ(s.m_nFormat, 12);
                        EXPECT_NE(o.m_Points.Find("Пп1"), nullptr);
                    }},
        CRecordCase{"PolarStationAllFields", "<TS Пп1 1.55 01 101.3 0.5 1.001 11\n",
                    [](const CSurveyObject& o) {
                        // Fields: name, instrument height, a two-character mode, horizon, zero
                        // place, range coefficient, draw field. "01" gives line mode 1 and
                        // vertical circle 2, a given horizon sets kHorizonEntered, and "11" clears
                        // m_bDraw.
                        const CPolarStation& s = o.m_PolarSurvey[0];
                        EXPECT_EQ(s.m_dInstrHeight, 1.55);
                        EXPECT_EQ(s.m_nLineMode, 1);
                        EXPECT_EQ(s.m_nVertCircle, 2);
                        EXPECT_EQ(s.m_dHorizon, 101.3);
                        EXPECT_EQ(s.m_dZeroPlace, 0.5);
                        EXPECT_EQ(s.m_dRangeCoef, 1.001);
                        EXPECT_EQ(s.m_nFlags, CPolarStation::kHorizonEntered);
                        EXPECT_EQ(s.m_bDraw, 0);
                    }},
        CRecordCase{"PolarStationFlagOneAlone", "<TS A 0 1\n",
                    [](const CSurveyObject& o) {
                        // "1" alone sets line mode 2 and leaves the vertical circle at 1.
                        EXPECT_EQ(o.m_PolarSurvey[0].m_nLineMode, 2);
                        EXPECT_EQ(o.m_PolarSurvey[0].m_nVertCircle, 1);
                    }},
        CRecordCase{"CatalogueNamesAreTrimmedAndAdded",
                    "<TS \"  Ст 1 \"\n\" Ор\t\" 1,0,0\n<TM \" Б1\" Б2\n<PN \"С \" О\n<PM М1 \"М2  \"\n",
                    [](const CSurveyObject& o) {
                        // Spaces and tabs at the ends of quoted names are trimmed. All eight names
                        // go to the control catalogue and none to the design points.
                        EXPECT_EQ(o.m_PolarSurvey[0].m_strName, "Ст 1");
                        EXPECT_EQ(o.m_PolarSurvey[0].m_Orientations[0].m_strName, "Ор");
                        EXPECT_EQ(o.m_PerpSurvey[0].m_strStart, "Б1");
                        EXPECT_EQ(o.m_StakeOut[0].m_strName, "С");
                        EXPECT_EQ(o.m_PerpStakeOut[0].m_strSecond, "М2");
                        for (const char* name : {"Ст 1", "Ор", "Б1", "Б2", "С", "О", "М1", "М2"})
                            EXPECT_NE(o.m_Points.Find(name), nullptr) << name;
                        EXPECT_EQ(o.m_Points.GetCount(), 8u);
                        EXPECT_EQ(o.m_DesignPoints.GetCount(), 0u);
                    }},
        CRecordCase{"ExistingCataloguePointIsKept", "<CP\nA 1 2 3\n<TS A\n",
                    [](const CSurveyObject& o) {
                        // <TS on an existing name keeps the point as read from <CP.
                        EXPECT_EQ(o.m_Points.GetCount(), 1u);
                        EXPECT_EQ(Point(o, "A").m_dX, 1.0);
                    }},
        CRecordCase{"OrientationRow", "<TS S\nПп2 359,59,59.5\n",
                    [](const CSurveyObject& o) {
                        // An orientation row is a name and a reading; the seconds keep their
                        // decimals.
                        const CPolarOrientation& r = o.m_PolarSurvey[0].m_Orientations[0];
                        EXPECT_EQ(r.m_strName, "Пп2");
                        ExpectAngle(r.m_angReading, 359, 59, 59.5);
                    }},
        CRecordCase{"ReadingRowAllFields", "<TS S\n<TR\n101 10,20,30 55.5 1.5 90,5,0 0007 0.25 56 33,0,0 54.75 x y 1 2 3\n",
                    [](const CSurveyObject& o) {
                        // The fields "x y" land in the two places that do not matter and are
                        // skipped. Reading names are not added to the control catalogue.
                        const CPolarReading& r = o.m_PolarSurvey[0].m_Readings[0];
                        EXPECT_EQ(r.m_strName, "101");
                        ExpectAngle(r.m_angR, 10, 20, 30.0);
                        EXPECT_EQ(r.m_dD, 55.5);
                        EXPECT_EQ(r.m_dV, 1.5);
                        ExpectAngle(r.m_angB, 90, 5, 0.0);
                        EXPECT_EQ(r.m_strCode, "0007");
                        EXPECT_EQ(r.m_dDH, 0.25);
                        EXPECT_EQ(r.m_dL, 56.0);
                        ExpectAngle(r.m_angA, 33, 0, 0.0);
                        EXPECT_EQ(r.m_dS, 54.75);
                        EXPECT_EQ(r.m_dX, 1.0);
                        EXPECT_EQ(r.m_dY, 2.0);
                        EXPECT_EQ(r.m_dH, 3.0);
                        EXPECT_EQ(r.m_nFormat, 12u);
                        EXPECT_EQ(r.m_nAttr, 1);
                        EXPECT_EQ(r.m_nType, 1u);
                        EXPECT_EQ(o.m_Points.Find("101"), nullptr);
                    }},
        CRecordCase{"PerpendicularTaskAndPoints", "<TM Пп1 Пп2 1\n1 10 5 # #\n2 # # 1010 2010\n3 12.5 # 7 8\n4 # 3\n",
                    [](const CSurveyObject& o) {
                        // "1" as the third field of <TM gives m_bDraw 0. "1 10 5 # #", with only
                        // Sb and Sp, gets format 1. The rows with X and Y, and "4 # 3" with only
                        // Sp, get format 2.
                        const CPerpTask& t = o.m_PerpSurvey[0];
                        EXPECT_EQ(t.m_strStart, "Пп1");
                        EXPECT_EQ(t.m_strEnd, "Пп2");
                        EXPECT_EQ(t.m_bDraw, 0);
                        ASSERT_EQ(t.m_Points.size(), 4u);
                        EXPECT_EQ(t.m_Points[0].m_nFormat, 1);
                        EXPECT_EQ(t.m_Points[0].m_dSb, 10.0);
                        EXPECT_EQ(t.m_Points[0].m_dSp, 5.0);
                        EXPECT_EQ(t.m_Points[1].m_nFormat, 2);
                        EXPECT_EQ(t.m_Points[1].m_dX, 1010.0);
                        EXPECT_EQ(t.m_Points[1].m_dY, 2010.0);
                        EXPECT_EQ(t.m_Points[2].m_nFormat, 2);
                        EXPECT_EQ(t.m_Points[2].m_dSb, 12.5);
                        EXPECT_EQ(t.m_Points[3].m_nFormat, 2);
                    }},
        CRecordCase{"DesignPointRows", "<PP\nТ1 100 200 10 0505 1\nТ2 110 210 11 # 0\nТ1 5\n",
                    [](const CSurveyObject& o) {
                        // <PP rows fill only the design catalogue. A repeated name replaces the
                        // point: Т1 becomes X 5 with flags 0, as Т2's "0" gives 0. The next case
                        // shows "1" as 0x80.
                        EXPECT_EQ(o.m_DesignPoints.GetCount(), 2u);
                        EXPECT_EQ(DesignPoint(o, "Т1").m_dX, 5.0);
                        EXPECT_EQ(DesignPoint(o, "Т1").m_nFlags, 0u);
                        const CControlPoint& t2 = DesignPoint(o, "Т2");
                        EXPECT_EQ(t2.m_dY, 210.0);
                        EXPECT_EQ(t2.m_nFlags, 0u);
                        EXPECT_EQ(o.m_Points.GetCount(), 0u);
                    }},
        CRecordCase{"DesignPointHiddenFlag", "<PP\nТ1 100 200 10 0505 1\n",
                    [](const CSurveyObject& o) { EXPECT_EQ(DesignPoint(o, "Т1").m_nFlags, 0x80u); }},
        CRecordCase{"RouteRowsWriteIntoTheDesignPoints",
                    "<PP\nТ1 1 2 3 0101\n<PL \"Трасса один\" 100 1\nТ1 # 20 # 0202\nТ4 130 230 13 0707\n#\n",
                    [](const CSurveyObject& o) {
                        // Route rows update design points field by field. Т1 keeps X 1 because its
                        // field is "#", while Y 20 and code 0202 replace the old values. The
                        // unnamed "#" row is kept as a route point but adds no design point.
                        const CRoute& r = o.m_Routes[0];
                        EXPECT_EQ(r.m_strName, "Трасса один");
                        EXPECT_EQ(r.m_dStart, 100.0);
                        EXPECT_EQ(r.m_bDraw, 0);
                        ASSERT_EQ(r.m_Points.size(), 3u);
                        EXPECT_EQ(r.m_Points[2].m_strName, "");
                        const CControlPoint& t1 = DesignPoint(o, "Т1");
                        EXPECT_EQ(t1.m_dX, 1.0);
                        EXPECT_EQ(t1.m_dY, 20.0);
                        EXPECT_EQ(t1.m_strCode, "0202");
                        const CControlPoint& t4 = DesignPoint(o, "Т4");
                        EXPECT_EQ(t4.m_dX, 130.0);
                        EXPECT_EQ(t4.m_dH, 13.0);
                        EXPECT_EQ(t4.m_strCode, "0707");
                        EXPECT_EQ(o.m_DesignPoints.GetCount(), 2u);
                    }},
        CRecordCase{"ParcelRows", "<PS Участок 1500.5\nA 1 2\nB\n",
                    [](const CSurveyObject& o) {
                        // Parcel rows add design points even without coordinates, as B shows; an
                        // absent draw field leaves it drawn.
                        const CParcel& p = o.m_Areas[0];
                        EXPECT_EQ(p.m_dStart, 1500.5);
                        EXPECT_EQ(p.m_bDraw, 1);
                        EXPECT_EQ(p.m_Points.size(), 2u);
                        EXPECT_EQ(DesignPoint(o, "A").m_dY, 2.0);
                        EXPECT_NE(o.m_DesignPoints.Find("B"), nullptr);
                    }},
        CRecordCase{"StakeOutRowsAddDesignPoints", "<PN Пп1 Пп2 1\nТ1\nТ3\n<PM A B\nТ2\n",
                    [](const CSurveyObject& o) {
                        // Stake-out rows add Т1, Т3 and Т2 as design points, while the two tasks'
                        // reference names Пп1, Пп2, A and B go to the control catalogue.
                        const CStakeOutTask& t = o.m_StakeOut[0];
                        EXPECT_EQ(t.m_strName, "Пп1");
                        EXPECT_EQ(t.m_strSecond, "Пп2");
                        EXPECT_EQ(t.m_bDraw, 0);
                        ASSERT_EQ(t.m_Points.size(), 2u);
                        EXPECT_EQ(t.m_Points[1].m_strName, "Т3");
                        EXPECT_EQ(o.m_PerpStakeOut[0].m_bDraw, 1);
                        EXPECT_EQ(o.m_DesignPoints.GetCount(), 3u);
                        EXPECT_EQ(o.m_Points.GetCount(), 4u);
                    }}));

// ---- the record format of a reading row

struct CReadingFormatCase {
    const char* m_pszName;
    // One reading row after "<TS S" and "<TR".
    const char* m_pszRow;
    // The expected m_nFormat of that reading.
    uint32_t m_nFormat;
};

void PrintTo(const CReadingFormatCase& c, std::ostream* os) { *os << c.m_pszName; }

class ReadingFormat : public ::testing::TestWithParam<CReadingFormatCase> {};

TEST_P(ReadingFormat, FollowsTheFieldsGiven) {
    const CReadingFormatCase& c = GetParam();
    std::unique_ptr<CSurveyObject> object = ReadBody(std::string("<TS S\n<TR\n") + c.m_pszRow + "\n");
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->m_PolarSurvey[0].m_Readings.size(), 1u);
    // The format follows from which fields hold values.
    EXPECT_EQ(object->m_PolarSurvey[0].m_Readings[0].m_nFormat, c.m_nFormat) << c.m_pszRow;
}

// Traced: V with dH gives 5, A with S gives 9, X and Y give 10, and X, Y, H with V give 11. A
// complete row, a single R, D, B, S or L, or a bare name all give 12. Fields 10 and 11 change
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Io, ReadingFormat,
    ::testing::Values(
        CReadingFormatCase{"CompleteRow", "p 1,0,0 10 1.5 90,0,0 01 1 10 5,0,0 10 # # 1 2 3", 12},
        CReadingFormatCase{"FieldsTenAndElevenDoNotMatter", "p 1 2 3 4 5 6 7 8 9 a b 12 13 14", 12},
        CReadingFormatCase{"OnlyR", "p 1,0,0", 12},
        CReadingFormatCase{"OnlyD", "p # 10", 12},
        CReadingFormatCase{"OnlyB", "p # # # 90,0,0", 12},
        CReadingFormatCase{"VAndDH", "p # # 1.5 # # 0.25", 5},
        CReadingFormatCase{"AAndS", "p # # # # # # # 45,0,0 80", 9},
        CReadingFormatCase{"OnlyXAndY", "p # # # # 0001 # # # # # # 1000 2000", 10},
        CReadingFormatCase{"XYHAndV", "p # # 1.3 # # # # # # # # 1001 2001 150", 11},
        CReadingFormatCase{"OnlyS", "p # # # # # # # # 80", 12},
        CReadingFormatCase{"OnlyL", "p # # # # # # 33", 12},
        CReadingFormatCase{"OnlyAName", "p", 12}));

// ---- side effects on the settings store

TEST(ProjectFileProfile, ObjectFlagStoresDuEnabled) {
    // The flag is written as 1 and nothing else goes to the store.
    CMemoryProfile profile;
    ASSERT_NE(ReadBody("<OO 1\n", profile), nullptr);
    EXPECT_EQ(profile.ReadInt(profile::kAzimuthsEnabled), 1);
    EXPECT_EQ(profile.Values().size(), 1u);
}

TEST(ProjectFileProfile, ObjectFlagOffLeavesTheStoreAlone) {
    // An off or absent flag writes nothing, so the 1 set beforehand stays.
    CMemoryProfile profile;
    profile.WriteInt(profile::kAzimuthsEnabled, 1);
    ASSERT_NE(ReadBody("<OO 0\n<OO\n<OO #\n", profile), nullptr);
    EXPECT_EQ(profile.ReadInt(profile::kAzimuthsEnabled), 1);
    EXPECT_EQ(profile.Values().size(), 1u);
}

TEST(ProjectFileProfile, SettingsWithErrorsStoreTheDefaults) {
    CMemoryProfile profile;
    // Errors go to the store in thousandths. 12.5 becomes 12500. The absent angle error writes its
    // reset default 15 as 15000. 0.0149 becomes 14, truncated, not rounded. 25 becomes 25000. With
    // the <OO flag that makes five values.
    std::unique_ptr<CSurveyObject> object = ReadBody("<OO 1\n<GO 12.5 # 0.0149 25\n", profile);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(profile.ReadInt(profile::kAzimuthsEnabled), 1);
    EXPECT_EQ(profile.ReadInt(profile::kErrDirection), 12500);
    EXPECT_EQ(profile.ReadInt(profile::kErrTraverseAngle), 15000);  // reset to 15 first
    EXPECT_EQ(profile.ReadInt(profile::kErrStationDistance), 14);   // truncated thousandths
    EXPECT_EQ(profile.ReadInt(profile::kErrStationAzimuth), 25000);
    EXPECT_EQ(profile.Values().size(), 5u);
}

TEST(ProjectFileProfile, SettingsWithoutErrorsLeaveTheStoreAlone) {
    CMemoryProfile profile;
    // Options without errors, and an empty <GO, leave the store untouched.
    ASSERT_NE(ReadBody("<GO # # # # 0234 5\n<GO\n", profile), nullptr);
    EXPECT_TRUE(profile.Values().empty());
}

TEST(ProjectFileProfile, SettingsWithTestLevelsStoreThem) {
    CMemoryProfile profile;
    // Levels go to the store in thousandths of a percent: 0.1 becomes 100 and 99.5 becomes 99500;
    // the absent test power writes its default 80 as 80000.
    ASSERT_NE(ReadBody("<GO # # # # # # # # # # # # # 0.1 # 99.5\n", profile), nullptr);
    EXPECT_EQ(profile.ReadInt(profile::kTestSignificance), 100);  // thousandths of a percent
    EXPECT_EQ(profile.ReadInt(profile::kTestPower), 80000);       // the default, as read
    EXPECT_EQ(profile.ReadInt(profile::kEllipseConfidence), 99500);
    EXPECT_EQ(profile.Values().size(), 3u);
}

TEST(ProjectFileProfile, NewStationsTakeTheirErrorsFromTheStore) {
    // Values stored in thousandths come back divided: 7000 gives 7.0, 3 gives 0.003 and 4500 gives
    // 4.5.
    CMemoryProfile profile;
    profile.WriteInt(profile::kErrStation, 7000);
    profile.WriteInt(profile::kErrStationDistance, 3);
    profile.WriteInt(profile::kErrStationAzimuth, 4500);
    std::unique_ptr<CSurveyObject> object = ReadBody("<GS A\n<GS B 1\n", profile);
    ASSERT_NE(object, nullptr);
    const CStation& a = object->m_PlanTasks[0].m_Stations[0];
    EXPECT_EQ(a.m_dDirectionError, 7.0);
    EXPECT_EQ(a.m_dDistanceError, 0.003);
    EXPECT_EQ(a.m_dAzimuthError, 4.5);
    // A direction error on the <GS line wins over the store.
    EXPECT_EQ(object->m_PlanTasks[0].m_Stations[1].m_dDirectionError, 1.0);
}

TEST(ProjectFileProfile, FileStoredErrorsReachStationsReadLater) {
    CMemoryProfile profile;
    // The errors <GO writes to the store are the ones the later station reads as its defaults.
    std::unique_ptr<CSurveyObject> object = ReadBody("<GO 1 2 0.5 4\n<GS A\n", profile);
    ASSERT_NE(object, nullptr);
    // "Err PNS Dist" and "Err PNS DU" now hold the file's values.
    EXPECT_EQ(object->m_PlanTasks[0].m_Stations[0].m_dDistanceError, 0.5);
    EXPECT_EQ(object->m_PlanTasks[0].m_Stations[0].m_dAzimuthError, 4.0);
}

// ---- the 8-bit identifiers: a 256th station, traverse or levelling line is not taken

struct CLimitCase {
    const char* m_pszName;
    // Written before the children, and again after them to open a second task.
    const char* m_pszParent;  // the tag line before the children
    // Formatted once per child with its number.
    const char* m_pszChild;   // a tag line with %d for the child's number
    // Each child gets one row, so a child skipped with its row leaves the previous child's row
    // count unchanged.
    const char* m_pszRow;     // one row under each child
    // Either a fixed text or one holding %d for the child's number.
    std::string m_strWarning;
};

void PrintTo(const CLimitCase& c, std::ostream* os) { *os << c.m_pszName; }

class IdentifierLimit : public ::testing::TestWithParam<CLimitCase> {};

// Under one parent, 257 children are read: the first 255 are kept and the last two are skipped
// with a warning each. A second parent then takes child 999, showing the limit counts per task.
TEST_P(IdentifierLimit, SkipsTheExtraChildAndItsRowsWithAWarning) {
    const CLimitCase& c = GetParam();
    std::string body = std::string(c.m_pszParent) + "\n";
    for (int i = 1; i <= 257; ++i) body += Format(c.m_pszChild, i) + "\n" + c.m_pszRow + "\n";
    body += std::string(c.m_pszParent) + "\n" + Format(c.m_pszChild, 999) + "\n" + c.m_pszRow + "\n";
    CMemoryProfile profile;
    CProjectReadResult result = ReadUtf8("TVB V5.0\nТест\n" + body, profile);
    ASSERT_NE(result.m_pObject, nullptr);
    ASSERT_EQ(result.m_Warnings.size(), 2u);
    // A warning with %d gets the child's number; a fixed text is compared as it is.
    auto expected = [&c](int number) {
        return c.m_strWarning.find("%d") == std::string::npos ? c.m_strWarning : Format(c.m_strWarning, number);
    };
    EXPECT_EQ(result.m_Warnings[0], expected(256));
    EXPECT_EQ(result.m_Warnings[1], expected(257));
    const CSurveyObject& o = *result.m_pObject;
    if (std::string(c.m_pszParent) == "<GG") {
        ASSERT_EQ(o.m_PlanTasks.GetCount(), 2u);
        const CPlanTask& task = o.m_PlanTasks[0];
        const bool stations = std::string(c.m_pszChild).starts_with("<GS");
        const size_t count = stations ? task.m_Stations.GetCount() : task.m_Traverses.GetCount();
        ASSERT_EQ(count, 255u);
        if (stations) {
            // The last kept station is S255 with id 255. It has exactly one observation, so S256's
            // row did not attach to it.
            EXPECT_EQ(task.m_Stations[254].m_strName, "S255");
            EXPECT_EQ(task.m_Stations[254].GetId(), 255);
            EXPECT_EQ(task.m_Stations[254].m_Observations.size(), 1u);
            EXPECT_EQ(o.m_PlanTasks[1].m_Stations.GetCount(), 1u);
        } else {
            EXPECT_EQ(task.m_Traverses[254].m_Points.size(), 1u);
            // 0xFF20 is id 255 in the high byte with the 0x20 that traverse states carry.
            EXPECT_EQ(task.m_Traverses[254].m_Points[0].m_nAngleState, 0xFF20);
            EXPECT_EQ(o.m_PlanTasks[1].m_Traverses.GetCount(), 1u);
        }
    } else {
        ASSERT_EQ(o.m_HeightTasks.GetCount(), 2u);
        ASSERT_EQ(o.m_HeightTasks[0].m_Lines.GetCount(), 255u);
        EXPECT_EQ(o.m_HeightTasks[0].m_Lines[254].m_Sections.size(), 1u);
        EXPECT_EQ(o.m_HeightTasks[1].m_Lines.GetCount(), 1u);
    }
}

// The station warning is spelled out with %d; the traverse and line warnings are constants the
// reader provides.
INSTANTIATE_TEST_SUITE_P(
    Io, IdentifierLimit,
    ::testing::Values(
        CLimitCase{"Stations", "<GG", "<GS S%d", "T 1,0,0",
                   "В задаче не может быть больше 255 станций. Станция S%d не добавлена."},
        CLimitCase{"Traverses", "<GG", "<GT %d", "P 1,0,0", kTooManyTraverses},
        CLimitCase{"LevellingLines", "<HG", "<HT %d", "P 1 1", kTooManyLines}));

}  // namespace
