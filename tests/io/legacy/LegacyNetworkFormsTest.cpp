// The archive forms of the catalogues, planar tasks and height tasks: every member comes back
// bit for bit, the records agree with those the project file reader gives for the same data,
// and damaged bytes stop the reading with CArchiveError.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "io/IoTestUtil.h"
#include "io/legacy/LegacyNetworkForms.h"
#include "io/ProjectDump.h"
#include "io/SafeFile.h"
#include "support/TestData.h"

namespace {

// Builds an angle through SetDms, so any normalising SetDms does applies to the degrees, minutes
// and seconds given here.
CAngleValue Dms(int32_t d, uint16_t m, double s) {
    CAngleValue angle;
    angle.SetDms(d, m, s);
    return angle;
}

// Builds a tape measurement with fixed reduction factors, error and reduce switch, and only the
// reduction mode, slope and vertical angle varying. Reduce() runs after every member is set, so
// whatever it derives comes from these values.
CDistanceMeasurement Distance(uint16_t reduction, double slope, int32_t vdeg, int32_t vmin) {
    CDistanceMeasurement distance;
    distance.m_nInstrument = CDistanceMeasurement::kTape;
    distance.m_dSlope = slope;
    distance.m_nReduction = reduction;
    distance.m_dReduction1 = 1.25;
    distance.m_dReduction2 = -3.5;
    distance.m_VerticalAngle = {vdeg, vmin};
    distance.m_bReduce = 1;
    distance.m_dError = 0.0035;
    distance.Reduce();
    return distance;
}

// An object whose catalogue, planar and height tasks use every member with values no default
// has: odd identifiers and counters, Cyrillic names, switched-off states, all reduction modes.
std::unique_ptr<CSurveyObject> OddObject() {
    // Eight points with names the project file allows, including Cyrillic, a quote, a hyphen, a
    // space and single characters. Their targets and traverse points below index into this same
    // array.
    auto object = std::make_unique<CSurveyObject>();
    const char* names[] = {"Пп 1", "A'B", "ОП-7", "x", "Рп12", "длинное имя пункта", "1", "Z"};
    // The flags grow by flags * 3 + 0x100 per point: 0x001, then 0x103, then 0x409, and so on, so
    // that each point has a different bit pattern. The point code is the decimal text of these
    // flags: "1", "259", "1033".
    uint32_t flags = 0x001;
    // The value is multiplied by 7.1 per point, starting from 1/3, so the coordinates carry long
    // binary fractions that only a bit-exact round trip keeps.
    double value = 1.0 / 3.0;
    for (const char* name : names) {
        auto point = std::make_unique<CControlPoint>(name);
        point->m_dX = 6065000.0 + value;
        point->m_dY = -value * 1e6;
        // A value near the bottom of the double range, so that any reduction of precision in the
        // archive shows up as a difference.
        point->m_dH = 1e-300 * value;
        point->m_nFlags = flags;
        point->m_dMx = value / 100;
        // Negative zero compares equal to 0.0 but differs in its bits, so only a bit-for-bit dump
        // catches its loss.
        point->m_dMy = -0.0;
        point->m_dMxy = value * value;
        point->m_strCode = std::to_string(flags);
        object->m_Points.Add(std::move(point));
        flags = flags * 3 + 0x100;
        value *= 7.1;
    }
    // The design catalogue gets a single hidden point with only a few members set, so the second
    // catalogue and its tails differ from the first.
    auto design = std::make_unique<CControlPoint>("Д1");
    design->m_dX = 12.5;
    design->m_nFlags = point_flags::kHidden;
    design->m_dMxy = 0.002;
    object->m_DesignPoints.Add(std::move(design));

    // Planar tasks 1..3 with task 2 removed: identifiers 1 and 3, counter 3.
    for (int i = 0; i < 3; ++i) object->m_PlanTasks.Add(std::make_unique<CPlanTask>());
    object->m_PlanTasks.RemoveAt(1);
    // A statement count unrelated to the number of tasks, checked after reading as 5.
    object->m_PlanTasks.m_nStatements = 5;
    CPlanTask& task = object->m_PlanTasks[0];
    // A status with bits set in both halves of the word.
    task.m_nStatus = 0x00070002;
    task.m_strName = "Сеть \"Север\"";
    task.m_bTaskFlag = false;
    task.m_dTraverseAngleError = 7.5;
    task.m_dTraverseDistanceError = 0.02;
    task.m_dTraverseAzimuthError = 12.25;
    // Four stations named after the first four points; each gets three observations whose members
    // vary with o.
    for (int s = 0; s < 4; ++s) {
        auto station = std::make_unique<CStation>();
        station->m_strName = names[s];
        station->m_dDirectionError = 2.0 + s;
        station->m_dDistanceError = 0.005 * (s + 1);
        station->m_dAzimuthError = 9.5;
        for (int o = 0; o < 3; ++o) {
            CObservation observation;
            // Targets wrap around the name array: for station 3 and observation 2 the index is (3
            // + 2 + 1) % 8 = 6, the point "1".
            observation.m_strTarget = names[(s + o + 1) % 8];
            observation.m_Direction = Dms(359, 59, 59.999999);
            // Observation 1 has no distance, and only observation 2 has an azimuth. The distance
            // reduction mode is 0, 1 or 2 by o, so each mode is written once per station.
            observation.m_bHasDistance = o != 1;
            observation.m_Distance = Distance(static_cast<uint16_t>(o), 123.456 + o, -2, 30);
            observation.m_bHasAzimuth = o == 2;
            observation.m_Azimuth = Dms(10, 75, 80.5);  // minutes and seconds kept as given
            observation.m_dAzimuthError = 4.5;
            // Only the first observation of each station is switched off. The azimuth state 0x40
            // sets a bit no default has.
            observation.m_nDirectionState = o == 0 ? state_flags::kSwitchedOff : 0;
            observation.m_nAzimuthState = 0x40;
            station->m_Observations.push_back(observation);
        }
        task.m_Stations.Add(std::move(station));
    }
    task.m_Stations.RemoveAt(1);  // identifiers 1, 3, 4; counter 4
    // Index 1 now holds the station with identifier 3, since the one with identifier 2 was
    // removed.
    task.m_Stations[1].SwitchOff();
    // Two traverses over the points "Рп12", "длинное имя пункта" and "1". The first point has no
    // angle, the last has no distance and its angle is switched off, and only the first has an
    // azimuth.
    for (int t = 0; t < 2; ++t) {
        auto traverse = std::make_unique<CTraverse>();
        traverse->m_dAngleError = 3.0 + t;
        traverse->m_bTraverseFlag = t == 0;
        for (int p = 0; p < 3; ++p) {
            CTraversePoint point;
            point.m_strName = names[p + 3];
            point.m_bHasAngle = p != 0;
            point.m_Angle = Dms(181, 0, 0.5);
            point.m_dAngleError = 6.0;
            point.m_nAngleState = p == 2 ? state_flags::kSwitchedOff : 0;
            point.m_bHasDistance = p != 2;
            point.m_Distance = Distance(2, 250.0 - p, 1, -5);
            point.m_bHasAzimuth = p == 0;
            point.m_Azimuth = Dms(45, 0, 0);
            point.m_dAzimuthError = 11.0;
            traverse->m_Points.push_back(point);
        }
        task.m_Traverses.Add(std::move(traverse));
    }

    // Two height tasks, with members set only on the second. Its three lines lose the first,
    // leaving identifiers 2 and 3, which the round trip test checks.
    for (int i = 0; i < 2; ++i) object->m_HeightTasks.Add(std::make_unique<CHeightTask>());
    object->m_HeightTasks.m_nClass = 1;
    object->m_HeightTasks.m_nSectionMeasure = 1;
    object->m_HeightTasks.m_nStatements = 2;
    CHeightTask& height = object->m_HeightTasks[1];
    height.m_nTaskFlag = 2;
    height.m_strName = "Нивелирование II";
    for (int l = 0; l < 3; ++l) {
        auto line = std::make_unique<CHeightLine>();
        line->m_dWeight = 2.5 * (l + 1);
        for (int s = 0; s < 2; ++s)
            line->m_Sections.push_back(CHeightSection{0x02, names[l + s], -1234.5 + s, 0.75 + l});
        height.m_Lines.Add(std::move(line));
    }
    height.m_Lines.RemoveAt(0);
    return object;
}

// The catalogue, planar and height parts of an object, as an archive body would hold them.
std::string WriteNetworks(const CSurveyObject& object) {
    // The parts are written in a fixed order: planar tasks, both catalogues, height tasks, then
    // five tail records, mixing catalogues and record numbers. ReadNetworks reads in exactly this
    // order, so the two must be changed together.
    CArchiveWriter archive;
    WritePlanTaskListArchive(archive, object.m_PlanTasks);
    WritePointCatalogArchive(archive, object.m_Points);
    WritePointCatalogArchive(archive, object.m_DesignPoints);
    WriteHeightTaskListArchive(archive, object.m_HeightTasks);
    WritePointCatalogTailArchive(archive, object.m_DesignPoints, 0);
    WritePointCatalogTailArchive(archive, object.m_Points, 0);
    WritePointCatalogTailArchive(archive, object.m_Points, 1);
    WritePointCatalogTailArchive(archive, object.m_DesignPoints, 1);
    WritePointCatalogTailArchive(archive, object.m_DesignPoints, 2);
    return archive.Bytes();
}

void ReadNetworks(const std::string& bytes, CSurveyObject& object) {
    CArchiveReader archive(bytes);
    ReadPlanTaskListArchive(archive, object.m_PlanTasks);
    ReadPointCatalogArchive(archive, object.m_Points);
    ReadPointCatalogArchive(archive, object.m_DesignPoints);
    ReadHeightTaskListArchive(archive, object.m_HeightTasks);
    ReadPointCatalogTailArchive(archive, object.m_DesignPoints, 0);
    ReadPointCatalogTailArchive(archive, object.m_Points, 0);
    ReadPointCatalogTailArchive(archive, object.m_Points, 1);
    ReadPointCatalogTailArchive(archive, object.m_DesignPoints, 1);
    ReadPointCatalogTailArchive(archive, object.m_DesignPoints, 2);
    // Fails if any written byte was left unread, which a reader that skips part of a record would
    // cause.
    EXPECT_TRUE(archive.AtEnd());
}

// An object with the other members of the source and the networks read from bytes.
std::unique_ptr<CSurveyObject> NetworksFrom(const std::string& bytes) {
    // The object starts empty, so only what the archive brings fills its networks.
    auto object = std::make_unique<CSurveyObject>();
    ReadNetworks(bytes, *object);
    return object;
}

// The dump comparison covers the members a dump shows. The explicit checks below cover counters
// and identifiers that only appear as gaps: task 2 and station 2 were removed and the first height
// line was dropped.
TEST(LegacyNetworkForms, RoundTripKeepsEveryMember) {
    std::unique_ptr<CSurveyObject> source = OddObject();
    const std::string bytes = WriteNetworks(*source);
    std::unique_ptr<CSurveyObject> read = NetworksFrom(bytes);
    // FirstDifference returns an empty string when the two dumps agree, so a failure prints the
    // first differing place.
    EXPECT_EQ(FirstDifference(DumpObject(*source), DumpObject(*read)), "");
    EXPECT_EQ(read->m_PlanTasks.m_nStatements, 5);
    // The counter stays 3 with two tasks, because reading keeps the stored counter instead of
    // recounting.
    EXPECT_EQ(read->m_PlanTasks.GetCounter(), 3);
    EXPECT_EQ(read->m_PlanTasks[1].GetId(), 3);
    EXPECT_EQ(read->m_PlanTasks[0].m_Stations[1].GetId(), 3);
    EXPECT_EQ(read->m_HeightTasks[1].m_Lines[0].GetId(), 2);
    EXPECT_EQ(read->m_Points.GetPoints().size(), 8u);
    // Writing what was read must give the same bytes again, so no member is normalised on a second
    // pass.
    EXPECT_TRUE(WriteNetworks(*read) == bytes) << "writing what was read gives other bytes";
    // The next identifiers are those the source would give.
    EXPECT_EQ(read->m_PlanTasks.Add(std::make_unique<CPlanTask>())->GetId(),
              source->m_PlanTasks.Add(std::make_unique<CPlanTask>())->GetId());
    // Station identifiers continue from the stored station counter in both objects.
    EXPECT_EQ(read->m_PlanTasks[0].m_Stations.Add(std::make_unique<CStation>())->GetId(),
              source->m_PlanTasks[0].m_Stations.Add(std::make_unique<CStation>())->GetId());
}

// The project file is read twice. The second copy has its catalogues and task lists emptied and
// refilled from an archive of the first copy, so every other member comes from the text and any
// difference lies in the archive forms.
TEST(LegacyNetworkForms, ProjectFileRecordsComeBackAsTheTextReaderGaveThem) {
    const std::optional<std::string> text = ReadWholeFile(TestDataPath("io/rich.tvb"));
    ASSERT_TRUE(text);
    CMemoryProfile profile;
    std::unique_ptr<CSurveyObject> fromText = ReadProjectText(*text, profile).m_pObject;
    ASSERT_NE(fromText, nullptr);
    ASSERT_GT(fromText->m_PlanTasks.GetCount(), 0u);
    std::unique_ptr<CSurveyObject> fromArchive = ReadProjectText(*text, profile).m_pObject;
    fromArchive->m_Points.Clear();
    fromArchive->m_DesignPoints.Clear();
    // Assigning fresh lists also resets their counters and statement counts, so nothing from the
    // text survives in them.
    fromArchive->m_PlanTasks = CPlanTaskList();
    fromArchive->m_HeightTasks = CHeightTaskList();
    ReadNetworks(WriteNetworks(*fromText), *fromArchive);
    EXPECT_EQ(FirstDifference(DumpObject(*fromText), DumpObject(*fromArchive)), "");
}

// ---- the planar task file

TEST(PlanTaskFileBytes, OneTaskRoundTripsAndNothingMayFollowIt) {
    // The single-task file form is tested on the first planar task of the odd object, including
    // its status and identifier.
    std::unique_ptr<CSurveyObject> source = OddObject();
    const CPlanTask& task = source->m_PlanTasks[0];
    const std::string bytes = WritePlanTaskFileBytes(task);
    std::unique_ptr<CPlanTask> read = ReadPlanTaskFileBytes(bytes);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_nStatus, task.m_nStatus);
    EXPECT_EQ(read->m_nId, task.m_nId);
    EXPECT_EQ(WritePlanTaskFileBytes(*read), bytes);
    // A trailing byte after a complete task is refused, as is an empty input.
    EXPECT_THROW(ReadPlanTaskFileBytes(bytes + '\0'), CArchiveError);
    EXPECT_THROW(ReadPlanTaskFileBytes(std::string()), CArchiveError);
}

// A small fixture of each form; every shorter prefix is refused, never read beyond its end.
TEST(LegacyNetworkForms, EveryTruncationIsRefused) {
    // A small object holding each kind of record at least once: two points, a station with two
    // observations, a traverse of two points and one levelling line.
    auto object = std::make_unique<CSurveyObject>();
    object->m_Points.Add(std::make_unique<CControlPoint>("A"));
    object->m_Points.Add(std::make_unique<CControlPoint>("Б"));
    CPlanTask* task = object->m_PlanTasks.Add(std::make_unique<CPlanTask>());
    task->m_strName = "T";
    auto station = std::make_unique<CStation>();
    station->m_strName = "A";
    station->m_Observations.resize(2);
    station->m_Observations[0].m_strTarget = "Б";
    task->m_Stations.Add(std::move(station));
    auto traverse = std::make_unique<CTraverse>();
    traverse->m_Points.resize(2);
    traverse->m_Points[0].m_strName = "A";
    traverse->m_Points[1].m_strName = "Б";
    task->m_Traverses.Add(std::move(traverse));
    CHeightTask* height = object->m_HeightTasks.Add(std::make_unique<CHeightTask>());
    auto line = std::make_unique<CHeightLine>();
    line->m_Sections.push_back(CHeightSection{0, "A", 1.0, 1.0});
    height->m_Lines.Add(std::move(line));

    using CWrite = void (*)(CArchiveWriter&, const CSurveyObject&);
    using CRead = void (*)(CArchiveReader&, CSurveyObject&);
    // Pairs each writer with its reader, so that one loop can truncate every form the same way.
    struct Form {
        const char* m_szName;
        CWrite m_pWrite;
        CRead m_pRead;
    };
    const Form forms[] = {
        {"catalogue", [](CArchiveWriter& a, const CSurveyObject& o) { WritePointCatalogArchive(a, o.m_Points); },
         [](CArchiveReader& a, CSurveyObject& o) { ReadPointCatalogArchive(a, o.m_Points); }},
        {"tail 0", [](CArchiveWriter& a, const CSurveyObject& o) { WritePointCatalogTailArchive(a, o.m_Points, 0); },
         [](CArchiveReader& a, CSurveyObject& o) { ReadPointCatalogTailArchive(a, o.m_Points, 0); }},
        {"tail 1", [](CArchiveWriter& a, const CSurveyObject& o) { WritePointCatalogTailArchive(a, o.m_Points, 1); },
         [](CArchiveReader& a, CSurveyObject& o) { ReadPointCatalogTailArchive(a, o.m_Points, 1); }},
        {"planar list", [](CArchiveWriter& a, const CSurveyObject& o) { WritePlanTaskListArchive(a, o.m_PlanTasks); },
         [](CArchiveReader& a, CSurveyObject& o) { ReadPlanTaskListArchive(a, o.m_PlanTasks); }},
        {"height list", [](CArchiveWriter& a, const CSurveyObject& o) { WriteHeightTaskListArchive(a, o.m_HeightTasks); },
         [](CArchiveReader& a, CSurveyObject& o) { ReadHeightTaskListArchive(a, o.m_HeightTasks); }},
    };
    // Each form is written on its own. Every prefix from 0 bytes up to one byte short must throw
    // rather than return a partly filled object.
    for (const Form& form : forms) {
        CArchiveWriter writer;
        form.m_pWrite(writer, *object);
        const std::string bytes = writer.Bytes();
        for (size_t length = 0; length < bytes.size(); ++length) {
            CSurveyObject target;
            // The target already holds point "A", so tail records, which only fill points the
            // catalogue has, have something to update while being truncated.
            target.m_Points.Add(std::make_unique<CControlPoint>("A"));
            CArchiveReader reader(std::string_view(bytes).substr(0, length));
            EXPECT_THROW(form.m_pRead(reader, target), CArchiveError) << form.m_szName << ", " << length << " bytes";
        }
        // The full bytes must read without error into an empty object and be consumed exactly.
        CSurveyObject whole;
        CArchiveReader reader(bytes);
        EXPECT_NO_THROW(form.m_pRead(reader, whole)) << form.m_szName;
        EXPECT_TRUE(reader.AtEnd()) << form.m_szName;
    }
    // The file form of the task gets the same check, prefix by prefix.
    const std::string file = WritePlanTaskFileBytes(*task);
    for (size_t length = 0; length < file.size(); ++length)
        EXPECT_THROW(ReadPlanTaskFileBytes(file.substr(0, length)), CArchiveError) << length;
}

// ---- hand-made archives: the documented layout written field by field

struct CStationBytes {
    // A station reduced to the two fields the tests vary: its name and its raw state word, which
    // carries the owner identifier.
    std::string m_strName;
    uint16_t m_nState = 0;
};

// A station record with three error doubles of 1.0 and a zero observation count, so its size is
// fixed by the name alone.
void WriteBareStation(CArchiveWriter& a, const CStationBytes& station) {
    a.WriteString(station.m_strName);
    a.WriteU16(station.m_nState);
    for (int i = 0; i < 3; ++i) a.WriteDouble(1.0);
    a.WriteU16(0);  // no observations
}

// A planar task of bare stations and no traverses.
std::string TaskBytes(const std::vector<CStationBytes>& stations, int32_t stationCounter,
                      uint16_t version = 1, int32_t taskFlag = 1) {
    // The task layout field by field: version, status, identifier 9, name "T", task flag, station
    // count and stations, traverse count 0, three traverse errors, the stored station counter and
    // a traverse counter of 0. The version and task flag can be changed to test refusal.
    CArchiveWriter a;
    a.WriteU16(version);
    a.WriteU32(0x00010001);
    a.WriteI32(9);
    a.WriteString("T");
    a.WriteI32(taskFlag);
    a.WriteU16(static_cast<uint16_t>(stations.size()));
    for (const CStationBytes& station : stations) WriteBareStation(a, station);
    a.WriteU16(0);
    for (int i = 0; i < 3; ++i) a.WriteDouble(1.0);
    a.WriteI32(stationCounter);
    a.WriteI32(0);
    return a.Bytes();
}

// Packs an owner identifier into a state word with the given flag bits, as the reader expects to
// find it.
uint16_t IdState(int32_t id, uint16_t flags = 0) { return WithStateOwnerId(flags, id); }

// Each case stores station identifiers and a counter, then checks what reading keeps. Gaps survive
// when the identifiers are valid. A zero or a duplicate identifier is given the lowest free one,
// for example 1. A counter below the identifiers in use is raised: stored 0 with new identifiers 1
// and 2 gives 2.
TEST(LegacyNetworkForms, StoredIdentifiersAreKeptWhenValidAndGivenAnewOtherwise) {
    struct Case {
        const char* m_szWhat;
        std::vector<uint16_t> m_States;
        int32_t m_nStoredCounter;
        std::vector<int32_t> m_Ids;
        int32_t m_nCounter;
    };
    const Case cases[] = {
        {"gaps kept", {IdState(1), IdState(3, 0x01)}, 3, {1, 3}, 3},
        {"zero identifier", {IdState(0), IdState(5)}, 5, {1, 5}, 5},
        {"duplicate identifier", {IdState(2), IdState(2)}, 2, {2, 1}, 2},
        {"counter below a new identifier", {IdState(0), IdState(0)}, 0, {1, 2}, 2},
    };
    for (const Case& c : cases) {
        std::vector<CStationBytes> stations;
        for (uint16_t state : c.m_States) stations.push_back({"S", state});
        // TaskBytes is called with its default version 1 and task flag 1, so only the identifiers
        // and the counter differ between cases.
        std::unique_ptr<CPlanTask> task = ReadPlanTaskFileBytes(TaskBytes(stations, c.m_nStoredCounter));
        std::vector<int32_t> ids;
        for (const CStation& station : task->m_Stations) ids.push_back(station.GetId());
        EXPECT_EQ(ids, c.m_Ids) << c.m_szWhat;
        EXPECT_EQ(task->m_Stations.GetCounter(), c.m_nCounter) << c.m_szWhat;
    }
}

// Every observation's direction state and every traverse point's angle state get the stray bits
// 0x7700 before writing.
TEST(LegacyNetworkForms, PartsOfAStationCarryItsIdentifier) {
    std::unique_ptr<CSurveyObject> object = OddObject();
    CPlanTask& task = object->m_PlanTasks[0];
    // Damage the owner bytes of the parts; reading stamps the owner's identifier again.
    for (CStation& station : task.m_Stations)
        for (CObservation& observation : station.m_Observations) observation.m_nDirectionState |= 0x7700;
    for (CTraverse& traverse : task.m_Traverses)
        for (CTraversePoint& point : traverse.m_Points) point.m_nAngleState = 0x7700;
    // After reading, each direction state must name its station. Each traverse point's state must
    // equal kFromTraverse with the traverse identifier, so the whole word is rebuilt and the stray
    // bits and switch-off flags are gone.
    std::unique_ptr<CPlanTask> read = ReadPlanTaskFileBytes(WritePlanTaskFileBytes(task));
    for (const CStation& station : read->m_Stations)
        for (const CObservation& observation : station.m_Observations)
            EXPECT_EQ(StateOwnerId(observation.m_nDirectionState), station.GetId());
    for (const CTraverse& traverse : read->m_Traverses)
        for (const CTraversePoint& point : traverse.m_Points)
            EXPECT_EQ(point.m_nAngleState, WithStateOwnerId(state_flags::kFromTraverse, traverse.GetId()));
}

// A 256th station, traverse or levelling line is left out with the message the project file
// reader gives for it, and the records taken are the same.
TEST(LegacyNetworkForms, The256thStationTraverseAndLineAreRefusedAsInTheProjectFile) {
    // Project text with 256 stations observing A, 256 traverses and 256 levelling lines. The text
    // reader keeps 255 of each and warns about the rest.
    std::string text = "<GG T\r\n";
    for (int i = 1; i <= 256; ++i) text += "<GS S" + std::to_string(i) + "\r\nA 0,0,0\r\n";
    for (int i = 1; i <= 256; ++i) text += "<GT\r\nA\r\n";
    text += "<HG H\r\n";
    for (int i = 1; i <= 256; ++i) text += "<HT 1\r\nA 1 1\r\n";
    CMemoryProfile profile;
    // The two header lines are prepended, so the records above form the body of a complete project
    // file.
    CProjectReadResult fromText = ReadUtf8("TVB V5.0\r\nТест\r\n" + text, profile);
    ASSERT_NE(fromText.m_pObject, nullptr);
    const CPlanTask& textTask = fromText.m_pObject->m_PlanTasks[0];
    ASSERT_EQ(textTask.m_Stations.GetCount(), 255u);

    // The same data with 256 records each, every one claiming identifier 1.
    CArchiveWriter plan;
    // The planar list: a header of a version, an i32 and a task count of 1, then one task written
    // like TaskBytes with status 0, identifier 1 and 256 stations.
    plan.WriteU16(1);
    plan.WriteI32(0);
    plan.WriteU16(1);
    plan.WriteU32(0);
    plan.WriteI32(1);
    plan.WriteString("T");
    plan.WriteI32(1);
    plan.WriteU16(256);
    for (int i = 1; i <= 256; ++i) {
        CStation station;
        station.m_strName = "S" + std::to_string(i);
        station.m_Observations.resize(1);
        station.m_Observations[0].m_strTarget = "A";
        // Every station claims identifier 1, so all but the first are renumbered like duplicates;
        // their results must match the text reader's identifiers.
        station.SetId(1);
        CPlanTask one;
        one.m_Stations.Add(std::make_unique<CStation>(station));
        // The station record is the part of a one-station task between its count and the
        // traverse count.
        const std::string bytes = WritePlanTaskFileBytes(one);
        // The head is version, status, identifier, the one-station task's name counted as one
        // byte, task flag and station count. The tail is traverse count, three errors and two
        // counters.
        const size_t head = 2 + 4 + 4 + 1 + 4 + 2;
        const size_t tail = 2 + 3 * 8 + 4 + 4;
        // The station record is copied byte by byte into the list being built.
        for (char c : bytes.substr(head, bytes.size() - head - tail)) plan.WriteU8(static_cast<uint8_t>(c));
    }
    plan.WriteU16(256);
    // 256 traverses, each with an owner state claiming identifier 1, three errors, a flag byte of
    // 1 and no points.
    for (int i = 1; i <= 256; ++i) {
        plan.WriteU16(IdState(1));
        for (int k = 0; k < 3; ++k) plan.WriteDouble(1.0);
        plan.WriteU8(1);
        plan.WriteU16(0);
    }
    for (int k = 0; k < 3; ++k) plan.WriteDouble(1.0);
    // Both stored counters are 255, the count that remains after the 256th record is left out.
    plan.WriteI32(255);
    plan.WriteI32(255);
    plan.WriteU16(3);

    // The height list: a header, one task named "H" and 256 lines. Each line has a state claiming
    // identifier 1, weight 1.0 and no sections, followed by the list's trailing fields.
    CArchiveWriter heights;
    heights.WriteU16(1);
    heights.WriteI32(1);
    heights.WriteU16(0);
    heights.WriteI32(1);
    heights.WriteString("H");
    heights.WriteU16(256);
    for (int i = 1; i <= 256; ++i) {
        heights.WriteU16(IdState(1));
        heights.WriteDouble(1.0);
        heights.WriteU16(0);
    }
    heights.WriteI32(255);
    heights.WriteU16(3);
    heights.WriteU16(0);
    heights.WriteU16(3);

    CSurveyObject object;
    std::vector<std::string> warnings;
    CArchiveReader planReader(plan.Bytes());
    ReadPlanTaskListArchive(planReader, object.m_PlanTasks, &warnings);
    CArchiveReader heightReader(heights.Bytes());
    ReadHeightTaskListArchive(heightReader, object.m_HeightTasks, &warnings);
    EXPECT_TRUE(planReader.AtEnd());
    EXPECT_TRUE(heightReader.AtEnd());
    // The archive readers must give the same warnings in the same order as the text reader, the
    // first naming station S256.
    EXPECT_EQ(warnings, fromText.m_Warnings);
    EXPECT_EQ(warnings.front(), Format(kTooManyStations, "S256"));

    const CPlanTask& task = object.m_PlanTasks[0];
    ASSERT_EQ(task.m_Stations.GetCount(), 255u);
    ASSERT_EQ(task.m_Traverses.GetCount(), 255u);
    ASSERT_EQ(object.m_HeightTasks[0].m_Lines.GetCount(), 255u);
    // After 255 stations the list reports that it can take no more.
    EXPECT_FALSE(task.m_Stations.CanAdd());
    // Names and the renumbered identifiers of stations and traverses must match the text reader
    // record by record.
    for (size_t i = 0; i < 255; ++i) {
        EXPECT_EQ(task.m_Stations[i].m_strName, textTask.m_Stations[i].m_strName);
        EXPECT_EQ(task.m_Stations[i].GetId(), textTask.m_Stations[i].GetId());
        EXPECT_EQ(task.m_Traverses[i].GetId(), textTask.m_Traverses[i].GetId());
    }
}

TEST(LegacyNetworkForms, MalformedFieldsAreRefused) {
    // One station claiming identifier 1, a record that reads without error when every other field
    // is valid.
    const std::vector<CStationBytes> one = {{"S", IdState(1)}};
    std::string badObservationBool;
    {
        CPlanTask task;
        auto station = std::make_unique<CStation>();
        station->m_Observations.resize(1);
        task.m_Stations.Add(std::move(station));
        badObservationBool = WritePlanTaskFileBytes(task);
        // name(1) state(2) errors(24) count(2), then target(1), direction(12), state(2): the
        // distance flag.
        const size_t flag = 2 + 4 + 4 + 1 + 4 + 2 + 1 + 2 + 24 + 2 + 1 + 12 + 2;
        // A boolean byte of 2 is refused; only 0 and 1 are read as booleans.
        badObservationBool[flag] = 2;
    }
    struct Case {
        const char* m_szWhat;
        std::string m_strBytes;
    };
    // Each case changes one field of an otherwise valid task: version 2, task flag 2, or a stored
    // station counter of 256 or -1.
    const Case cases[] = {
        {"unknown version", TaskBytes(one, 1, 2)},
        {"task flag 2", TaskBytes(one, 1, 1, 2)},
        {"station counter 256", TaskBytes(one, 256)},
        {"negative station counter", TaskBytes(one, -1)},
        {"boolean byte 2", badObservationBool},
    };
    for (const Case& c : cases) EXPECT_THROW(ReadPlanTaskFileBytes(c.m_strBytes), CArchiveError) << c.m_szWhat;
    // The same bytes with a valid counter are accepted, so each refusal above comes from the
    // altered field alone.
    EXPECT_NO_THROW(ReadPlanTaskFileBytes(TaskBytes(one, 1)));
}

// Counts that promise more records than the bytes can hold stop at once, before any memory is
// taken for them.
TEST(LegacyNetworkForms, HugeCountsAreRefusedWithoutAllocating) {
    // Maximal values in the leading fields, where the readers find their version and counts,
    // followed by only 64 zero bytes, far fewer than such counts need.
    CArchiveWriter huge;
    huge.WriteU16(0xFFFF);
    huge.WriteU32(0xFFFFFFFF);
    huge.WriteI32(0);
    const std::string bytes = huge.Bytes() + std::string(64, '\0');
    using CRead = void (*)(CArchiveReader&);
    const CRead readers[] = {
        [](CArchiveReader& a) { CPointCatalog c; ReadPointCatalogArchive(a, c); },
        [](CArchiveReader& a) { CPlanTaskList l; ReadPlanTaskListArchive(a, l); },
        [](CArchiveReader& a) { CHeightTaskList l; ReadHeightTaskListArchive(a, l); },
    };
    // Each list reader must throw on these bytes.
    for (CRead read : readers) {
        CArchiveReader archive(bytes);
        EXPECT_THROW(read(archive), CArchiveError);
    }
    // Inside a task: a station with 65534 observations and no bytes for them.
    CArchiveWriter station;
    // A station record whose observation count, 0xFFFE, is not followed by any observation bytes.
    station.WriteString("S");
    station.WriteU16(IdState(1));
    for (int i = 0; i < 3; ++i) station.WriteDouble(1.0);
    station.WriteU16(0xFFFE);
    std::string task = TaskBytes({}, 0);
    // The station count sits after version 2, status 4, identifier 4, the name "T" taking 2 and
    // the task flag 4, which gives offset 16.
    const size_t countAt = 2 + 4 + 4 + 2 + 4;
    task[countAt] = 1;
    // The station record goes right after the two count bytes, before the traverse count of 0.
    task.insert(countAt + 2, station.Bytes());
    EXPECT_THROW(ReadPlanTaskFileBytes(task), CArchiveError);
}

// Traverse points and sections named "#" or with an empty name are dropped. Infinite and NaN
// numbers are placed in points, stations, angles and task errors to show how reading treats them.
TEST(LegacyNetworkForms, RecordsTheProjectFileCannotHoldAreLeftOut) {
    std::unique_ptr<CSurveyObject> source = OddObject();
    CPlanTask& task = source->m_PlanTasks[0];
    task.m_Traverses[0].m_Points[1].m_strName = "#";
    task.m_Traverses[0].m_Points[2].m_strName.clear();
    source->m_HeightTasks[1].m_Lines[0].m_Sections[0].m_strPoint = "#";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    source->m_Points.Lookup("Z")->m_dX = nan;
    source->m_Points.Lookup("Z")->m_dMy = std::numeric_limits<double>::infinity();
    task.m_Stations[0].m_dDirectionError = nan;
    task.m_Stations[0].m_Observations[0].m_Direction.m_dSeconds = nan;
    task.m_dTraverseAngleError = -std::numeric_limits<double>::infinity();

    std::unique_ptr<CSurveyObject> read = NetworksFrom(WriteNetworks(*source));
    const CPlanTask& readTask = read->m_PlanTasks[0];
    // Of the three traverse points only the first, whose name is valid, remains.
    ASSERT_EQ(readTask.m_Traverses[0].m_Points.size(), 1u);
    EXPECT_EQ(readTask.m_Traverses[0].m_Points[0].m_strName, task.m_Traverses[0].m_Points[0].m_strName);
    ASSERT_EQ(read->m_HeightTasks[1].m_Lines[0].m_Sections.size(), 1u);
    // Non-finite numbers leave the member at its default.
    EXPECT_EQ(read->m_Points.Find("Z")->m_dX, 0.0);
    EXPECT_EQ(read->m_Points.Find("Z")->m_dMy, 0.0);
    EXPECT_EQ(readTask.m_Stations[0].m_dDirectionError, CStation().m_dDirectionError);
    // Seconds that are not a number read as zero; degrees and minutes stay.
    const CAngleValue& direction = readTask.m_Stations[0].m_Observations[0].m_Direction;
    EXPECT_EQ(direction.m_dSeconds, 0.0);
    EXPECT_EQ(direction.m_nDegrees, task.m_Stations[0].m_Observations[0].m_Direction.m_nDegrees);
    // The negative infinite traverse angle error reads back as 15.0.
    EXPECT_EQ(readTask.m_dTraverseAngleError, 15.0);
}

TEST(LegacyNetworkForms, AnglesOutsideTheArchiveDegreesKeepTheirDirection) {
    struct Case {
        int32_t m_nDegrees;
        int32_t m_nExpected;
    };
    // Negative degrees wrap into 0..359, so -10 and -370 both become 350. Values from 360 up to
    // 65535 stay as they are. Above that the degrees are reduced modulo 360: 65566 % 360 = 46.
    const Case cases[] = {{-10, 350}, {-370, 350}, {370, 370}, {65535, 65535}, {65536 + 30, (65536 + 30) % 360}};
    for (const Case& c : cases) {
        CPlanTask task;
        auto station = std::make_unique<CStation>();
        station->m_Observations.resize(1);
        station->m_Observations[0].m_Direction.m_nDegrees = c.m_nDegrees;
        station->m_Observations[0].m_Direction.m_nMinutes = 5;
        task.m_Stations.Add(std::move(station));
        std::unique_ptr<CPlanTask> read = ReadPlanTaskFileBytes(WritePlanTaskFileBytes(task));
        const CAngleValue& angle = read->m_Stations[0].m_Observations[0].m_Direction;
        EXPECT_EQ(angle.m_nDegrees, c.m_nExpected) << c.m_nDegrees;
        // The minutes stay 5 in every case, so only the degrees are adjusted.
        EXPECT_EQ(angle.m_nMinutes, 5) << c.m_nDegrees;
    }
}

TEST(LegacyNetworkForms, CataloguePointsAreTakenByName) {
    CArchiveWriter archive;
    // Four records named "A", "#", "" and "A", with x running from 1 to 4. Only "A" is a name the
    // catalogue takes, and it appears twice.
    archive.WriteU16(4);
    const char* names[] = {"A", "#", "", "A"};
    double x = 1.0;
    for (const char* name : names) {
        archive.WriteString(name);
        archive.WriteDouble(x++);
        archive.WriteDouble(0.0);
        archive.WriteDouble(0.0);
        archive.WriteU32(0x003);
        archive.WriteString("12");
    }
    CPointCatalog catalog;
    auto existing = std::make_unique<CControlPoint>("A");
    existing->m_dMx = 0.5;
    existing->m_strCode = "old";
    // The catalogue already holds an "A" with an accuracy and a code, to show that reading
    // replaces that point's members instead of merging them.
    catalog.Add(std::move(existing));
    CArchiveReader reader(archive.Bytes());
    ReadPointCatalogArchive(reader, catalog);
    EXPECT_TRUE(reader.AtEnd());
    // The records named "#" and "" are not added, so only the single "A" remains.
    ASSERT_EQ(catalog.GetCount(), 1u);
    const CControlPoint* point = catalog.Find("A");
    EXPECT_EQ(point->m_dX, 4.0);     // the last record of a name wins
    EXPECT_EQ(point->m_dMx, 0.0);    // the point is cleared first
    EXPECT_EQ(point->m_strCode, "12");
}

// Each tail record is a block of a u16 version, a u32 byte length and that many content bytes. The
// reader must stop exactly at the end of the block, leaving the marker byte that follows.
TEST(LegacyNetworkForms, TailRecordsAreVersionedBlocks) {
    CPointCatalog catalog;
    catalog.Add(std::make_unique<CControlPoint>("A"));
    struct Case {
        const char* m_szWhat;
        uint16_t m_nVersion;
        std::string m_strContent;
        int m_nRecord;
        bool m_bAccepted;
    };
    CArchiveWriter errors;
    // Content of record 0: a count of 2, then "A" with three errors and a name the catalogue
    // lacks.
    errors.WriteU16(2);
    errors.WriteString("A");
    for (double v : {0.1, 0.2, 0.3}) errors.WriteDouble(v);
    errors.WriteString("нет");
    for (double v : {9.0, 9.0, 9.0}) errors.WriteDouble(v);
    // At version 1, record 0 must fill its length exactly, and record 1 must be empty. A later
    // version is skipped by its length whatever it holds, while version 0 is refused.
    const Case cases[] = {
        {"errors", 1, errors.Bytes(), 0, true},
        {"errors with a stray byte", 1, errors.Bytes() + "x", 0, false},
        {"empty record 1", 1, "", 1, true},
        {"record 1 with content", 1, "x", 1, false},
        {"a later version is passed over", 7, "anything", 0, true},
        {"version 0", 0, "", 1, false},
    };
    for (const Case& c : cases) {
        CArchiveWriter archive;
        archive.WriteU16(c.m_nVersion);
        archive.WriteU32(static_cast<uint32_t>(c.m_strContent.size()));
        for (char ch : c.m_strContent) archive.WriteU8(static_cast<uint8_t>(ch));
        archive.WriteU8(0x5A);  // what follows the record
        CArchiveReader reader(archive.Bytes());
        if (c.m_bAccepted) {
            EXPECT_NO_THROW(ReadPointCatalogTailArchive(reader, catalog, c.m_nRecord)) << c.m_szWhat;
            EXPECT_EQ(reader.Remaining(), 1u) << c.m_szWhat;
        } else {
            EXPECT_THROW(ReadPointCatalogTailArchive(reader, catalog, c.m_nRecord), CArchiveError) << c.m_szWhat;
        }
    }
    // The third error of "A" lands in m_dMxy. The errors case runs once, and the rejected copy
    // with the stray byte leaves the value at 0.3 as well.
    EXPECT_EQ(catalog.Find("A")->m_dMxy, 0.3);
    EXPECT_EQ(catalog.GetCount(), 1u);  // a name the catalogue lacks is not added
}

// Damaged planar task files kept as regression inputs: each is refused with CArchiveError or
// read into a task that writes and reads back unchanged; the named ones have a known outcome.
TEST(PlanTaskFileBytes, RegressionInputs) {
    // Expected outcomes for the named inputs only: true means the file must be read, false means
    // it must be refused. Any other file in the folder may go either way but must round trip if
    // read.
    const std::map<std::string, bool> accepted = {
        {"only-version.tpn", false},         {"huge-station-count.tpn", false},
        {"trailing-byte.tpn", false},        {"boolean-seven.tpn", false},
        {"negative-station-counter.tpn", false}, {"nan-direction-seconds.tpn", true},
    };
    const std::filesystem::path folder = TestDataPath("io/tpn-regressions");
    size_t known = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const std::optional<std::string> bytes = ReadWholeFile(entry.path().string());
        ASSERT_TRUE(bytes) << name;
        std::unique_ptr<CPlanTask> task;
        // A CArchiveError leaves the task null; any other exception fails the test.
        try {
            task = ReadPlanTaskFileBytes(*bytes);
        } catch (const CArchiveError&) {
        }
        const auto expected = accepted.find(name);
        if (expected != accepted.end()) {
            ++known;
            EXPECT_EQ(task != nullptr, expected->second) << name;
        }
        if (!task) continue;
        // An accepted task is written and read again, and the second write must equal the first,
        // so the read task is stable.
        const std::string written = WritePlanTaskFileBytes(*task);
        std::unique_ptr<CPlanTask> again = ReadPlanTaskFileBytes(written);
        EXPECT_EQ(WritePlanTaskFileBytes(*again), written) << name;
    }
    // Every named input must exist in the folder, so a missing file fails the test instead of
    // being skipped.
    EXPECT_EQ(known, accepted.size());
}

}  // namespace
