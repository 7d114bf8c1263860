// The legacy project archive as a whole: the object header and the order of its records, the
// tail read only while data remain, the reading version chosen by the header, the .nvm side
// file, and archives that are cut, damaged or garbage.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "io/legacy/ArchiveStream.h"
#include "io/legacy/LegacyArchive.h"
#include "io/legacy/LegacyNetworkForms.h"
#include "io/legacy/LegacySurveyForms.h"
#include "io/ProjectDump.h"
#include "io/ProjectFile.h"
#include "io/SafeFile.h"
#include "model/settings/Profile.h"
#include "model/SurveyObject.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

// Wraps SetDms so fixture values can be written inline as degrees, minutes and seconds.
CAngleValue Dms(int32_t d, uint16_t m, double s) {
    CAngleValue angle;
    angle.SetDms(d, m, s);
    return angle;
}

// The rich project fixture (every record kind), with odd values in the members its text form
// does not carry, and in the form the archive keeps: codes as the digits of their number,
// padded to the code length; the standard errors and the file name are not in the archive.
std::unique_ptr<CSurveyObject> RichObject() {
    CMemoryProfile profile;
    // The fixture is loaded through the text project reader with an in-memory profile; an
    // unreadable fixture stops the test with an exception instead of giving a null object.
    CProjectReadResult read = ReadProjectFile(TestDataPath("io/rich.tvb"), profile);
    if (!read.m_pObject) throw std::runtime_error("the fixture io/rich.tvb cannot be read");
    CSurveyObject& o = *read.m_pObject;
    // File name and standard errors are reset here because the archive does not carry them; left
    // set, the dumps after a round trip would differ.
    o.m_strFileName.clear();
    o.m_Errors = CStandardErrors();
    o.m_nLegacy1 = -77;
    o.m_nLegacy2 = 123456;
    o.m_Settings.m_dSmallAngle = 2.5;
    o.m_Settings.m_dLaplaceT = 3.25;
    o.m_Settings.m_dDirectionSigma = 4.5;
    o.m_Settings.m_dDistanceSigma = 0.02;
    o.m_Settings.m_dAzimuthSigma = 6.5;
    o.m_Settings.m_dParam1 = 11;
    o.m_Settings.m_dParam2 = 0.07;
    o.m_Settings.m_dParam3 = 13;
    // k rises after every use, so each field set below gets a distinct value and a field written
    // to the wrong place shows up as a dump difference.
    int k = 1;
    for (CPolarStation& station : o.m_PolarSurvey) {
        station.m_dLimbZero = 0.125 * k;
        station.m_dX = 10.5 * k;
        station.m_nFormat = static_cast<uint16_t>(k);
        for (CPolarOrientation& orientation : station.m_Orientations) orientation.m_dX = -1.0 * k++;
        for (CPolarReading& reading : station.m_Readings) {
            reading.m_nAttr = -k;
            // Adding 0x80000000 sets the top bit, so the full unsigned 32-bit range must survive,
            // not just values that fit in an int.
            reading.m_nType = 0x80000000u + static_cast<uint32_t>(k++);
            // Each code is converted to its number and back to text, so the source already holds
            // the padded digit form a read produces.
            reading.m_strCode = GetCodeText(profile, LegacyCodeNumber(reading.m_strCode));
        }
    }
    for (CPerpTask& task : o.m_PerpSurvey) {
        task.m_dEndY = 77.5 * k++;
        for (CPerpPoint& point : task.m_Points) {
            point.m_angA = Dms(k, 1, 2.5);
            point.m_dDist = 0.5 * k++;
            point.m_dH = 3.0;
        }
    }
    // chains and stakeOuts take the list generically because each is applied to a different
    // collection. stakeOuts is applied to two, with offsets m_dSb and m_dSp set only for the
    // perpendicular stake-out list.
    auto chains = [&k](auto& list) {
        for (CPointChain& chain : list)
            for (CRoutePoint& point : chain.m_Points) {
                point.m_nAttr = k;
                point.m_angA = Dms(k * 7, 59, 59.875);
                point.m_dDist = 1.25 * k;
                point.m_dChainage = 100.0 * k++;
            }
    };
    chains(o.m_Routes);
    auto stakeOuts = [&k](auto& list, bool offsets) {
        for (CStakeOutBase& task : list)
            for (CStakeOutPoint& point : task.m_Points) {
                point.m_angA = Dms(k * 3, 4, 5.5);
                point.m_angReading = Dms(k * 5, 6, 7.25);
                point.m_dDist = 2.5 * k++;
                if (offsets) {
                    point.m_dSb = 1.0 * k;
                    point.m_dSp = -2.0 * k++;
                }
            }
    };
    stakeOuts(o.m_StakeOut, false);
    stakeOuts(o.m_PerpStakeOut, true);
    // Areas, with a parcel whose points carry values too.
    auto parcel = std::make_unique<CParcel>();
    parcel->m_strName = "Участок 2";
    parcel->m_dStart = 2500.5;
    parcel->m_Points.push_back({"Д1", 2, 3, Dms(10, 0, 0), 5.5, 0});
    o.m_Areas.Add(std::move(parcel));
    o.m_Settings.m_nAreaDirections = 1;
    o.m_Settings.m_nAreaUnits = 1;
    // Switched-off measurements live in the side file, not the archive, so an archive-only round
    // trip must start without them.
    o.m_SwitchedOff.clear();
    return std::move(read.m_pObject);
}

// Each read gets a fresh in-memory profile, so no test sees state left by another.
CLegacyReadResult ReadBytes(std::string_view bytes) {
    CMemoryProfile profile;
    return ReadLegacyArchiveBytes(bytes, profile);
}

// The archive built record by record, with the offset after the main body and after each tail
// record (the places where the data may end).
struct CSteppedArchive {
    std::string m_strBytes;
    size_t m_nMainEnd = 0;
    std::vector<size_t> m_TailEnds;
};

// Writes the same bytes as WriteLegacyArchive, record by record. The header is followed by the
// main collections in fixed order and then eleven tail records. The offset after each record is
// noted for the cut tests.
CSteppedArchive WriteStepped(const CSurveyObject& o) {
    CArchiveWriter a;
    CSteppedArchive result;
    a.WriteString(o.m_strName);
    a.WriteString(o.m_strDescription);
    // Legacy2 is written before Legacy1; swapping them would still round-trip but would not match
    // real archives or the header test.
    a.WriteI32(o.m_nLegacy2);
    a.WriteI32(o.m_nLegacy1);
    a.WriteU16(o.m_Settings.m_nAngleFormat);
    a.WriteU16(o.m_Settings.m_nAngleDecimals);
    a.WriteU16(o.m_Settings.m_nLinearDecimals);
    a.WriteU16(o.m_Settings.m_nCoordDecimals);
    WritePlanTaskListArchive(a, o.m_PlanTasks);
    WritePointCatalogArchive(a, o.m_Points);
    WritePolarSurveyArchive(a, o.m_PolarSurvey);
    WritePerpSurveyArchive(a, o.m_PerpSurvey);
    WriteRoutesArchive(a, o.m_Routes);
    WritePointCatalogArchive(a, o.m_DesignPoints);
    WriteStakeOutArchive(a, o.m_StakeOut);
    WriteHeightTaskListArchive(a, o.m_HeightTasks);
    result.m_nMainEnd = a.Bytes().size();
    // Records the current byte count; called once after each complete tail record.
    auto mark = [&] { result.m_TailEnds.push_back(a.Bytes().size()); };
    WriteAreasArchive(a, o.m_Areas);
    mark();
    a.WriteU16(o.m_Settings.m_nAreaDirections);
    a.WriteU16(o.m_Settings.m_nAreaUnits);
    mark();
    WritePerpStakeOutArchive(a, o.m_PerpStakeOut);
    mark();
    a.WriteDouble(o.m_Settings.m_dSmallAngle);
    mark();
    // The point-catalogue tail records appear at these positions and with these index arguments.
    // The reader consumes the tail in exactly this order.
    WritePointCatalogTailArchive(a, o.m_DesignPoints, 0);
    mark();
    a.WriteDouble(o.m_Settings.m_dLaplaceT);
    mark();
    // These six doubles form one record with a single mark, so a cut between any of them is
    // damage.
    for (double v : {o.m_Settings.m_dDirectionSigma, o.m_Settings.m_dDistanceSigma, o.m_Settings.m_dAzimuthSigma,
                     o.m_Settings.m_dParam1, o.m_Settings.m_dParam2, o.m_Settings.m_dParam3})
        a.WriteDouble(v);
    mark();
    WritePointCatalogTailArchive(a, o.m_Points, 0);
    mark();
    WritePointCatalogTailArchive(a, o.m_Points, 1);
    mark();
    WritePointCatalogTailArchive(a, o.m_DesignPoints, 1);
    mark();
    WritePointCatalogTailArchive(a, o.m_DesignPoints, 2);
    mark();
    result.m_strBytes = a.Bytes();
    return result;
}

// A small archive whose only content is one polar station with one reading written in the given
// version, under a header whose first integer is legacy2.
std::string OneReadingArchive(int32_t legacy2, int version) {
    CArchiveWriter a;
    a.WriteString("Версии");
    a.WriteString("");
    a.WriteI32(legacy2);
    a.WriteI32(0);
    for (int i = 0; i < 4; ++i) a.WriteU16(1);
    WritePlanTaskListArchive(a, CPlanTaskList());
    WritePointCatalogArchive(a, CPointCatalog());
    a.WriteU16(1);  // one station, counter 1
    a.WriteI32(1);
    a.WriteString("С1");
    a.WriteDouble(1.0);
    a.WriteU16(1);
    a.WriteDouble(1.5);
    a.WriteDouble(0.0);
    a.WriteDouble(0.0);
    a.WriteI32(1);
    a.WriteU32(0);
    a.WriteU16(1);
    for (int i = 0; i < 4; ++i) a.WriteDouble(0.0);
    a.WriteU16(100);
    a.WriteU16(1);
    a.WriteU16(0);
    a.WriteU16(0);
    a.WriteU16(1);  // one reading
    a.WriteI32(1);
    a.WriteU32(1);
    a.WriteString("Р1");
    a.WriteAngle(Dms(10, 0, 0));
    a.WriteDouble(20.0);  // L
    // Version 1 readings have no D field; reading them leaves D at 0.0.
    if (version >= 2) a.WriteDouble(19.5);  // D
    a.WriteAngle(Dms(90, 0, 0));
    for (double v : {0.5, 1.6, 100.0, 200.0, 10.0}) a.WriteDouble(v);  // dH V X Y H
    a.WriteAngle(Dms(0, 0, 0));
    a.WriteDouble(0.0);
    // This value comes back as the reading's m_nFormat, checked as 12 below.
    a.WriteU32(12);
    // Version 3 adds a code number; 7 comes back as the text 0007, while versions 1 and 2 leave
    // the code empty.
    if (version >= 3) a.WriteU32(7);
    // The remaining collections are written empty so the main body is complete; no tail follows,
    // which the reader accepts.
    a.WriteU16(0);  // no orientations
    WritePerpSurveyArchive(a, CCollection<CPerpTask>());
    WriteRoutesArchive(a, CCollection<CRoute>());
    WritePointCatalogArchive(a, CPointCatalog());
    WriteStakeOutArchive(a, CCollection<CStakeOutTask>());
    WriteHeightTaskListArchive(a, CHeightTaskList());
    return a.Bytes();
}

// Gives each file test its own temporary folder named after the test, emptied before and removed
// after it.
class LegacyArchiveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_Dir = fs::temp_directory_path() / (std::string("tav_legacy_") + info->name());
        // Clearing first means files left by an earlier interrupted run cannot change the result.
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }
    std::string PathOf(const std::string& name) const { return (m_Dir / name).string(); }
    static void Write(const std::string& path, const std::string& bytes) {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the test reads it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    fs::path m_Dir;
};

}  // namespace

TEST(LegacyArchiveTest, RoundTripKeepsEveryMember) {
    std::unique_ptr<CSurveyObject> source = RichObject();
    const std::string bytes = WriteLegacyArchive(*source);
    CLegacyReadResult read = ReadBytes(bytes);
    // FirstDifference returning an empty string means the two dumps match line for line.
    ASSERT_NE(read.m_pObject, nullptr) << read.m_strError;
    EXPECT_TRUE(read.m_Warnings.empty());
    EXPECT_EQ(FirstDifference(DumpObject(*source), DumpObject(*read.m_pObject)), "");
    // And the bytes are stable through a second round.
    EXPECT_EQ(WriteLegacyArchive(*read.m_pObject), bytes);
}

// The fixture really holds what the round trip claims to keep.
TEST(LegacyArchiveTest, FixtureHoldsEveryRecordKind) {
    // Guards the round trip test: an empty collection in the fixture would let a broken reader or
    // writer for that record pass unnoticed.
    std::unique_ptr<CSurveyObject> o = RichObject();
    EXPECT_GT(o->m_PlanTasks.GetCount(), 0u);
    EXPECT_GT(o->m_Points.GetCount(), 0u);
    EXPECT_GT(o->m_HeightTasks.GetCount(), 0u);
    EXPECT_GT(o->m_PolarSurvey.GetCount(), 0u);
    EXPECT_GT(o->m_PerpSurvey.GetCount(), 0u);
    EXPECT_GT(o->m_DesignPoints.GetCount(), 0u);
    EXPECT_GT(o->m_Routes.GetCount(), 0u);
    EXPECT_GT(o->m_StakeOut.GetCount(), 0u);
    EXPECT_GT(o->m_Areas.GetCount(), 0u);
    EXPECT_GT(o->m_PerpStakeOut.GetCount(), 0u);
    EXPECT_FALSE(o->m_PolarSurvey[0].m_Readings.empty());
    EXPECT_FALSE(o->m_PolarSurvey[0].m_Orientations.empty());
}

// The header: name, description, m_nLegacy2 then m_nLegacy1, the four 16-bit settings; then
// the collections in their order and the tail in its order.
TEST(LegacyArchiveTest, HeaderAndOrderOfTheRecords) {
    std::unique_ptr<CSurveyObject> source = RichObject();
    source->m_strName = "Объект";
    source->m_strDescription = "Д";
    source->m_Settings.m_nAngleFormat = 1;
    source->m_Settings.m_nAngleDecimals = 2;
    source->m_Settings.m_nLinearDecimals = 4;
    source->m_Settings.m_nCoordDecimals = 0;
    const std::string bytes = WriteLegacyArchive(*source);
    // Name: length 6 then its six single-byte characters. Description: length 1 then one byte.
    // Then 123456 = 0x0001E240 as 40 E2 01 00 and -77 as B3 FF FF FF, then the settings 1, 2, 4, 0
    // as 16-bit values. The count argument keeps the embedded zero bytes that a plain literal
    // would cut off.
    const std::string head("\x06\xCE\xE1\xFA\xE5\xEA\xF2"
                           "\x01\xC4"
                           "\x40\xE2\x01\x00"
                           "\xB3\xFF\xFF\xFF"
                           "\x01\x00\x02\x00\x04\x00\x00\x00",
                           7 + 2 + 4 + 4 + 8);
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    // Proves WriteStepped matches the real writer, so its offsets are valid cut points for the
    // tests below.
    EXPECT_EQ(bytes, WriteStepped(*source).m_strBytes);
}

// The data may end after the main body or after any whole tail record; what was not read keeps
// its default. Ending anywhere else is a malformed archive.
TEST(LegacyArchiveTest, TailIsReadWhileDataRemain) {
    std::unique_ptr<CSurveyObject> source = RichObject();
    const CSteppedArchive stepped = WriteStepped(*source);
    ASSERT_EQ(stepped.m_TailEnds.size(), 11u);
    const CObjectSettings defaults;

    struct Case {
        const char* m_szAfter;
        size_t m_nEnd;
        size_t m_nAreas;
        uint16_t m_nAreaUnits;
        size_t m_nPerpStakeOut;
        double m_dSmallAngle;
        double m_dLaplaceT;
        double m_dParam3;
    };
    const size_t areas = source->m_Areas.GetCount();
    const size_t perp = source->m_PerpStakeOut.GetCount();
    const auto& e = stepped.m_TailEnds;
    // Each row cuts after one tail record and lists the values expected at that point. The
    // design-record row matches the small-angle row because that record changes none of the fields
    // checked.
    const Case cases[] = {
        {"main body", stepped.m_nMainEnd, 0, 0, 0, defaults.m_dSmallAngle, defaults.m_dLaplaceT, defaults.m_dParam3},
        {"areas", e[0], areas, 0, 0, defaults.m_dSmallAngle, defaults.m_dLaplaceT, defaults.m_dParam3},
        {"area options", e[1], areas, 1, 0, defaults.m_dSmallAngle, defaults.m_dLaplaceT, defaults.m_dParam3},
        {"perpendicular stake-out", e[2], areas, 1, perp, defaults.m_dSmallAngle, defaults.m_dLaplaceT,
         defaults.m_dParam3},
        {"small angle", e[3], areas, 1, perp, 2.5, defaults.m_dLaplaceT, defaults.m_dParam3},
        {"design record", e[4], areas, 1, perp, 2.5, defaults.m_dLaplaceT, defaults.m_dParam3},
        {"Laplace argument", e[5], areas, 1, perp, 2.5, 3.25, defaults.m_dParam3},
        {"six doubles", e[6], areas, 1, perp, 2.5, 3.25, 13},
        {"everything", e[10], areas, 1, perp, 2.5, 3.25, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_szAfter);
        CLegacyReadResult read = ReadBytes(std::string_view(stepped.m_strBytes).substr(0, c.m_nEnd));
        ASSERT_NE(read.m_pObject, nullptr) << read.m_strError;
        const CSurveyObject& o = *read.m_pObject;
        EXPECT_EQ(o.m_Areas.GetCount(), c.m_nAreas);
        EXPECT_EQ(o.m_Settings.m_nAreaUnits, c.m_nAreaUnits);
        // Area directions and area units share one record and both are 1 in the fixture, so one
        // expected value serves both.
        EXPECT_EQ(o.m_Settings.m_nAreaDirections, c.m_nAreaUnits);
        EXPECT_EQ(o.m_PerpStakeOut.GetCount(), c.m_nPerpStakeOut);
        EXPECT_EQ(o.m_Settings.m_dSmallAngle, c.m_dSmallAngle);
        EXPECT_EQ(o.m_Settings.m_dLaplaceT, c.m_dLaplaceT);
        EXPECT_EQ(o.m_Settings.m_dParam3, c.m_dParam3);
        // The main body is whole in every case.
        EXPECT_EQ(o.m_PolarSurvey.GetCount(), source->m_PolarSurvey.GetCount());
        EXPECT_EQ(o.m_HeightTasks.GetCount(), source->m_HeightTasks.GetCount());
    }
}

// Cut at every byte: only the empty archive, the whole main body and whole tail records read;
// every other cut is refused, and nothing crashes.
TEST(LegacyArchiveTest, EveryOtherCutIsRefused) {
    std::unique_ptr<CSurveyObject> source = RichObject();
    const CSteppedArchive stepped = WriteStepped(*source);
    // The accepted cut points are the empty input, the end of the main body and the end of every
    // tail record.
    std::set<size_t> ends(stepped.m_TailEnds.begin(), stepped.m_TailEnds.end());
    ends.insert(0);
    ends.insert(stepped.m_nMainEnd);
    const std::string_view bytes = stepped.m_strBytes;
    // The loop runs up to and including the full size, so the whole archive is also one of the
    // cuts.
    for (size_t cut = 0; cut <= bytes.size(); ++cut) {
        CLegacyReadResult read = ReadBytes(bytes.substr(0, cut));
        const bool expected = ends.count(cut) != 0;
        ASSERT_EQ(read.m_pObject != nullptr, expected) << "cut at " << cut << " of " << bytes.size();
        if (!expected) {
            EXPECT_EQ(read.m_strError, kArchiveDamaged);
        }
    }
}

TEST(LegacyArchiveTest, EmptyArchiveGivesAnEmptyObject) {
    CLegacyReadResult read = ReadBytes("");
    ASSERT_NE(read.m_pObject, nullptr);
    EXPECT_EQ(read.m_pObject->m_strName, "");
    // An empty input yields the same object as a new one with an empty name.
    EXPECT_EQ(DumpObject(*read.m_pObject), DumpObject(CSurveyObject(std::string())));
}

TEST(LegacyArchiveTest, GarbageIsRefused) {
    // The inputs are a one-byte length with no text, the text project form, 64 bytes of 0xFF, and
    // an empty name and description with no header at all. The last gives a one-letter name and an
    // empty description, then only 4 of the 16 header bytes.
    const std::string garbage[] = {
        std::string(1, '\x01'),
        "TVB V5.0\r\nОбъект\r\n<CP\r\nA 1 2 3\r\n",
        std::string(64, '\xFF'),
        std::string("\x00\x00", 2),
        // A name and a description, then a header cut short.
        std::string("\x01" "A" "\x00" "\x01\x00\x00\x00", 7),
    };
    for (const std::string& bytes : garbage) {
        SCOPED_TRACE(bytes.size());
        CLegacyReadResult read = ReadBytes(bytes);
        EXPECT_EQ(read.m_pObject, nullptr);
        EXPECT_EQ(read.m_strError, kArchiveDamaged);
    }
}

// The version of the readings comes from the header's first integer: 1 and 2 as they say, any
// other value 3. Writing always gives version 3, so a 1 or 2 in the header is written as 3.
TEST(LegacyArchiveTest, ReadingVersionFromTheHeader) {
    struct Case {
        int32_t m_nLegacy2;
        int m_nVersion;
        double m_dD;
        const char* m_szCode;
        int32_t m_nWritten;
    };
    // A header of 1 reads without D, so D is 0.0. Only version 3 carries the code. Any value other
    // than 1 or 2 reads as version 3, and the writer stores 1 and 2 as 3 but keeps every other
    // value.
    const Case cases[] = {
        {1, 1, 0.0, "", 3}, {2, 2, 19.5, "", 3}, {3, 3, 19.5, "0007", 3},
        {0, 3, 19.5, "0007", 0}, {-1, 3, 19.5, "0007", -1}, {4, 3, 19.5, "0007", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_nLegacy2);
        EXPECT_EQ(LegacyReadingVersion(c.m_nLegacy2), c.m_nVersion);
        CLegacyReadResult read = ReadBytes(OneReadingArchive(c.m_nLegacy2, c.m_nVersion));
        ASSERT_NE(read.m_pObject, nullptr) << read.m_strError;
        const CSurveyObject& o = *read.m_pObject;
        EXPECT_EQ(o.m_nLegacy2, c.m_nLegacy2);
        ASSERT_EQ(o.m_PolarSurvey.GetCount(), 1u);
        ASSERT_EQ(o.m_PolarSurvey[0].m_Readings.size(), 1u);
        const CPolarReading& reading = o.m_PolarSurvey[0].m_Readings[0];
        EXPECT_EQ(reading.m_strName, "Р1");
        EXPECT_EQ(reading.m_dL, 20.0);
        EXPECT_EQ(reading.m_dD, c.m_dD);
        EXPECT_EQ(reading.m_strCode, c.m_szCode);
        EXPECT_EQ(reading.m_nFormat, 12u);
        EXPECT_EQ(reading.m_dV, 1.6);
        EXPECT_EQ(reading.m_dH, 10.0);

        // Rewriting always uses version 3, so D must survive even when the source was read as
        // version 1 or 2.
        CLegacyReadResult again = ReadBytes(WriteLegacyArchive(o));
        ASSERT_NE(again.m_pObject, nullptr);
        EXPECT_EQ(again.m_pObject->m_nLegacy2, c.m_nWritten);
        EXPECT_EQ(again.m_pObject->m_PolarSurvey[0].m_Readings[0].m_dD, c.m_dD);
    }
}

// A reading that is read in the wrong version misaligns everything after it: the archive is
// then refused rather than read as nonsense.
TEST(LegacyArchiveTest, WrongVersionIsRefused) {
    // A header of 1 over version-3 bytes skips D and the code, and the reverse reads bytes that
    // are not there. Either way the rest is misaligned and the archive is refused.
    EXPECT_EQ(ReadBytes(OneReadingArchive(1, 3)).m_pObject, nullptr);
    EXPECT_EQ(ReadBytes(OneReadingArchive(3, 1)).m_pObject, nullptr);
}

// What the form cannot carry: codes that are not digits (or are empty) come back as zeros of
// the code length; the standard errors are not in the archive; settings outside the
// program's choices read as the nearest choice.
TEST(LegacyArchiveTest, WhatCannotBeCarried) {
    CSurveyObject object("Коды");
    auto station = std::make_unique<CPolarStation>();
    // Codes are an empty string, non-digits, 00042, eleven nines (more than a 32-bit number holds)
    // and 12. They come back as 0000, 0000, 0042, 0000 and 0012.
    for (const char* code : {"", "abc", "00042", "99999999999", "12"}) {
        CPolarReading reading;
        reading.m_strCode = code;
        station->m_Readings.push_back(reading);
    }
    object.m_PolarSurvey.Add(std::move(station));
    object.m_Errors.m_dDirectionError = 1.0;
    object.m_Errors.m_bAzimuthsEnabled = true;
    object.m_Settings.m_nAngleFormat = 7;
    object.m_Settings.m_nAngleDecimals = 12;
    object.m_Settings.m_nAreaUnits = 5;

    // Angle format 7 returns as 1, angle decimals 12 as 9, and area units 5 as 1.
    CLegacyReadResult read = ReadBytes(WriteLegacyArchive(object));
    ASSERT_NE(read.m_pObject, nullptr);
    const auto& readings = read.m_pObject->m_PolarSurvey[0].m_Readings;
    ASSERT_EQ(readings.size(), 5u);
    const char* expected[] = {"0000", "0000", "0042", "0000", "0012"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(readings[i].m_strCode, expected[i]) << i;
    EXPECT_EQ(read.m_pObject->m_Errors, CStandardErrors());
    EXPECT_EQ(read.m_pObject->m_Settings.m_nAngleFormat, 1);
    EXPECT_EQ(read.m_pObject->m_Settings.m_nAngleDecimals, 9);
    EXPECT_EQ(read.m_pObject->m_Settings.m_nAreaUnits, 1);
}

TEST(LegacyArchiveTest, ProjectOrArchiveByTheTextAfterTheLastPoint) {
    struct Case {
        const char* m_szPath;
        bool m_bLegacy;
    };
    // Only a file name whose text after the last point is tvb, in any case, counts as a project. A
    // point in a folder name does not count, and a trailing .bak makes it an archive again.
    const Case cases[] = {
        {"a.tvb", false},      {"A.TVB", false},   {"b.Tvb", false},    {"/x/.tvb", false},
        {"a.tvp", true},       {"noextension", true}, {"a.tvbx", true}, {"a.tv", true},
        {"dir.tvb/file", true}, {"a.tvb.bak", true}, {"a.", true},     {"", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsLegacyArchivePath(c.m_szPath), c.m_bLegacy) << c.m_szPath;
}

TEST(LegacyArchiveTest, SideFilePath) {
    struct Case {
        const char* m_szPath;
        const char* m_szSide;
    };
    // The text after the last point of the file name is replaced with nvm, or .nvm is appended
    // when the name has no point. A point in a folder name is ignored.
    const Case cases[] = {
        {"/d/old.tvp", "/d/old.nvm"},
        {"/d/old", "/d/old.nvm"},
        {"/d.x/old", "/d.x/old.nvm"},
        {"/d/old.arc.bak", "/d/old.arc.nvm"},
        {"rel.OBJ", "rel.nvm"},
    };
    for (const Case& c : cases) EXPECT_EQ(LegacySideFilePath(c.m_szPath), c.m_szSide) << c.m_szPath;
}

TEST(LegacyArchiveTest, SwitchedOffRecordsRoundTrip) {
    std::vector<CSwitchedOffMeasurement> list;
    // The values include a negative first field, 65536 and 0xFFFF, so the side-file form must
    // carry them unchanged for the vectors to compare equal.
    list.push_back({1, CSwitchedOffMeasurement::kDistance, 0, "А", "", "Б", 0x0101});
    list.push_back({2, CSwitchedOffMeasurement::kAngle, 3, "П1", "П2", "П3", 0x0221});
    list.push_back({-5, CSwitchedOffMeasurement::kDirection, 65536, "Ст", "", "Цель", 0xFFFF});
    list.push_back({7, CSwitchedOffMeasurement::kAzimuth, 1, "", "", "", 1});
    const std::string bytes = WriteSwitchedOffArchive(list);
    std::vector<CSwitchedOffMeasurement> read;
    ReadSwitchedOffArchive(bytes, read);
    EXPECT_EQ(read, list);

    // read still holds the four records from above, so this also shows that reading replaces the
    // list instead of appending to it.
    ReadSwitchedOffArchive("", read);
    EXPECT_TRUE(read.empty());
    // An empty list is written as two zero bytes.
    EXPECT_EQ(WriteSwitchedOffArchive({}), std::string("\x00\x00", 2));

    // Every non-empty prefix shorter than the whole file must throw; only the zero-length input
    // counts as an empty list.
    for (size_t cut = 1; cut < bytes.size(); ++cut)
        EXPECT_THROW(ReadSwitchedOffArchive(std::string_view(bytes).substr(0, cut), read), CArchiveError) << cut;
    // A kind the search does not know is damage.
    for (uint16_t kind : {0, 5}) {
        std::vector<CSwitchedOffMeasurement> odd{{1, kind, 0, "", "", "", 0}};
        EXPECT_THROW(ReadSwitchedOffArchive(WriteSwitchedOffArchive(odd), read), CArchiveError) << kind;
    }
}

// The side records are added after RichObject clears them, so they can only come back through the
// .nvm file.
TEST_F(LegacyArchiveFileTest, FileAndSideFileRoundTrip) {
    std::unique_ptr<CSurveyObject> source = RichObject();
    source->m_SwitchedOff.push_back({1, CSwitchedOffMeasurement::kDirection, 2, "ПП1", "", "ПП2", 0x0101});
    source->m_SwitchedOff.push_back({1, CSwitchedOffMeasurement::kAngle, 0, "ПП1", "ПП2", "ПП3", 0x0121});
    const std::string path = PathOf("old.tvp");
    std::string error;
    ASSERT_TRUE(WriteLegacyArchiveFile(*source, path, &error)) << error;
    ASSERT_TRUE(fs::exists(PathOf("old.nvm")));

    CMemoryProfile profile;
    CLegacyReadResult read = ReadLegacyArchiveFile(path, profile);
    ASSERT_NE(read.m_pObject, nullptr) << read.m_strError;
    EXPECT_TRUE(read.m_Warnings.empty());
    // The reader stores the path it was given as the file name; it is cleared before the dumps are
    // compared because the source has none.
    EXPECT_EQ(read.m_pObject->m_strFileName, path);
    read.m_pObject->m_strFileName.clear();
    EXPECT_EQ(FirstDifference(DumpObject(*source), DumpObject(*read.m_pObject)), "");
    // The archive itself holds no trace of them.
    EXPECT_EQ(ReadWholeFile(path).value(), WriteLegacyArchive(*source));
}

TEST_F(LegacyArchiveFileTest, SideFileIsOptionalAndItsDamageCostsOnlyItsRecords) {
    std::unique_ptr<CSurveyObject> source = RichObject();
    // With no extension the side file is the path plus .nvm.
    const std::string path = PathOf("noextension");
    Write(path, WriteLegacyArchive(*source));
    CMemoryProfile profile;

    CLegacyReadResult without = ReadLegacyArchiveFile(path, profile);
    ASSERT_NE(without.m_pObject, nullptr);
    EXPECT_TRUE(without.m_Warnings.empty());
    EXPECT_TRUE(without.m_pObject->m_SwitchedOff.empty());

    const std::string side = PathOf("noextension.nvm");
    // These three bytes are not a complete side file. The object is still read, with one warning
    // naming the side file and an empty switched-off list.
    Write(side, std::string("\x03\x00\x01", 3));
    CLegacyReadResult damaged = ReadLegacyArchiveFile(path, profile);
    ASSERT_NE(damaged.m_pObject, nullptr);
    EXPECT_TRUE(damaged.m_pObject->m_SwitchedOff.empty());
    ASSERT_EQ(damaged.m_Warnings.size(), 1u);
    EXPECT_EQ(damaged.m_Warnings[0], "Файл " + side + " поврежден! Отключенные измерения не прочитаны.");
    EXPECT_EQ(damaged.m_pObject->m_PolarSurvey.GetCount(), source->m_PolarSurvey.GetCount());
}

TEST_F(LegacyArchiveFileTest, MissingOrDamagedArchiveGivesNoObject) {
    CMemoryProfile profile;
    // A missing file reports kArchiveCannotOpen, while a file cut in half opens but reports
    // kArchiveDamaged.
    CLegacyReadResult missing = ReadLegacyArchiveFile(PathOf("missing.tvp"), profile);
    EXPECT_EQ(missing.m_pObject, nullptr);
    EXPECT_EQ(missing.m_strError, kArchiveCannotOpen);

    const std::string path = PathOf("cut.tvp");
    const std::string bytes = WriteLegacyArchive(*RichObject());
    Write(path, bytes.substr(0, bytes.size() / 2));
    CLegacyReadResult cut = ReadLegacyArchiveFile(path, profile);
    EXPECT_EQ(cut.m_pObject, nullptr);
    EXPECT_EQ(cut.m_strError, kArchiveDamaged);

    // A folder is not an archive.
    CLegacyReadResult folder = ReadLegacyArchiveFile(m_Dir.string(), profile);
    EXPECT_EQ(folder.m_pObject, nullptr);
}

TEST_F(LegacyArchiveFileTest, WritingALegacyFileThatCannotBeWrittenSaysWhy) {
    std::string error;
    // A path in a folder that does not exist fails with a message.
    EXPECT_FALSE(WriteLegacyArchiveFile(CSurveyObject(), PathOf("no/such/folder/a.tvp"), &error));
    EXPECT_FALSE(error.empty());

    CSurveyObject tooMany;
    auto station = std::make_unique<CPolarStation>();
    // 65536 readings are one more than a 16-bit count holds. Writing is refused with a message,
    // and no file is left at the path.
    station->m_Readings.resize(65536);
    tooMany.m_PolarSurvey.Add(std::move(station));
    error.clear();
    EXPECT_FALSE(WriteLegacyArchiveFile(tooMany, PathOf("big.tvp"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(PathOf("big.tvp")));
}

// Inputs that once troubled the reader: each is read without a crash, and whatever is accepted
// writes and reads back to the same bytes.
TEST(LegacyArchiveTest, RegressionInputs) {
    // Each regular file except .md notes is read. A rejected input must report kArchiveDamaged. An
    // accepted one is written, read and written again, and the two writes must match; the first
    // write may differ from the original input.
    const fs::path folder = TestDataPath("io/legacy-regressions");
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++count;
        const std::string bytes = ReadWholeFile(entry.path().string()).value();
        CLegacyReadResult first = ReadBytes(bytes);
        if (!first.m_pObject) {
            EXPECT_EQ(first.m_strError, kArchiveDamaged);
            continue;
        }
        const std::string written = WriteLegacyArchive(*first.m_pObject);
        CLegacyReadResult second = ReadBytes(written);
        ASSERT_NE(second.m_pObject, nullptr);
        EXPECT_EQ(WriteLegacyArchive(*second.m_pObject), written);
    }
    EXPECT_GT(count, 0u);
}

// The seed corpus of the fuzz target is made by the writer (set TAV_WRITE_LEGACY_CORPUS=1 to
// write it anew); every seed must be an archive the reader takes whole.
TEST(LegacyArchiveTest, FuzzSeedCorpusReads) {
    // The corpus folder is found relative to the test data folder. When the variable is set, the
    // seeds are written first; in every run, each file in the folder must read to an object.
    const fs::path folder = fs::path(TestDataPath("")) / ".." / ".." / "fuzz" / "corpus-legacy";
    if (std::getenv("TAV_WRITE_LEGACY_CORPUS")) {
        fs::create_directories(folder);
        std::unique_ptr<CSurveyObject> rich = RichObject();
        auto write = [&](const char* name, const std::string& bytes) {
            std::ofstream(folder / name, std::ios::binary) << bytes;
        };
        write("rich.tvp", WriteLegacyArchive(*rich));
        write("empty-object.tvp", WriteLegacyArchive(CSurveyObject("Пустой")));
        write("version1.tvp", OneReadingArchive(1, 1));
        write("version2.tvp", OneReadingArchive(2, 2));
        write("version3.tvp", OneReadingArchive(3, 3));
        const CSteppedArchive stepped = WriteStepped(*rich);
        write("main-body-only.tvp", stepped.m_strBytes.substr(0, stepped.m_nMainEnd));
    }
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        ++count;
        CLegacyReadResult read = ReadBytes(ReadWholeFile(entry.path().string()).value());
        EXPECT_NE(read.m_pObject, nullptr) << read.m_strError;
    }
    EXPECT_GT(count, 0u);
}

// Writing an archive always writes its side file, so an older side file is never read back
// with a newer archive.
TEST_F(LegacyArchiveFileTest, WritingReplacesAnOlderSideFile) {
    CSurveyObject object("Объект");
    object.m_SwitchedOff.push_back({1, CSwitchedOffMeasurement::kDistance, 0, "А", "", "Б", 1});
    const std::string path = PathOf("a.dat");
    ASSERT_TRUE(WriteLegacyArchiveFile(object, path, nullptr));
    object.m_SwitchedOff.clear();
    ASSERT_TRUE(WriteLegacyArchiveFile(object, path, nullptr));
    // The second write stores an empty list as two zero bytes over the old side file, so its
    // record cannot return on reading.
    EXPECT_EQ(ReadWholeFile(PathOf("a.nvm")).value(), std::string("\x00\x00", 2));
    CMemoryProfile profile;
    CLegacyReadResult read = ReadLegacyArchiveFile(path, profile);
    ASSERT_NE(read.m_pObject, nullptr);
    EXPECT_TRUE(read.m_pObject->m_SwitchedOff.empty());
}
