/*
 * Checks that reading a project text and writing it again loses nothing and settles on a stable
 * form. The rich fixture is read into a CSurveyObject, written with WriteProjectText and read
 * back. The two objects are compared through their DumpObject text with FirstDifference. The same
 * is done through a file on disk, for stored fuzz regression inputs, and for thousands of seeded
 * mutations of the fixture made by CMutator. For all of these, ExpectStableRoundTrip only asks
 * that accepted input stops changing after one write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "io/IoTestUtil.h"
#include "io/ProjectDump.h"
#include "io/ProjectTags.h"
#include "io/SafeFile.h"
#include "support/TestData.h"

namespace {

// Throws rather than returning an empty string, so a fixture that cannot be read stops the test
// instead of feeding empty bytes to the reader.
std::string FixtureBytes() {
    std::optional<std::string> bytes = ReadWholeFile(TestDataPath("io/rich.tvb"));
    if (!bytes) throw std::runtime_error("the fixture io/rich.tvb cannot be read");
    return *bytes;
}

// Each call reads with a fresh CMemoryProfile, so nothing from one read reaches the next. Only the
// object is kept from the result, and it is null when the bytes are rejected.
std::unique_ptr<CSurveyObject> ReadBytes(const std::string& bytes) {
    CMemoryProfile profile;
    return ReadProjectText(bytes, profile).m_pObject;
}

// Readings in a format that the file expresses by its fields alone come back in it; the
// others are written as complete rows and come back as "V D R B K".
void AsWrittenReadings(CSurveyObject& object) {
    // Changes the object in place. It is applied to the object read from the fixture, not to the
    // one read back, so both sides of a comparison show formats as the writer leaves them.
    for (CPolarStation& station : object.m_PolarSurvey)
        for (CPolarReading& reading : station.m_Readings)
            if (tvb::FieldsKeepingFormat(reading.m_nFormat) == 0) reading.m_nFormat = 12;
}

TEST(ProjectRoundTrip, KeepsEverythingTheFileCarries) {
    std::unique_ptr<CSurveyObject> first = ReadBytes(FixtureBytes());
    ASSERT_NE(first, nullptr);
    const std::string written = WriteProjectText(*first);
    std::unique_ptr<CSurveyObject> second = ReadBytes(written);
    ASSERT_NE(second, nullptr);
    // The object is normalised only after it has been written, so the written text still carries
    // the fixture's own formats.
    AsWrittenReadings(*first);
    // FirstDifference gives an empty string when the two dumps agree, so a failure prints the
    // first place where they part.
    EXPECT_EQ(FirstDifference(DumpObject(*first), DumpObject(*second)), "");
}

TEST(ProjectRoundTrip, WritingIsRepeatable) {
    std::unique_ptr<CSurveyObject> object = ReadBytes(FixtureBytes());
    ASSERT_NE(object, nullptr);
    const std::string once = WriteProjectText(*object);
    // Writing the same unchanged object twice must give the same bytes, so the output depends on
    // nothing but the object.
    EXPECT_EQ(WriteProjectText(*object), once);
    std::unique_ptr<CSurveyObject> again = ReadBytes(once);
    ASSERT_NE(again, nullptr);
    // Reading the written text and writing it again must reproduce it exactly, so a second pass
    // has nothing left to change.
    EXPECT_EQ(WriteProjectText(*again), once);
}

// The fixture holds every record kind; a few of its values, checked where they land.
TEST(ProjectRoundTrip, FixtureHoldsEveryRecordKind) {
    std::unique_ptr<CSurveyObject> o = ReadBytes(FixtureBytes());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->m_strDescription, "Описание объекта: съемка 2024 г.");
    EXPECT_TRUE(o->m_Errors.m_bAzimuthsEnabled);
    EXPECT_EQ(o->m_Settings.m_nAreaUnits, 1);
    EXPECT_EQ(o->m_Settings.m_dParam3, 12.0);
    // The counts are asserted, not just expected, because the indexing below would run past the
    // end if they were wrong.
    ASSERT_EQ(o->m_PlanTasks.GetCount(), 2u);
    EXPECT_EQ(o->m_PlanTasks[0].m_Stations.GetCount(), 2u);
    EXPECT_EQ(o->m_PlanTasks[0].m_Stations[0].m_Observations.size(), 4u);
    EXPECT_EQ(o->m_PlanTasks[0].m_Stations[0].m_Observations[2].m_strTarget, "A'B");
    EXPECT_EQ(o->m_PlanTasks[0].m_Traverses[0].m_Points.size(), 4u);
    EXPECT_EQ(o->m_PlanTasks[1].m_strName, "Second");
    EXPECT_FALSE(o->m_PlanTasks[1].m_bTaskFlag);
    ASSERT_EQ(o->m_HeightTasks.GetCount(), 2u);
    EXPECT_EQ(o->m_HeightTasks[0].m_Lines.GetCount(), 2u);
    // Asserted for the same reason: the readings of station 0 and the name of station 1 are
    // indexed right after.
    ASSERT_EQ(o->m_PolarSurvey.GetCount(), 3u);
    EXPECT_EQ(o->m_PolarSurvey[0].m_Readings.size(), 6u);
    EXPECT_EQ(o->m_PolarSurvey[1].m_strName, "Пп2");
    EXPECT_EQ(o->m_PerpSurvey.GetCount(), 2u);
    EXPECT_EQ(o->m_Routes.GetCount(), 2u);
    EXPECT_EQ(o->m_StakeOut.GetCount(), 2u);
    EXPECT_EQ(o->m_PerpStakeOut.GetCount(), 1u);
    EXPECT_EQ(o->m_Areas.GetCount(), 1u);
    // The second row of Пп2 replaced the first one.
    EXPECT_EQ(o->m_Points.Find("Пп2")->m_dX, 1100.5);
    EXPECT_EQ(o->m_Points.Find("Пп2")->m_strCode, "0303");
    for (const char* name : {"A'B", "<XY", "Точка с пробелом", "Latin-1", "Новая", "Базис А"})
        EXPECT_NE(o->m_Points.Find(name), nullptr) << name;
    EXPECT_EQ(o->m_Points.Find("Z"), nullptr);
    EXPECT_EQ(o->m_DesignPoints.GetCount(), 5u);
}

TEST(ProjectRoundTrip, ThroughFilesOnDisk) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tav_io_roundtrip";
    // Clears leftovers of an earlier run, so the folder holds only what this test writes.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // A Cyrillic file name checks that non-ASCII paths survive both the writer and the reader.
    const std::string path = (folder / "Проект.tvb").string();
    std::unique_ptr<CSurveyObject> object = ReadBytes(FixtureBytes());
    ASSERT_NE(object, nullptr);
    std::string error;
    ASSERT_TRUE(WriteProjectFile(*object, path, &error)) << error;
    // The file must hold exactly the bytes WriteProjectText produces, so writing to disk adds no
    // framing or conversion.
    EXPECT_EQ(ReadWholeFile(path), WriteProjectText(*object));
    CMemoryProfile profile;
    CProjectReadResult back = ReadProjectFile(path, profile);
    ASSERT_NE(back.m_pObject, nullptr);
    // The reader records the path it read from. The path is checked and then cleared, so the dump
    // comparison below is about contents only.
    EXPECT_EQ(back.m_pObject->m_strFileName, path);
    back.m_pObject->m_strFileName.clear();
    AsWrittenReadings(*object);
    EXPECT_EQ(FirstDifference(DumpObject(*object), DumpObject(*back.m_pObject)), "");
    std::filesystem::remove_all(folder);
}

// Whatever the reader accepts writes and reads back, and one more round changes nothing: the
// written form is a fixed point. Returns whether the bytes were accepted at all.
bool ExpectStableRoundTrip(const std::string& bytes, const std::string& label) {
    std::unique_ptr<CSurveyObject> first = ReadBytes(bytes);
    // A rejected first read is not a failure here; the caller only counts it.
    if (!first) return false;
    const std::string written1 = WriteProjectText(*first);
    std::unique_ptr<CSurveyObject> second = ReadBytes(written1);
    EXPECT_NE(second, nullptr) << label;
    // Returns true even when a later read failed, because the first read did accept the bytes. The
    // failure is already recorded by the EXPECT above.
    if (!second) return true;
    const std::string written2 = WriteProjectText(*second);
    std::unique_ptr<CSurveyObject> third = ReadBytes(written2);
    EXPECT_NE(third, nullptr) << label;
    if (!third) return true;
    // Stability is judged from the second object on, because the first may hold values the writer
    // normalises. From then on both the dump and the bytes must stay unchanged.
    EXPECT_EQ(FirstDifference(DumpObject(*second), DumpObject(*third)), "") << label;
    EXPECT_EQ(WriteProjectText(*third), written2) << label;
    return true;
}

TEST(ProjectRoundTrip, FuzzRegressionInputs) {
    const std::filesystem::path folder = TestDataPath("io/fuzz-regressions");
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::optional<std::string> bytes = ReadWholeFile(entry.path().string());
        ASSERT_TRUE(bytes.has_value()) << entry.path();
        // The result is ignored: a regression input that the reader rejects passes as well as one
        // it accepts.
        ExpectStableRoundTrip(*bytes, entry.path().filename().string());
        ++files;
    }
    // Guards against an empty folder, which would otherwise pass without testing anything.
    EXPECT_GT(files, 0u);
}

// Deterministic damage to a valid file: bytes changed, inserted, removed, lines repeated.
class CMutator {
public:
    // The fixed seed makes every run produce the same sequence of mutations, so a failing mutation
    // number can be reproduced.
    explicit CMutator(uint32_t seed) : m_Random(seed) {}

    std::string Mutate(std::string bytes) {
        // One to four edits per call, each at a freshly drawn position. The edits compound, so
        // later ones work on the damage of earlier ones.
        const int steps = 1 + Below(4);
        for (int i = 0; i < steps; ++i) {
            // pos ranges over 0..size, so inserts can also append at the very end.
            const size_t pos = bytes.empty() ? 0 : Below(bytes.size() + 1);
            switch (Below(6)) {
                case 0:
                    // pos may equal size, so it is clamped to the last byte.
                    if (!bytes.empty()) bytes[std::min(pos, bytes.size() - 1)] = static_cast<char>(Below(256));
                    break;
                case 1: bytes.insert(pos, kTokens[Below(std::size(kTokens))]); break;
                // erase stops at the end of the string, so anywhere from 0 to 23 bytes go.
                case 2: bytes.erase(pos, Below(24)); break;
                case 3: {
                    // Finds the start of the line that holds pos. Searching back from pos - 1
                    // means a pos just after a newline starts the next line. Example: in "ab\ncd"
                    // with pos 3, rfind finds the newline at 2, from becomes 3, and the line is
                    // "cd".
                    const size_t start = bytes.rfind('\n', pos == 0 ? 0 : pos - 1);
                    const size_t from = start == std::string::npos ? 0 : start + 1;
                    const size_t end = bytes.find('\n', from);
                    // The copied line keeps its newline. A last line without one is copied up to
                    // the end of the text.
                    const std::string line = bytes.substr(from, end == std::string::npos ? end : end - from + 1);
                    const int copies = 1 + Below(3);
                    for (int k = 0; k < copies; ++k) bytes.insert(from, line);
                    break;
                }
                // Inserts a run of one to four copies of a token's first character.
                case 4: bytes.insert(pos, std::string(1 + Below(4), kTokens[Below(std::size(kTokens))][0])); break;
                default: {
                    // Swap two spans of the file.
                    const size_t other = bytes.empty() ? 0 : Below(bytes.size() + 1);
                    const size_t a = std::min(pos, other), b = std::max(pos, other);
                    // length is at most b - a, so the two spans never overlap. Near the end of the
                    // text the second span may come out shorter than the first.
                    const size_t length = std::min<size_t>(Below(40), b - a);
                    std::string first = bytes.substr(a, length), second = bytes.substr(b, length);
                    // The later span is replaced first, so offset a is still valid for the second
                    // replace whatever the length changes at b.
                    bytes.replace(b, second.size(), first);
                    bytes.replace(a, first.size(), second);
                    break;
                }
            }
        }
        return bytes;
    }

private:
    // Returns 0 for n == 0 instead of taking a modulo by zero.
    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(m_Random() % n); }

    // Record tags in both cases, quoting and separator characters, line ends, extreme numbers and
    // single-byte escapes. Case 1 inserts them whole and case 4 repeats their first character.
    static constexpr const char* kTokens[] = {
        "<GS ", "<GT ", "<GG ", "<HT ", "<HG ", "<TS ", "<TR\r\n", "<TM ", "<CP\r\n", "<PP\r\n", "<PL ",
        "<PN ", "<PM ", "<PS ", "<OO ", "<GO ", "<PO ", "<LG", "<lg", "<XY ", "\"", "'", "`", "#", " ",
        "  ", "\r", "\n", "\r\n", ",", ".", "-", "e", "1e308", "-1e-320", "99999999999999999999", "-0",
        "0000000", "1111111", "\xCF\xEF", "\x98", "\xFF", "-2147483648,65535,1e300", "360,-1,-1e308"};
    std::mt19937 m_Random;
};

TEST(ProjectRoundTrip, DamagedFilesNeverBreakTheReaderOrTheWriter) {
    const std::string original = FixtureBytes();
    CMutator mutator(20240607u);
    size_t accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string bytes = mutator.Mutate(original);
        if (ExpectStableRoundTrip(bytes, "mutation " + std::to_string(i))) ++accepted;
        // Stops at the first failure, so one broken case does not flood the output with thousands
        // of repeats.
        if (HasFailure()) break;
    }
    // Most mutations must still be readable, so the check exercises the writer and not only the
    // reader's rejections.
    EXPECT_GT(accepted, 2000u);
}

}  // namespace
