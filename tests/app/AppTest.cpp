// The tav program from the outside: the offscreen screenshot of a node (its size, its exit
// codes, no settings written) and the plain message when there is no display.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Result of one run of tav: the exit status, or -1 when the shell did not exit normally, and the
// whole of what the program wrote to standard error.
struct CAppRun {
    int m_nExit = -1;
    std::string m_strErr;
};

// Runs tav with a private home (so no user's settings are touched) and no display.
CAppRun RunApp(const fs::path& home, const std::string& args) {
    // Standard error goes to a file inside the private home so it can be read after the shell
    // returns; TearDown removes it with the home.
    const fs::path err = home / "stderr.txt";
    // env -u drops the display variables so the program finds no display, and HOME and
    // XDG_CONFIG_HOME point into the temporary folder, so any settings file would land under
    // home/.config, where the first test looks for it. timeout 120 bounds a hung run; when it
    // expires, timeout itself exits with 124, which no test expects. Arguments are pasted into the
    // shell line as they are, so callers quote paths themselves with single quotes.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME='" + home.string() +
                                "' XDG_CONFIG_HOME='" + (home / ".config").string() + "' timeout 120 '" +
                                TAV_APP_PATH + "' " + args + " 2>'" + err.string() + "'";
    CAppRun run;
    const int status = std::system(command.c_str());
    // WEXITSTATUS gives 0 to 255; a shell ended by a signal gives -1 instead.
    run.m_nExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err);
    // Reads the file to its end; a missing or empty file leaves the string empty.
    run.m_strErr.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}

// Width and height from a PNG's header; zeros when the file is not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // Only bytes 1 to 3 of the signature are compared; a file shorter than 24 bytes fails the read
    // and also gives {0, 0}.
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
    // Big-endian 32-bit word at the given offset. The 8-byte signature and the IHDR chunk's length
    // and type come first, so the width sits at 16 and the height at 20; for example, bytes 00 00
    // 04 00 give 1024.
    const auto word = [&](int at) {
        return uint32_t{header[at]} << 24 | uint32_t{header[at + 1]} << 16 | uint32_t{header[at + 2]} << 8 |
               header[at + 3];
    };
    return {word(16), word(20)};
}

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name carries the process id and the test's name, so concurrent runs and
        // different tests get separate homes; a leftover from an earlier run with the same pid and
        // test is removed first.
        m_Home = fs::temp_directory_path() / ("tav_app_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Home);
        fs::create_directories(m_Home);
    }
    void TearDown() override { fs::remove_all(m_Home); }
    fs::path m_Home;
    // Quoted once here because RunApp pastes arguments into the shell command unchanged.
    const std::string m_strDemo = std::string("'") + TAV_EXAMPLES_DIR + "/demo.tvb'";
};

}  // namespace

TEST_F(AppTest, TheScreenshotOfANodeHasTheSizeAskedAndWritesNoSettings) {
    const fs::path shot = m_Home / "station.png";
    // --size asks for the picture's size in pixels; the node id is passed as written.
    const CAppRun run = RunApp(m_Home, "--screenshot '" + shot.string() + "' --node 0x0001018F --size 1024x700 " + m_strDemo);
    EXPECT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_EQ(PngSize(shot), (std::pair<uint32_t, uint32_t>{1024, 700}));
    // The private XDG_CONFIG_HOME is where a settings file would be written, so its absence shows
    // the screenshot run saved none.
    EXPECT_FALSE(fs::exists(m_Home / ".config" / "Kvil" / "TAV.ini"));

    const fs::path whole = m_Home / "scheme.png";
    // Without --node and --size the whole scheme is taken, and the test expects a 1280x800
    // picture.
    EXPECT_EQ(RunApp(m_Home, "--screenshot '" + whole.string() + "' " + m_strDemo).m_nExit, 0);
    EXPECT_EQ(PngSize(whole), (std::pair<uint32_t, uint32_t>{1280, 800}));
}

TEST_F(AppTest, TheScreenshotOfAHelpPageShowsTheManualsWindow) {
    const fs::path shot = m_Home / "help.png";
    const CAppRun run =
        RunApp(m_Home, "--screenshot '" + shot.string() + "' --size 900x600 --help-topic 'table.html#codes' " + m_strDemo);
    EXPECT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_EQ(PngSize(shot), (std::pair<uint32_t, uint32_t>{900, 600}));
    const fs::path missing = m_Home / "missing.png";
    // An unknown help topic ends with 2, names the topic on standard error and leaves no picture
    // behind.
    const CAppRun none = RunApp(m_Home, "--screenshot '" + missing.string() + "' --help-topic nosuch.html " + m_strDemo);
    EXPECT_EQ(none.m_nExit, 2);
    EXPECT_NE(none.m_strErr.find("nosuch.html"), std::string::npos) << none.m_strErr;
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(AppTest, AnUnreadableProjectOrAMissingNodeEndsWithTwo) {
    const fs::path broken = m_Home / "broken.tvb";
    // A file with no project content; the run must stop with 2 before any picture is made.
    std::ofstream(broken) << "garbage";
    const fs::path shot = m_Home / "x.png";
    const CAppRun unreadable = RunApp(m_Home, "--screenshot '" + shot.string() + "' '" + broken.string() + "'");
    EXPECT_EQ(unreadable.m_nExit, 2);
    EXPECT_NE(unreadable.m_strErr.find("поврежден"), std::string::npos) << unreadable.m_strErr;
    EXPECT_FALSE(fs::exists(shot));
    // A node id the demo does not hold also ends with 2.
    EXPECT_EQ(RunApp(m_Home, "--screenshot '" + shot.string() + "' --node 0x00FF018F " + m_strDemo).m_nExit, 2);
    // A size that cannot be parsed ends with 2 even when no project is given.
    EXPECT_EQ(RunApp(m_Home, "--size huge --screenshot '" + shot.string() + "'").m_nExit, 2);
}

TEST_F(AppTest, WithoutADisplayItSaysSoInOneLine) {
    // Without --screenshot the program needs a display, which env -u removed, so it exits with 1.
    const CAppRun run = RunApp(m_Home, m_strDemo);
    EXPECT_EQ(run.m_nExit, 1);
    EXPECT_NE(run.m_strErr.find("tav-cli"), std::string::npos);
    EXPECT_NE(run.m_strErr.find("--screenshot"), std::string::npos);
    // The message is exactly one line: a single newline in the whole of standard error.
    EXPECT_EQ(std::count(run.m_strErr.begin(), run.m_strErr.end(), '\n'), 1) << run.m_strErr;
}
