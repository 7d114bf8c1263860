// tav-cli on the inputs that once lost a user's data: every one ends with a clear message and
// the documented exit code, and no file is damaged.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "CliRunner.h"
#include "core/text/Encoding.h"
#include "io/legacy/LegacyNetworkForms.h"
#include "model/records/PlanTask.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {
const std::string kSmall = TestDataPath("cli/small.tvb");
// A minimal project written here in UTF-8 and stored in Windows-1251 by SetUp, each line ended
// with CR LF. The catalogue holds point P`8 at 100, 200, 10 and point A at 0, 0, 0, followed by a
// group record.
const char* kProject =
    "TVB V5.0\r\nПроект\r\n"
    "<GO 5 5 0.01 5 1133\r\n"
    "<CP\r\nP`8 100 200 10 # 00\r\nA 0 0 0 # 00\r\n"
    "<GG Сеть 000\r\n";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class CliDataSafetyTest : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        // Each test starts from its own copy of the project in the test folder, in the code page
        // the format is saved in.
        m_Project = Put("project.tvb", Utf8ToCp1251(kProject));
    }
    // Writes the bytes as given and returns the path as a string for the command line.
    std::string Put(const std::string& name, const std::string& bytes) const {
        WriteText(m_Dir / name, bytes);
        return (m_Dir / name).string();
    }
    std::string m_Project;
};
}  // namespace

TEST_F(CliDataSafetyTest, ATargetNamedWithAQuoteKeepsTheCataloguePointApart) {
    // Builds a task file whose station A observes a target named P"8, a name with a double quote,
    // while the catalogue already has P`8.
    CPlanTask task;
    auto station = std::make_unique<CStation>();
    station->m_strName = "A";
    CObservation observation;
    observation.m_strTarget = "P\"8";
    station->m_Observations.push_back(observation);
    task.m_Stations.Add(std::move(station));
    const std::string tpn = Put("quoted.tpn", WritePlanTaskFileBytes(task));

    // The test expects import to report a change of point names. The catalogue's P`8 is printed as
    // P'8 with 100, 200, 10, and the imported target is kept apart as P'8_2 with zero coordinates.
    CRun run = Run({"import-tpn", m_Project, tpn, "--in-place"});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_TRUE(Contains(run.m_strErr, "TAV: Имена пунктов")) << run.m_strErr;
    CRun points = Run({"points", m_Project});
    EXPECT_TRUE(Contains(points.m_strOut, "P'8,100,200,10,,3")) << points.m_strOut;
    EXPECT_TRUE(Contains(points.m_strOut, "P'8_2,0,0,0,,0")) << points.m_strOut;
}

TEST_F(CliDataSafetyTest, ASettingsFileThatIsNotAStoreIsRefusedAndLeftAlone) {
    const std::string other = Put("other.tvb", Utf8ToCp1251(kProject));
    // Four bytes including a NUL, so the length is passed to keep the string from stopping at the
    // zero byte.
    const std::string binary = Put("binary.ini", std::string("\x01\x02\0\xFF", 4));
    const std::string fifo = (m_Dir / "pipe.ini").string();
    // A FIFO stands among the settings paths; opening one for reading waits for a writer, so it
    // must be refused rather than read.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(m_Dir / "folder.ini");
    // None of these is a store: another project, this project, binary bytes, a FIFO and a folder.
    // Each must end with 2 and a message naming the path, print nothing, and leave a regular
    // file's bytes as they were.
    for (const std::string& settings : {other, m_Project, binary, fifo, (m_Dir / "folder.ini").string()}) {
        // Only regular files are read here, since reading the FIFO would wait and the folder
        // cannot be read as text.
        const std::string before = fs::is_regular_file(settings) ? ReadText(settings) : "";
        CRun run = RunCli({"info", m_Project}, settings);
        EXPECT_EQ(run.m_nExit, 2) << settings;
        EXPECT_TRUE(Contains(run.m_strErr, "tav-cli: --settings " + settings + ": ")) << run.m_strErr;
        EXPECT_EQ(run.m_strOut, "") << settings;
        if (fs::is_regular_file(settings)) {
            EXPECT_EQ(ReadText(settings), before) << settings;
        }
    }
    // A store of its own kind, and one that does not exist yet, are taken.
    const std::string store = Put("store.ini", "; comment\n[TAV%205.0]\nDU%20Enabled=0\n\n");
    EXPECT_EQ(RunCli({"info", m_Project}, store).m_nExit, 0);
    // A store path that does not exist yet is accepted, and the run creates it.
    EXPECT_EQ(RunCli({"info", m_Project}, (m_Dir / "new.ini").string()).m_nExit, 0);
    EXPECT_TRUE(fs::exists(m_Dir / "new.ini"));
}

TEST_F(CliDataSafetyTest, AStoreThatCannotBeWrittenIsReported) {
    Put("plain", "a file, not a folder");
    // The parent plain is a regular file, so no store can be created beneath it; the run must end
    // with 3, the code for a result that could not be written.
    const std::string settings = (m_Dir / "plain" / "settings.ini").string();
    CRun run = RunCli({"info", m_Project}, settings, m_Dir / "stderr.txt");
    EXPECT_EQ(run.m_nExit, 3);
    EXPECT_TRUE(Contains(run.m_strErr, "cannot write the settings store")) << run.m_strErr;
}

TEST_F(CliDataSafetyTest, ATaskFileIsWrittenOnlyUnderATaskFileName) {
    const std::string before = ReadText(m_Project);
    // Three outputs that are not task-file names: the project itself, a .tvb and a .txt. Each is
    // refused with 2, and neither new file appears.
    for (const std::string& out : {m_Project, (m_Dir / "task.tvb").string(), (m_Dir / "task.txt").string()}) {
        CRun run = Run({"export-tpn", m_Project, "--task", "1", out});
        EXPECT_EQ(run.m_nExit, 2) << out;
        EXPECT_TRUE(Contains(run.m_strErr, "tav-cli: Задача")) << run.m_strErr;
    }
    EXPECT_EQ(ReadText(m_Project), before);
    EXPECT_FALSE(fs::exists(m_Dir / "task.tvb"));
    EXPECT_FALSE(fs::exists(m_Dir / "task.txt"));
}

TEST_F(CliDataSafetyTest, AProjectReadWithRecordsLeftOutIsNotWrittenOverItself) {
    std::string text = kProject;
    // Adds 257 station records after the catalogue; the test expects the message to name S256 and
    // S257 as left out when the project is read.
    for (int i = 1; i <= 257; ++i) text += "<GS S" + std::to_string(i) + "\r\n";
    const std::string big = Put("big.tvb", Utf8ToCp1251(text));
    const std::string other = Put("other.tvb", Utf8ToCp1251("TVB V5.0\r\nДругой\r\n<CP\r\nZ 1 1 1 # 00\r\n"));
    const std::string before = ReadText(big);
    // Writing the shortened project over its own source ends with 3 and names the stations left
    // out, whether by --in-place, by -o naming the source or by convert onto itself; the file
    // keeps every byte.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"merge", big, other, "--in-place"}, {"merge", big, other, "-o", big},
          {"convert", big, big}}) {
        CRun run = Run(args);
        EXPECT_EQ(run.m_nExit, 3) << args[0];
        EXPECT_TRUE(Contains(run.m_strErr, "станция S256, станция S257")) << run.m_strErr;
    }
    EXPECT_EQ(ReadText(big), before);
    // Writing the same merge to a different file is allowed and succeeds.
    EXPECT_EQ(Run({"merge", big, other, "-o", (m_Dir / "copy.tvb").string()}).m_nExit, 0);
}

// A file sent twice through a text-mode transfer (CR CR LF) reads as the original, so saving it
// in place keeps every coordinate; rows no tag line opened (a damaged tag) are not written over.
TEST_F(CliDataSafetyTest, LineEndsOfATextTransferKeepTheCoordinates) {
    // Puts an extra CR before every LF, so the CR LF line ends become CR CR LF.
    std::string doubled;
    for (char c : std::string(kProject)) {
        if (c == '\n') doubled += '\r';
        doubled += c;
    }
    const std::string file = Put("doubled.tvb", Utf8ToCp1251(doubled));
    CRun run = Run({"convert", file, file});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    // After an in-place convert, the coordinates of P`8 are still in the file.
    EXPECT_TRUE(Contains(ReadText(file), "P`8 100 200 10")) << ReadText(file);

    const std::string damaged = Put("damaged.tvb", Utf8ToCp1251("TVB V5.0\r\nПроект\r\n<GO 5\r\n<C\x01P\r\nA 1 2 3\r\n"));
    const std::string before = ReadText(damaged);
    run = Run({"convert", damaged, damaged});
    EXPECT_EQ(run.m_nExit, 3);
    EXPECT_TRUE(Contains(run.m_strErr, "Строки файла с номерами 4, 5 не относятся ни к одной записи")) << run.m_strErr;
    EXPECT_TRUE(Contains(run.m_strErr, "строки 4, 5")) << run.m_strErr;
    EXPECT_EQ(ReadText(damaged), before);
}

TEST_F(CliDataSafetyTest, AProjectSavedAsUtf8ReadsAsUtf8) {
    // Stored without conversion, so in UTF-8. info must read the name correctly and put a single
    // notice about the encoding on standard error.
    const std::string utf8 = Put("utf8.tvb", kProject);
    CRun run = Run({"info", utf8});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_TRUE(Contains(run.m_strOut, "Имя: Проект\n")) << run.m_strOut;
    EXPECT_EQ(run.m_strErr, "TAV: Файл записан в кодировке UTF-8 и прочитан в ней. Проект сохраняется в "
                            "кодировке Windows-1251.\n");
}

TEST_F(CliDataSafetyTest, NamesWithAByteWithoutCharacterStayApartThroughConvert) {
    // Raw bytes, not converted: a name ending in byte 0x98, which Windows-1251 maps to no
    // character, next to a point named A?. convert must keep the byte in the output, and points
    // must print the two names apart, with the byte shown as the UTF-8 pair C2 98 rather than as a
    // question mark.
    const std::string source = Put("bytes.tvb", "TVB V5.0\r\nT\r\n<CP\r\nA\x98 1 2 0 # 00\r\nA? 3 4 0 # 00\r\n");
    const std::string out = (m_Dir / "out.tvb").string();
    ASSERT_EQ(Run({"convert", source, out}).m_nExit, 0);
    EXPECT_TRUE(Contains(ReadText(out), "A\x98 1 2 0")) << ReadText(out);
    CRun points = Run({"points", out});
    EXPECT_TRUE(Contains(points.m_strOut, "A?,3,4,0,,3")) << points.m_strOut;
    EXPECT_TRUE(Contains(points.m_strOut, "A\xC2\x98,1,2,0,,3")) << points.m_strOut;
}

TEST_F(CliDataSafetyTest, ATextTheCodePageCannotHoldIsNotWrittenAsAQuestionMark) {
    // Ω has no place in Windows-1251, so convert ends with 3, quotes the text that cannot be saved
    // and writes no output.
    const std::string utf8 = Put("utf8.tvb", "TVB V5.0\r\nT\r\n<CP\r\nΩ1 1 2 0 # 00\r\n");
    const std::string out = (m_Dir / "out.tvb").string();
    CRun run = Run({"convert", utf8, out});
    EXPECT_EQ(run.m_nExit, 3);
    EXPECT_TRUE(Contains(run.m_strErr, "Текст «Ω1» нельзя сохранить")) << run.m_strErr;
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(CliDataSafetyTest, AWriteProtectedFileIsNotReplaced) {
    const std::string protectedFile = Put("ro.tvb", "protected");
    // Read-only for everyone, so replacing the file must fail with 3 and leave its content.
    fs::permissions(protectedFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    CRun run = Run({"convert", m_Project, protectedFile});
    EXPECT_EQ(run.m_nExit, 3);
    EXPECT_TRUE(Contains(run.m_strErr, "защищен от записи")) << run.m_strErr;
    EXPECT_EQ(ReadText(protectedFile), "protected");
}

// An output named by a link whose file does not exist yet is written where the link points;
// links in a loop name no file and are refused. The links stay links.
TEST_F(CliDataSafetyTest, AnOutputThroughASymbolicLinkIsWrittenThroughOrRefused) {
    // Two links to files that do not exist yet, and two links that point at themselves.
    fs::create_symlink("new.tvb", m_Dir / "dangling.tvb");
    fs::create_symlink("drawing.dxf", m_Dir / "dangling.dxf");
    fs::create_symlink("loop.tvb", m_Dir / "loop.tvb");
    fs::create_symlink("loop.dxf", m_Dir / "loop.dxf");
    EXPECT_EQ(Run({"convert", m_Project, (m_Dir / "dangling.tvb").string()}).m_nExit, 0);
    // The project was written at the link's target, new.tvb, and starts with the format header.
    EXPECT_EQ(ReadText(m_Dir / "new.tvb").rfind("TVB V5.0\r\n", 0), 0U);
    EXPECT_EQ(Run({"export-scheme", m_Project, (m_Dir / "dangling.dxf").string()}).m_nExit, 0);
    EXPECT_TRUE(fs::is_regular_file(m_Dir / "drawing.dxf"));
    for (const char* loop : {"loop.tvb", "loop.dxf"}) {
        const std::string path = (m_Dir / loop).string();
        // The .tvb loop is tried with convert and the .dxf loop with export-scheme; both end with
        // 3 and a message naming the path.
        CRun run = Run({loop == std::string("loop.tvb") ? "convert" : "export-scheme", m_Project, path});
        EXPECT_EQ(run.m_nExit, 3) << loop;
        EXPECT_TRUE(Contains(run.m_strErr, "не удалось записать файл " + path + ": символьные ссылки замкнуты в кольцо"))
            << run.m_strErr;
    }
    // Writing through a link must not replace the link with a regular file.
    for (const char* link : {"dangling.tvb", "dangling.dxf", "loop.tvb", "loop.dxf"})
        EXPECT_TRUE(fs::is_symlink(m_Dir / link)) << link;
}

TEST_F(CliDataSafetyTest, APipeIsRefusedAtOnce) {
    const std::string fifo = (m_Dir / "pipe.tvb").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string fifoTask = (m_Dir / "pipe.tpn").string();
    ASSERT_EQ(::mkfifo(fifoTask.c_str(), 0600), 0);
    // Each FIFO stands where a project or task file is read; every command must end with 2 and
    // print a message instead of waiting for a writer.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"info", fifo}, {"merge", m_Project, fifo, "-o", (m_Dir / "o.tvb").string()},
          {"import-tpn", m_Project, fifoTask}}) {
        CRun run = Run(args);
        EXPECT_EQ(run.m_nExit, 2) << args[0];
        EXPECT_NE(run.m_strErr, "") << args[0];
    }
}

TEST_F(CliDataSafetyTest, EveryMessageBoxHasTheProgramsCaption) {
    // A task file with no valid content; both import and info report it, with the program's
    // caption, as the whole of standard error.
    const std::string broken = Put("broken.tpn", "not a task");
    CRun imported = Run({"import-tpn", m_Project, broken});
    EXPECT_EQ(imported.m_nExit, 2);
    EXPECT_EQ(imported.m_strErr, "TAV: Файл " + broken + " поврежден!\n");
    CRun info = Run({"info", broken});
    EXPECT_EQ(info.m_strErr, "TAV: Файл " + broken + " поврежден!\n");
}

TEST_F(CliDataSafetyTest, OutputOptionsOnlyForCommandsThatChangeTheProject) {
    const std::string out = (m_Dir / "out.tvb").string();
    // Each command is given an output option it does not take. Each ends with 2 with the same
    // message, and out.tvb is never created.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"info", m_Project, "-o", out}, {"points", m_Project, "--in-place"},
          {"convert", m_Project, out, "-o", out}, {"report", "polar", m_Project, "-o", out},
          {"blunders", m_Project, "--in-place"}}) {
        CRun run = Run(args);
        EXPECT_EQ(run.m_nExit, 2) << args[0];
        EXPECT_TRUE(Contains(run.m_strErr, "does not change the project")) << run.m_strErr;
    }
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(CliDataSafetyTest, AMergeThatAddsNothingExitsOne) {
    const std::string before = ReadText(m_Project);
    // Merging the project into itself with points only and no replacing adds nothing, which ends
    // with 1 and leaves the file unchanged.
    CRun run = Run({"merge", m_Project, m_Project, "--groups", "points", "--replace", "no", "--in-place"});
    EXPECT_EQ(run.m_nExit, 1);
    EXPECT_TRUE(Contains(run.m_strErr, "nothing to merge")) << run.m_strErr;
    EXPECT_EQ(ReadText(m_Project), before);
}

TEST_F(CliDataSafetyTest, HelpDocumentsTheWriteFailureCode) {
    // The help text must list exit code 3 in these words.
    CRun run = Run({"--help"});
    EXPECT_TRUE(Contains(run.m_strOut, "3 the result (the project, a task file or the settings store) could not be written"))
        << run.m_strOut;
}
