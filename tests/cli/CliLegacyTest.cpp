// tav-cli on legacy archives: every command that loads a project takes one (with its .nvm side
// file), convert turns it into a project file, and a project is never written under a name
// that would open as an archive.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CliRunner.h"
#include "io/legacy/LegacyArchive.h"
#include "io/ProjectFile.h"
#include "model/settings/Profile.h"
#include "model/SurveyObject.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

// Every test compares against this text project, and SetUp writes the archive from it.
const std::string kSmall = TestDataPath("cli/small.tvb");

// Everything after the "Имя файла" line's value, and before it: the path differs, the rest not.
std::string WithoutFileName(const std::string& info) {
    // Removes the text from the label to its line end and keeps the newline. Text without the
    // label is returned unchanged.
    const size_t start = info.find("Имя файла: ");
    if (start == std::string::npos) return info;
    const size_t end = info.find('\n', start);
    return info.substr(0, start) + info.substr(end);
}

class CliLegacyTest : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        CMemoryProfile profile;
        // The project is read with an in-memory profile. If it fails to load, every test of the
        // fixture stops here.
        CProjectReadResult read = ReadProjectFile(kSmall, profile);
        ASSERT_NE(read.m_pObject, nullptr);
        // Each test gets a fresh small.tvp in its own directory. Writing it also leaves small.nvm
        // beside it, which DamagedSideFileIsReportedAndTheArchiveRead asserts.
        m_Archive = (m_Dir / "small.tvp").string();
        std::string error;
        ASSERT_TRUE(WriteLegacyArchiveFile(*read.m_pObject, m_Archive, &error)) << error;
    }
    std::string m_Archive;
};

}  // namespace

TEST_F(CliLegacyTest, CommandsReadArchivesLikeProjectFiles) {
    // For the archive and the text project, info and points must print the same, apart from the
    // file-name line, with nothing on stderr.
    for (const char* command : {"info", "points"}) {
        SCOPED_TRACE(command);
        CRun fromText = Run({command, kSmall});
        CRun fromArchive = Run({command, m_Archive});
        ASSERT_EQ(fromArchive.m_nExit, 0) << fromArchive.m_strErr;
        EXPECT_EQ(WithoutFileName(fromArchive.m_strOut), WithoutFileName(fromText.m_strOut));
        EXPECT_EQ(fromArchive.m_strErr, "");
    }
    CRun info = Run({"info", m_Archive});
    // info names the archive by its absolute, lexically normalised path.
    EXPECT_NE(info.m_strOut.find("Имя файла: " + fs::absolute(m_Archive).lexically_normal().string() + "\n"),
              std::string::npos)
        << info.m_strOut;
}

TEST_F(CliLegacyTest, ConvertWritesTheArchiveAsAProjectFile) {
    fs::path converted = m_Dir / "converted.tvb";
    CRun run = Run({"convert", m_Archive, converted.string()});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    // The converted file lists the same points and info as the text project it came from.
    EXPECT_EQ(Run({"points", converted.string()}).m_strOut, Run({"points", kSmall}).m_strOut);
    EXPECT_EQ(WithoutFileName(Run({"info", converted.string()}).m_strOut),
              WithoutFileName(Run({"info", kSmall}).m_strOut));
}

TEST_F(CliLegacyTest, ProjectsAreNeverWrittenUnderArchiveNames) {
    const std::string before = ReadText(m_Archive);
    struct Case {
        std::vector<std::string> m_Args;
        std::string m_strTarget;
    };
    const fs::path other = m_Dir / "other.dat";
    // Three ways of writing a project outside a .tvb: convert to .dat, convert an archive onto
    // itself, and approx --in-place on an archive. Each exits 2 with a message naming the target.
    const Case cases[] = {
        {{"convert", kSmall, other.string()}, other.string()},
        {{"convert", m_Archive, m_Archive}, m_Archive},
        {{"approx", m_Archive, "--in-place"}, m_Archive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Args[0] + " " + c.m_strTarget);
        CRun run = Run(c.m_Args);
        EXPECT_EQ(run.m_nExit, 2);
        EXPECT_NE(run.m_strErr.find("tav-cli: cannot write " + c.m_strTarget +
                                    ": a project is written only as a .tvb file\n"),
                  std::string::npos)
            << run.m_strErr;
    }
    // The refusal comes before any write: other.dat is never created and the archive keeps its
    // bytes.
    EXPECT_FALSE(fs::exists(other));
    EXPECT_EQ(ReadText(m_Archive), before);
}

TEST_F(CliLegacyTest, DamagedArchivesAreRefusedWithExitTwo) {
    const std::string bytes = ReadText(m_Archive);
    const fs::path cut = m_Dir / "cut.tvp";
    // The archive is cut to its first half.
    WriteText(cut, bytes.substr(0, bytes.size() / 2));
    const fs::path text = m_Dir / "text-in-archive";  // no extension: an archive
    WriteText(text, ReadText(kSmall));
    // A cut archive, text under an extensionless name, and a missing file all exit 2 with the same
    // damaged-file message and empty stdout.
    for (const fs::path& path : {cut, text, m_Dir / "missing.tvp"}) {
        SCOPED_TRACE(path.string());
        CRun run = Run({"info", path.string()});
        EXPECT_EQ(run.m_nExit, 2);
        EXPECT_EQ(run.m_strOut, "");
        EXPECT_EQ(run.m_strErr, "TAV: Файл " + path.string() + " поврежден!\n");
    }
}

TEST_F(CliLegacyTest, DamagedSideFileIsReportedAndTheArchiveRead) {
    const fs::path side = m_Dir / "small.nvm";
    ASSERT_TRUE(fs::exists(side));
    // The side file is overwritten with one byte. The archive still reads, points matches the text
    // project, and only a warning naming the side file goes to stderr.
    WriteText(side, "\x07");
    CRun run = Run({"points", m_Archive});
    ASSERT_EQ(run.m_nExit, 0);
    EXPECT_EQ(run.m_strOut, Run({"points", kSmall}).m_strOut);
    EXPECT_EQ(run.m_strErr, "TAV: Файл " + side.string() + " поврежден! Отключенные измерения не прочитаны.\n");
}
