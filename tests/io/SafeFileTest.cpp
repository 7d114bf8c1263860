/*
 * Exercises the atomic file writer, the whole-file reader and the project save against a real
 * temporary folder, rebuilt for each test in SetUp and deleted in TearDown. Entries lists the
 * folder's top level, so a test can show that no temporary file was left beside the target.
 * Successful writes must keep every byte, the replaced file's permission bits and any symbolic
 * link. Failed writes, loops of links and write-protected files must leave every entry as it was,
 * and reading refuses anything that is not a regular file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <fstream>
#include <set>
#include <string>

#include "io/IoTestUtil.h"
#include "io/SafeFile.h"

namespace fs = std::filesystem;

namespace {

class SafeFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Parameterised test names contain '/', which is replaced so each test gets one flat
        // folder rather than a nested path.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        m_Folder = fs::temp_directory_path() / ("tav_io_safe_" + name);
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    std::string PathOf(const std::string& name) const { return (m_Folder / name).string(); }
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(m_Folder / name, std::ios::binary) << bytes;
    }
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_Folder)) names.insert(entry.path().filename().string());
        return names;
    }

    fs::path m_Folder;
};

TEST_F(SafeFile, WritesAndReadsBackEveryByte) {
    // The length is given explicitly so the embedded NUL is kept; the CR LF and high bytes check
    // that no text translation takes place.
    const std::string bytes("a\0b\r\n\xFF\xCE", 7);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(PathOf("f.tvb"), bytes, &error)) << error;
    EXPECT_EQ(ReadWholeFile(PathOf("f.tvb")), bytes);
    EXPECT_EQ(Entries(), std::set<std::string>{"f.tvb"});
}

TEST_F(SafeFile, ReplacesAnExistingFileAndKeepsItsPermissions) {
    Put("f.tvb", "old contents that are longer than the new ones");
    // The mode is set by hand; the masked st_mode below must still equal it after the file has
    // been replaced.
    ASSERT_EQ(::chmod(PathOf("f.tvb").c_str(), 0640), 0);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(PathOf("f.tvb"), "new", &error)) << error;
    EXPECT_EQ(ReadWholeFile(PathOf("f.tvb")), "new");
    struct stat info {};
    ASSERT_EQ(::stat(PathOf("f.tvb").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), std::set<std::string>{"f.tvb"});
}

TEST_F(SafeFile, WritesThroughASymbolicLink) {
    Put("real.tvb", "old");
    fs::create_symlink(m_Folder / "real.tvb", m_Folder / "link.tvb");
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(PathOf("link.tvb"), "new", &error)) << error;
    // The link itself must survive as a link; only the file it points to gets the new bytes.
    EXPECT_TRUE(fs::is_symlink(m_Folder / "link.tvb"));
    EXPECT_EQ(ReadWholeFile(PathOf("real.tvb")), "new");
}

// A link whose file does not exist yet is written through as well: the file appears where the
// link points, relative to the link's folder, at the end of a chain of links too.
TEST_F(SafeFile, WritesThroughADanglingSymbolicLink) {
    fs::create_directories(m_Folder / "sub");
    // chain.tvb leads to dangling.tvb, which leads by a relative target to sub/new.tvb;
    // absolute.tvb uses an absolute target instead.
    fs::create_symlink("sub/new.tvb", m_Folder / "dangling.tvb");
    fs::create_symlink("dangling.tvb", m_Folder / "chain.tvb");
    fs::create_symlink(m_Folder / "sub" / "absolute.tvb", m_Folder / "absolute.tvb");
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(PathOf("chain.tvb"), "first", &error)) << error;
    EXPECT_EQ(ReadWholeFile(PathOf("sub/new.tvb")), "first");
    ASSERT_TRUE(WriteFileAtomically(PathOf("absolute.tvb"), "second", &error)) << error;
    EXPECT_EQ(ReadWholeFile(PathOf("sub/absolute.tvb")), "second");
    for (const char* link : {"dangling.tvb", "chain.tvb", "absolute.tvb"}) EXPECT_TRUE(fs::is_symlink(m_Folder / link));
    // sub is the only extra top-level entry, because the files were created inside it and not
    // beside the links.
    EXPECT_EQ(Entries(), (std::set<std::string>{"absolute.tvb", "chain.tvb", "dangling.tvb", "sub"}));
}

// Links that lead round in a loop name no file: the save is refused and the links stay.
TEST_F(SafeFile, SymbolicLinksInALoopAreRefused) {
    // A link pointing at itself and a pair pointing at each other cover both shapes of loop; only
    // self.tvb and a.tvb are written to.
    fs::create_symlink("self.tvb", m_Folder / "self.tvb");
    fs::create_symlink("b.tvb", m_Folder / "a.tvb");
    fs::create_symlink("a.tvb", m_Folder / "b.tvb");
    for (const char* link : {"self.tvb", "a.tvb"}) {
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(PathOf(link), "new", &error)) << link;
        EXPECT_EQ(error, "не удалось записать файл " + PathOf(link) + ": символьные ссылки замкнуты в кольцо");
    }
    EXPECT_EQ(Entries(), (std::set<std::string>{"a.tvb", "b.tvb", "self.tvb"}));
    for (const char* link : {"self.tvb", "a.tvb", "b.tvb"}) EXPECT_TRUE(fs::is_symlink(m_Folder / link));
}

struct CFailureCase {
    const char* m_pszName;
    const char* m_pszTarget;  // relative to the test folder
};

// Lets gtest show a parameter by its case name in test output, instead of printing its raw bytes.
void PrintTo(const CFailureCase& c, std::ostream* os) { *os << c.m_pszName; }

class SafeFileFailure : public SafeFile, public ::testing::WithParamInterface<CFailureCase> {};

// A write that cannot complete leaves every file as it was and no temporary file behind.
TEST_P(SafeFileFailure, LeavesThePreviousFilesUntouched) {
    Put("previous.tvb", "previous contents");
    fs::create_directories(m_Folder / "folder.tvb");
    Put("folder.tvb/inside.txt", "inside");
    // A snapshot of the top level after setup, compared after the failed write to show that
    // nothing was added or removed.
    const std::set<std::string> before = Entries();

    std::string error;
    EXPECT_FALSE(WriteFileAtomically(PathOf(GetParam().m_pszTarget), "new contents", &error));
    EXPECT_FALSE(error.empty());

    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(ReadWholeFile(PathOf("previous.tvb")), "previous contents");
    EXPECT_EQ(ReadWholeFile(PathOf("folder.tvb/inside.txt")), "inside");
    // folder.tvb still holds only inside.txt, so the TargetIsAFolder case left nothing inside that
    // folder either.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Folder / "folder.tvb"), fs::directory_iterator()), 1);
}

// The targets' parent folder is missing, their parent is a regular file, or the target is itself a
// folder.
INSTANTIATE_TEST_SUITE_P(Io, SafeFileFailure,
                         ::testing::Values(CFailureCase{"FolderMissing", "missing/f.tvb"},
                                           CFailureCase{"FolderIsAFile", "previous.tvb/f.tvb"},
                                           CFailureCase{"TargetIsAFolder", "folder.tvb"}));

TEST_F(SafeFile, FailedProjectSaveKeepsThePreviousProject) {
    CSurveyObject previous("Прежний");
    std::string error;
    ASSERT_TRUE(WriteProjectFile(previous, PathOf("p.tvb"), &error)) << error;
    const std::optional<std::string> saved = ReadWholeFile(PathOf("p.tvb"));
    CSurveyObject next("Новый");
    // A path under the saved file cannot be created, and the earlier project's bytes must stay
    // unchanged.
    EXPECT_FALSE(WriteProjectFile(next, PathOf("p.tvb/x.tvb"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadWholeFile(PathOf("p.tvb")), saved);
    EXPECT_FALSE(WriteProjectFile(next, "", &error));
}

TEST_F(SafeFile, ReadingRefusesWhatIsNotAFile) {
    EXPECT_FALSE(ReadWholeFile(PathOf("missing.tvb")).has_value());
    // A folder and a character device are not regular files and give nullopt, while an existing
    // empty file reads as an empty string.
    EXPECT_FALSE(ReadWholeFile(m_Folder.string()).has_value());
    EXPECT_FALSE(ReadWholeFile("/dev/null").has_value());
    Put("empty.tvb", "");
    EXPECT_EQ(ReadWholeFile(PathOf("empty.tvb")), "");
}

TEST_F(SafeFile, ReadingAPipeDoesNotWaitForAWriter) {
    // Opening a FIFO for reading normally blocks until a writer opens it, so the read runs on
    // another thread and is waited for with a timeout.
    ASSERT_EQ(::mkfifo(PathOf("pipe.tvb").c_str(), 0600), 0);
    auto reading = std::async(std::launch::async, [this] { return ReadWholeFile(PathOf("pipe.tvb")); });
    if (reading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Give the blocked reader its writer, so that the test fails instead of hanging.
        std::ofstream(m_Folder / "pipe.tvb") << "";
        FAIL() << "reading a pipe waited for a writer";
    }
    EXPECT_FALSE(reading.get().has_value());
}

// The save's rename could replace a file without write permission; it must not.
TEST_F(SafeFile, AWriteProtectedFileIsNotReplaced) {
    // There are two read-only modes, readable by everyone and readable by the owner only, and each
    // pass starts from a newly written file.
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                                 fs::perms::owner_read}) {
        Put("protected.tvb", "protected contents");
        fs::permissions(m_Folder / "protected.tvb", mode);
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(PathOf("protected.tvb"), "new contents", &error));
        EXPECT_NE(error.find("защищен от записи"), std::string::npos) << error;
        EXPECT_EQ(ReadWholeFile(PathOf("protected.tvb")), "protected contents");
        EXPECT_EQ(Entries(), std::set<std::string>{"protected.tvb"});
        // Permissions are restored and the file is removed, so the next pass starts from a new
        // file whose mode is set afresh.
        fs::permissions(m_Folder / "protected.tvb", fs::perms::owner_all);
        fs::remove(m_Folder / "protected.tvb");
    }
}

}  // namespace
