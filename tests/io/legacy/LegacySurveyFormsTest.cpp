// The archive forms of the field-survey and project-data records: byte layouts written out
// field by field, the three reading versions, the code padding, the horizon rule, the counted
// lists a station carries, the two framings, and round trips of every record kind.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "io/legacy/ArchiveStream.h"
#include "io/legacy/LegacySurveyForms.h"
#include "model/settings/Profile.h"
#include "model/records/ProjectRecords.h"
#include "model/records/SurveyRecords.h"

namespace {

// Written after the record under test; reading it back right after the reader proves the record
// consumed exactly its own bytes, no more and no fewer.
constexpr uint8_t kEndMark = 0xA5;

// Builds an angle from degrees, minutes and seconds through SetDms, for the written values and the
// expected ones alike.
CAngleValue Dms(int32_t d, uint16_t m, double s) {
    CAngleValue angle;
    angle.SetDms(d, m, s);
    return angle;
}

// The fields of one reading in archive order; the defaults are the values the tests expect back,
// and single members such as the name or the code are changed per case.
struct CReadingFields {
    int32_t m_nAttr = 3;
    uint32_t m_nType = 0x81;
    std::string m_strName = "Т17";
    CAngleValue m_angR = Dms(10, 20, 30.5);
    double m_dL = 56.5;
    double m_dD = 55.25;
    CAngleValue m_angB = Dms(90, 5, 0);
    double m_dDH = 0.25;
    double m_dV = 1.5;
    double m_dX = 1000.5;
    double m_dY = 2000.25;
    double m_dH = 150.125;
    CAngleValue m_angA = Dms(33, 0, 1);
    double m_dS = 54.75;
    uint32_t m_nFormat = 12;
    uint32_t m_nCode = 7;
};

// A reading written field by field in the given version.
void PutReading(CArchiveWriter& out, const CReadingFields& f, int version) {
    // D follows L only from version 2 and the 32-bit code closes the record only from version 3,
    // so a version-1 reading is 12 bytes shorter than a version-3 one.
    out.WriteI32(f.m_nAttr);
    out.WriteU32(f.m_nType);
    out.WriteString(f.m_strName);
    out.WriteAngle(f.m_angR);
    out.WriteDouble(f.m_dL);
    if (version >= 2) out.WriteDouble(f.m_dD);
    out.WriteAngle(f.m_angB);
    out.WriteDouble(f.m_dDH);
    out.WriteDouble(f.m_dV);
    out.WriteDouble(f.m_dX);
    out.WriteDouble(f.m_dY);
    out.WriteDouble(f.m_dH);
    out.WriteAngle(f.m_angA);
    out.WriteDouble(f.m_dS);
    out.WriteU32(f.m_nFormat);
    if (version >= 3) out.WriteU32(f.m_nCode);
}

// The fields of a station head in archive order; the defaults are the values
// CountedListsOfTheStationAreConsumed expects back.
struct CStationFields {
    std::string m_strName = "ПП1";
    double m_dRangeCoef = 100.0;
    uint16_t m_nLineMode = 2;
    double m_dInstrHeight = 1.45;
    double m_dHorizon = 0.0;
    double m_dZeroPlace = 0.5;
    int32_t m_nNumber = 4;
    uint32_t m_nFlags = 1;
    uint16_t m_nVertCircle = 2;
    double m_dLimbZero = 0.75;
    double m_dX = 10.0, m_dY = 20.0, m_dH = 30.0;
    uint16_t m_nFormat = 5;
    uint16_t m_bDraw = 0;
    std::vector<uint16_t> m_List1;  // the counted 16-bit lists; N + 1 values follow a count N
    std::vector<uint16_t> m_List2;
};

// The count is the size less one, then every value follows; an empty list writes count 0 and
// nothing else, so {9, 8, 7} gives 2, 9, 8, 7.
void PutCounted(CArchiveWriter& out, const std::vector<uint16_t>& values) {
    out.WriteU16(static_cast<uint16_t>(values.empty() ? 0 : values.size() - 1));
    for (uint16_t value : values) out.WriteU16(value);
}

// A station head up to and including its two counted lists.
void PutStationHead(CArchiveWriter& out, const CStationFields& f) {
    // Only the head: the caller must follow it with the reading count, the readings, the
    // orientation count and the orientations, as the tests do, before the reader sees a whole
    // station.
    out.WriteString(f.m_strName);
    out.WriteDouble(f.m_dRangeCoef);
    out.WriteU16(f.m_nLineMode);
    out.WriteDouble(f.m_dInstrHeight);
    out.WriteDouble(f.m_dHorizon);
    out.WriteDouble(f.m_dZeroPlace);
    out.WriteI32(f.m_nNumber);
    out.WriteU32(f.m_nFlags);
    out.WriteU16(f.m_nVertCircle);
    out.WriteDouble(f.m_dLimbZero);
    out.WriteDouble(f.m_dX);
    out.WriteDouble(f.m_dY);
    out.WriteDouble(f.m_dH);
    out.WriteU16(f.m_nFormat);
    out.WriteU16(f.m_bDraw);
    PutCounted(out, f.m_List1);
    PutCounted(out, f.m_List2);
}

// Reads a whole station from bytes that end in kEndMark and checks, with non-fatal expectations,
// that the reader stopped exactly before the mark and that nothing follows it; the station is
// returned even when a check failed.
CPolarStation ReadStation(const std::string& bytes, int version, const CProfile& profile) {
    CArchiveReader in(bytes);
    CPolarStation station;
    ReadPolarStationArchive(in, station, version, profile);
    EXPECT_EQ(in.ReadU8(), kEndMark) << "the station did not end where it should";
    EXPECT_TRUE(in.AtEnd());
    return station;
}

}  // namespace

// Version 1 has neither D nor the code, version 2 adds D, version 3 the code.
TEST(LegacySurveyFormsTest, ReadingVersions) {
    // One set of fields is written in each version; only D and the code differ in what comes back.
    const CReadingFields f;
    struct Case {
        int m_nVersion;
        double m_dD;
        const char* m_szCode;
    };
    // Version 1 leaves D at 0 and the code empty; version 3 turns code 7 into "0007" by the
    // default length of 4.
    const Case cases[] = {{1, 0.0, ""}, {2, 55.25, ""}, {3, 55.25, "0007"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_nVersion);
        CArchiveWriter out;
        PutReading(out, f, c.m_nVersion);
        // The mark after the record shows that each version reads exactly the fields it wrote.
        out.WriteU8(kEndMark);
        // An empty profile, so the code length is the default.
        CMemoryProfile profile;
        CArchiveReader in(out.Bytes());
        CPolarReading reading;
        ReadPolarReadingArchive(in, reading, c.m_nVersion, profile);
        EXPECT_EQ(in.ReadU8(), kEndMark);
        EXPECT_EQ(reading.m_nAttr, 3);
        EXPECT_EQ(reading.m_nType, 0x81u);
        EXPECT_EQ(reading.m_strName, "Т17");
        EXPECT_EQ(reading.m_angR, f.m_angR);
        EXPECT_EQ(reading.m_dL, 56.5);
        EXPECT_EQ(reading.m_dD, c.m_dD);
        EXPECT_EQ(reading.m_angB, f.m_angB);
        EXPECT_EQ(reading.m_dDH, 0.25);
        EXPECT_EQ(reading.m_dV, 1.5);
        EXPECT_EQ(reading.m_dX, 1000.5);
        EXPECT_EQ(reading.m_dY, 2000.25);
        EXPECT_EQ(reading.m_dH, 150.125);
        EXPECT_EQ(reading.m_angA, f.m_angA);
        EXPECT_EQ(reading.m_dS, 54.75);
        EXPECT_EQ(reading.m_nFormat, 12u);
        EXPECT_EQ(reading.m_strCode, c.m_szCode);
    }
}

// The code of version 3 is its digits zero-padded to "Code Length" (default 4); a longer code
// is kept whole.
TEST(LegacySurveyFormsTest, CodeTextFollowsTheCodeLength) {
    struct Case {
        int m_nCodeLength;  // 0: the store has no value
        uint32_t m_nCode;
        const char* m_szText;
    };
    // A missing value or 4 pads 7 to "0007"; length 2 is shorter than "123", which stays whole;
    // length 6 pads 42 to "000042"; code 0 still pads to four zeros; the largest 32-bit code keeps
    // its ten digits.
    const Case cases[] = {{0, 7, "0007"},  {4, 7, "0007"},     {2, 123, "123"},
                          {6, 42, "000042"}, {0, 0, "0000"}, {0, 4294967295u, "4294967295"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_szText);
        CReadingFields f;
        f.m_nCode = c.m_nCode;
        CArchiveWriter out;
        PutReading(out, f, 3);
        CMemoryProfile profile;
        // A length of 0 in the case means the key is not written at all, not that 0 is stored.
        if (c.m_nCodeLength) profile.WriteInt(profile::kCodeLength, c.m_nCodeLength);
        CArchiveReader in(out.Bytes());
        CPolarReading reading;
        ReadPolarReadingArchive(in, reading, 3, profile);
        EXPECT_EQ(reading.m_strCode, c.m_szText);
    }
}

// LegacyCodeNumber turns code text back into its number, giving 0 for anything that is not plain
// decimal digits or that exceeds 32 bits.
TEST(LegacySurveyFormsTest, CodeNumbers) {
    struct Case {
        const char* m_szCode;
        uint32_t m_nNumber;
    };
    // Leading zeros do not count toward the limit: a long run of zeros before 1 still gives 1,
    // while 4294967296, one above the 32-bit maximum, gives 0 like text that is not a number.
    const Case cases[] = {{"0007", 7},  {"7", 7},           {"123456", 123456}, {"4294967295", 4294967295u},
                          {"", 0},      {"4294967296", 0},  {"12a", 0},         {" 12", 0},
                          {"-5", 0},    {"000000000000000000001", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_szCode);
        EXPECT_EQ(LegacyCodeNumber(c.m_szCode), c.m_nNumber);
    }
}

// "ГИ задан": an instrument height of 0 with a horizon given sets bit 2; the stored flags are
// kept otherwise.
TEST(LegacySurveyFormsTest, HorizonEnteredRule) {
    struct Case {
        double m_dInstrHeight;
        double m_dHorizon;
        uint32_t m_nStored;
        uint32_t m_nRead;
    };
    // Bit 2 (value 4) is set only when the height is 0 and the horizon is not, so 0x1 reads as 0x5
    // and a negative horizon of -3 also counts as given; a zero horizon or a nonzero height leaves
    // the stored flags, including a stored bit 2, as they were.
    const Case cases[] = {
        {0.0, 102.5, 0x1, 0x5}, {1.5, 102.5, 0x1, 0x1}, {0.0, 0.0, 0x3, 0x3},
        {1.5, 0.0, 0x4, 0x4},   {0.0, -3.0, 0x0, 0x4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_dInstrHeight << " " << c.m_dHorizon);
        CStationFields f;
        f.m_dInstrHeight = c.m_dInstrHeight;
        f.m_dHorizon = c.m_dHorizon;
        f.m_nFlags = c.m_nStored;
        CArchiveWriter out;
        PutStationHead(out, f);
        out.WriteU16(0);  // readings
        out.WriteU16(0);  // orientations
        out.WriteU8(kEndMark);
        CMemoryProfile profile;
        const CPolarStation station = ReadStation(out.Bytes(), 3, profile);
        EXPECT_EQ(station.m_nFlags, c.m_nRead);
        // The horizon itself comes back as stored whatever happens to the flags.
        EXPECT_EQ(station.m_dHorizon, c.m_dHorizon);
    }
}

// A count N of the two 16-bit lists is followed by N + 1 values (none when N is 0); they are
// consumed and dropped, and the readings and orientations that follow line up.
TEST(LegacySurveyFormsTest, CountedListsOfTheStationAreConsumed) {
    struct Case {
        std::vector<uint16_t> m_List1;
        std::vector<uint16_t> m_List2;
    };
    // Lists of 0, 2, 3 and 4 values give counts 0, 1, 2 and 3 in the bytes.
    const Case cases[] = {{{}, {}}, {{1, 2}, {}}, {{}, {9, 8, 7}}, {{5, 6, 7, 8}, {1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_List1.size() << "/" << c.m_List2.size());
        CStationFields f;
        f.m_List1 = c.m_List1;
        f.m_List2 = c.m_List2;
        CArchiveWriter out;
        PutStationHead(out, f);
        // Two readings follow the head, both in version 2 to match the version passed to
        // ReadStation, so each carries D and no code.
        out.WriteU16(2);
        CReadingFields first;
        PutReading(out, first, 2);
        CReadingFields second;
        // A second name tells the two readings apart, showing the reader neither skipped nor
        // repeated one.
        second.m_strName = "Т18";
        PutReading(out, second, 2);
        // One orientation: its name, its reading angle and two doubles that read back as m_dX and
        // m_dY.
        out.WriteU16(1);
        out.WriteString("Ор");
        out.WriteAngle(Dms(359, 59, 59.5));
        out.WriteDouble(5.0);
        out.WriteDouble(6.0);
        out.WriteU8(kEndMark);
        CMemoryProfile profile;
        const CPolarStation station = ReadStation(out.Bytes(), 2, profile);
        // Every head field reads back as written; the readings and orientations below only line up
        // if both lists were skipped by exactly their length.
        EXPECT_EQ(station.m_strName, "ПП1");
        EXPECT_EQ(station.m_dRangeCoef, 100.0);
        EXPECT_EQ(station.m_nLineMode, 2);
        EXPECT_EQ(station.m_dInstrHeight, 1.45);
        EXPECT_EQ(station.m_dZeroPlace, 0.5);
        EXPECT_EQ(station.m_nNumber, 4);
        EXPECT_EQ(station.m_nVertCircle, 2);
        EXPECT_EQ(station.m_dLimbZero, 0.75);
        EXPECT_EQ(station.m_dX, 10.0);
        EXPECT_EQ(station.m_dY, 20.0);
        EXPECT_EQ(station.m_dH, 30.0);
        EXPECT_EQ(station.m_nFormat, 5);
        EXPECT_EQ(station.m_bDraw, 0);
        ASSERT_EQ(station.m_Readings.size(), 2u);
        EXPECT_EQ(station.m_Readings[0].m_strName, "Т17");
        EXPECT_EQ(station.m_Readings[1].m_strName, "Т18");
        EXPECT_EQ(station.m_Readings[1].m_dD, 55.25);
        ASSERT_EQ(station.m_Orientations.size(), 1u);
        EXPECT_EQ(station.m_Orientations[0].m_strName, "Ор");
        EXPECT_EQ(station.m_Orientations[0].m_angReading, Dms(359, 59, 59.5));
        EXPECT_EQ(station.m_Orientations[0].m_dX, 5.0);
        EXPECT_EQ(station.m_Orientations[0].m_dY, 6.0);
    }
}

// A number that is not finite is no value: the member keeps its default.
TEST(LegacySurveyFormsTest, NonFiniteNumbersKeepTheDefaults) {
    // NaN in the range coefficient is expected back as 1.0 and infinity in the instrument height
    // as 0.0, the members' defaults.
    CStationFields f;
    f.m_dRangeCoef = std::numeric_limits<double>::quiet_NaN();
    f.m_dInstrHeight = std::numeric_limits<double>::infinity();
    CArchiveWriter out;
    PutStationHead(out, f);
    out.WriteU16(0);
    out.WriteU16(0);
    out.WriteU8(kEndMark);
    CMemoryProfile profile;
    const CPolarStation station = ReadStation(out.Bytes(), 3, profile);
    EXPECT_EQ(station.m_dRangeCoef, 1.0);
    EXPECT_EQ(station.m_dInstrHeight, 0.0);
}

// The object's collections: 16-bit count, 32-bit counter, records that keep their numbers.
// Lists inside a record: 16-bit count and records.
TEST(LegacySurveyFormsTest, CollectionAndListFraming) {
    // Three tasks get numbers 1, 2 and 3 from the collection.
    CCollection<CPerpTask> tasks;
    for (int i = 0; i < 3; ++i) tasks.Add(std::make_unique<CPerpTask>());
    tasks.RemoveAt(1);  // numbers 1 and 3 stay, the counter 3
    // tasks[1] is now the task numbered 3; it gets two points so a record with a nested list is
    // written.
    tasks[1].m_Points.resize(2);
    tasks[1].m_Points[1].m_strName = "Б";

    CArchiveWriter out;
    WritePerpSurveyArchive(out, tasks);
    const std::string& bytes = out.Bytes();
    ASSERT_GE(bytes.size(), 6u);
    // The collection opens with count 2 in two bytes and then counter 3 in four, low byte first.
    EXPECT_EQ(bytes.substr(0, 6), std::string("\x02\x00\x03\x00\x00\x00", 6));

    CArchiveReader in(bytes);
    CCollection<CPerpTask> read;
    ReadPerpSurveyArchive(in, read);
    EXPECT_TRUE(in.AtEnd());
    // Records keep their written numbers 1 and 3 rather than being renumbered, and the counter
    // comes back as 3, not as the count 2.
    ASSERT_EQ(read.GetCount(), 2u);
    EXPECT_EQ(read[0].m_nNumber, 1);
    EXPECT_EQ(read[1].m_nNumber, 3);
    EXPECT_EQ(read.GetCounter(), 3);
    ASSERT_EQ(read[1].m_Points.size(), 2u);
    EXPECT_EQ(read[1].m_Points[1].m_strName, "Б");
    // The next record gets counter + 1.
    EXPECT_EQ(read.Add(std::make_unique<CPerpTask>())->m_nNumber, 4);

    // The list of a perpendicular task sits after its number: count 2 of the second task.
    CArchiveWriter one;
    WritePerpTaskArchive(one, tasks[1]);
    // Offset 42: the count follows the empty start and end names at one byte each, the four
    // coordinates, the 16-bit kind and draw flag, and the 32-bit number.
    const size_t countAt = 1 + 1 + 4 * 8 + 2 + 2 + 4;  // two empty names, four doubles, kind, draw, number
    EXPECT_EQ(one.Bytes().substr(countAt, 2), std::string("\x02\x00", 2));
}

// A negative stored counter is taken as 0, so the first record added afterwards gets number 1.
TEST(LegacySurveyFormsTest, NegativeCounterReadsAsZero) {
    CArchiveWriter out;
    // Zero routes, then a counter of -7.
    out.WriteU16(0);
    out.WriteI32(-7);
    CArchiveReader in(out.Bytes());
    CCollection<CRoute> routes;
    ReadRoutesArchive(in, routes);
    EXPECT_EQ(routes.GetCounter(), 0);
    EXPECT_EQ(routes.Add(std::make_unique<CRoute>())->m_nNumber, 1);
}

// Every record kind written and read back is the same record.
TEST(LegacySurveyFormsTest, EveryRecordKindRoundTrips) {
    // Every record is written and read back in the version-3 form; the empty profile leaves the
    // code length at 4.
    CMemoryProfile profile;

    CPolarStation station;
    station.m_strName = "Ст 1";
    station.m_nNumber = 9;
    // Flags 0x7 with a nonzero height: the horizon rule leaves them as written.
    station.m_nFlags = 0x7;
    station.m_dX = 1.5;
    station.m_dY = -2.5;
    station.m_dH = 3.25;
    station.m_nLineMode = 2;
    station.m_dInstrHeight = 1.6;
    station.m_dHorizon = 101.3;
    station.m_dZeroPlace = -0.5;
    station.m_dRangeCoef = 1.001;
    station.m_nVertCircle = 2;
    station.m_dLimbZero = 3.0;
    station.m_nFormat = 11;
    station.m_bDraw = 0;
    station.m_Orientations.push_back({"О1", 100.0, 200.0, Dms(12, 34, 56.75)});
    CPolarReading reading;
    reading.m_strName = "101";
    reading.m_nAttr = -4;
    reading.m_nType = 0xFFFFFFFF;
    reading.m_angR = Dms(1, 2, 3.5);
    reading.m_dL = 4.5;
    reading.m_angB = Dms(88, 0, 0);
    reading.m_dDH = -1.25;
    reading.m_dV = 1.7;
    reading.m_dD = 99.5;
    reading.m_angA = Dms(359, 59, 59.99);
    reading.m_dS = 98.75;
    reading.m_dX = 1e6;
    reading.m_dY = -1e-6;
    reading.m_dH = 0.001;
    reading.m_nFormat = 15;
    // The codes are given in the form the reader yields: "0042" already has four digits and
    // "123456" is longer than four, so the padding on reading returns the same text.
    reading.m_strCode = "0042";
    station.m_Readings.push_back(reading);
    reading.m_strName = "102";
    reading.m_strCode = "123456";
    // The second reading is a copy of the first with another name and code.
    station.m_Readings.push_back(reading);
    {
        CArchiveWriter out;
        WritePolarStationArchive(out, station);
        CArchiveReader in(out.Bytes());
        CPolarStation read;
        ReadPolarStationArchive(in, read, 3, profile);
        EXPECT_TRUE(in.AtEnd());
        EXPECT_EQ(read, station);
    }

    CPerpTask perp;
    perp.m_nNumber = 2;
    perp.m_strStart = "А";
    perp.m_strEnd = "Б";
    perp.m_dStartX = 1;
    perp.m_dStartY = 2;
    perp.m_dEndX = 3;
    perp.m_dEndY = 4;
    perp.m_nKind = 1;
    perp.m_bDraw = 0;
    CPerpPoint perpPoint;
    perpPoint.m_strName = "1";
    perpPoint.m_nAttr = 2;
    perpPoint.m_nType = 3;
    perpPoint.m_dSb = 10;
    perpPoint.m_dSp = -5;
    perpPoint.m_angA = Dms(45, 0, 0);
    perpPoint.m_dDist = 11.18;
    perpPoint.m_dX = 7;
    perpPoint.m_dY = 8;
    perpPoint.m_dH = 9;
    perpPoint.m_nFormat = 2;
    // A default-constructed point rides along, so a point of default values also round trips.
    perp.m_Points = {perpPoint, CPerpPoint()};
    {
        CArchiveWriter out;
        WritePerpTaskArchive(out, perp);
        CArchiveReader in(out.Bytes());
        CPerpTask read;
        ReadPerpTaskArchive(in, read);
        EXPECT_TRUE(in.AtEnd());
        EXPECT_EQ(read, perp);
    }

    CParcel parcel;
    parcel.m_nNumber = 5;
    parcel.m_strName = "Участок у реки";
    parcel.m_dStart = 1234.5;
    parcel.m_bDraw = 0;
    parcel.m_Points.push_back({"Д1", 7, 8, Dms(10, 0, 0), 12.5, 100.25});
    parcel.m_Points.push_back({"Д2", 1, 1, Dms(190, 30, 0), 0, 112.75});
    {
        CArchiveWriter out;
        WritePointChainArchive(out, parcel);
        CArchiveReader in(out.Bytes());
        CParcel read;
        ReadPointChainArchive(in, read);
        EXPECT_TRUE(in.AtEnd());
        // Only the CPointChain part of the parcel is compared.
        EXPECT_EQ(static_cast<const CPointChain&>(read), static_cast<const CPointChain&>(parcel));
    }

    CStakeOutTask stake;
    stake.m_strName = "ПП1";
    stake.m_nNumber = 3;
    stake.m_strSecond = "ПП2";
    stake.m_bDraw = 0;
    // The last two values, Sb and Sp, are 0 because a plain stake-out point does not store them
    // and they read back as 0.
    stake.m_Points.push_back({"Д1", Dms(1, 2, 3), Dms(4, 5, 6), 7.5, 0, 0});
    {
        CArchiveWriter out;
        WriteStakeOutTaskArchive(out, stake);
        CArchiveReader in(out.Bytes());
        CStakeOutTask read;
        ReadStakeOutTaskArchive(in, read);
        EXPECT_TRUE(in.AtEnd());
        EXPECT_EQ(static_cast<const CStakeOutBase&>(read), static_cast<const CStakeOutBase&>(stake));
    }

    CPerpStakeOutTask perpStake;
    perpStake.m_strName = "А";
    perpStake.m_nNumber = 8;
    perpStake.m_strSecond = "Б";
    // Unlike the plain stake-out point above, this point carries nonzero values in the last two
    // places.
    perpStake.m_Points.push_back({"Д3", Dms(300, 0, 0), Dms(0, 0, 30), 17.5, 12.25, -3.5});
    {
        CArchiveWriter out;
        WritePerpStakeOutTaskArchive(out, perpStake);
        CArchiveReader in(out.Bytes());
        CPerpStakeOutTask read;
        ReadPerpStakeOutTaskArchive(in, read);
        EXPECT_TRUE(in.AtEnd());
        EXPECT_EQ(static_cast<const CStakeOutBase&>(read), static_cast<const CStakeOutBase&>(perpStake));
    }
}

// A stake-out point of a plain stake-out task carries no Sb and Sp: they read as 0.
TEST(LegacySurveyFormsTest, StakeOutPointHasNoOffsets) {
    // Sb 4.0 and Sp 5.0 are set but not written, so they come back as 0.
    CStakeOutPoint point{"Д1", Dms(1, 0, 0), Dms(2, 0, 0), 3.0, 4.0, 5.0};
    CArchiveWriter out;
    WriteStakeOutPointArchive(out, point);
    // 35 bytes: a one-byte length and the two name bytes, two angles of 12 bytes each and the
    // distance as one double, with no room left for Sb and Sp.
    EXPECT_EQ(out.Bytes().size(), 1 + 2 + 12 + 12 + 8u);  // "Д1" is two bytes in Windows-1251
    CArchiveReader in(out.Bytes());
    CStakeOutPoint read;
    ReadStakeOutPointArchive(in, read);
    EXPECT_EQ(read.m_dDist, 3.0);
    EXPECT_EQ(read.m_dSb, 0.0);
    EXPECT_EQ(read.m_dSp, 0.0);
}

// A record cut anywhere throws; nothing reads outside the bytes.
TEST(LegacySurveyFormsTest, EveryCutOfAStationThrows) {
    // A station with a three-value list, one version-3 reading and one orientation, so a cut can
    // fall inside every kind of field.
    CStationFields f;
    f.m_List1 = {1, 2, 3};
    CArchiveWriter out;
    PutStationHead(out, f);
    out.WriteU16(1);
    PutReading(out, CReadingFields(), 3);
    out.WriteU16(1);
    out.WriteString("О");
    out.WriteAngle(Dms(1, 1, 1));
    out.WriteDouble(1);
    out.WriteDouble(2);
    const std::string bytes = out.Bytes();
    CMemoryProfile profile;
    // Every prefix shorter than the whole, the empty one included, must throw CArchiveError rather
    // than yield a partial station.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        CArchiveReader in(std::string_view(bytes).substr(0, cut));
        CPolarStation station;
        EXPECT_THROW(ReadPolarStationArchive(in, station, 3, profile), CArchiveError) << cut;
    }
    // The uncut bytes read without error and are consumed entirely.
    CArchiveReader whole(bytes);
    CPolarStation station;
    EXPECT_NO_THROW(ReadPolarStationArchive(whole, station, 3, profile));
    EXPECT_TRUE(whole.AtEnd());
}

// A list longer than its 16-bit count can say is refused, not cut short.
TEST(LegacySurveyFormsTest, TooLongListsAreRefused) {
    CPerpTask task;
    // 65536 points cannot be told in a 16-bit count, so writing throws std::length_error; 65535,
    // the largest count, is written.
    task.m_Points.resize(65536);
    CArchiveWriter out;
    EXPECT_THROW(WritePerpTaskArchive(out, task), std::length_error);
    task.m_Points.resize(65535);
    CArchiveWriter fits;
    EXPECT_NO_THROW(WritePerpTaskArchive(fits, task));
}
