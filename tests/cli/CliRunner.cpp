/*
 * Runs the built tav-cli as a shell command and collects its exit code, stdout and stderr. Each
 * test's SetUp makes a fresh folder under the temp directory, named by process id and test name,
 * and a settings path inside it, so parallel or repeated runs never share files. RunCli reads
 * stdout from a popen pipe, but stderr goes to a file that is read only after pclose, once the
 * process has ended. TearDown removes the folder.
 */
#include "CliRunner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
std::string Quote(const std::string& word) {
    std::string quoted = "'";
    // Wraps the word in single quotes for the shell and turns each embedded quote into '\'', so
    // it's becomes 'it'\''s'.
    for (char c : word) quoted += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
}  // namespace

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

CRun RunCli(const std::vector<std::string>& args, const fs::path& settings, fs::path err) {
    if (err.empty()) err = settings.parent_path() / "stderr.txt";
    // A run that waits for ever (on a pipe, say) ends as a failure instead of stopping the suite.
    std::string command = "timeout 120 " + Quote(TAV_CLI_PATH);
    for (const auto& arg : args) command += " " + Quote(arg);
    command += " --settings " + Quote(settings.string()) + " 2>" + Quote(err.string());
    CRun run;
    FILE* pipe = popen(command.c_str(), "r");
    // If popen fails, the run comes back with exit -1 and empty outputs.
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.m_strOut.append(buffer, n);
    int status = pclose(pipe);
    // A run ended by a signal reports -1 rather than an exit code.
    run.m_nExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.m_strErr = ReadText(err);
    return run;
}

void CliTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_Dir = fs::temp_directory_path() /
            ("tav_cli_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(m_Dir);
    fs::create_directories(m_Dir);
    m_Settings = m_Dir / "settings.ini";
}

void CliTest::TearDown() { fs::remove_all(m_Dir); }
