/*
 * Runs the command-line tool through the CliTest fixture's Run, which takes an argument list and
 * returns a CRun holding the exit code, standard output and standard error. Each test checks those
 * three exactly or by substring. Together they cover the info report, the points CSV, converting
 * that reaches a fixed point, exit code 2 for unreadable projects and usage errors, help text, and
 * settings written from a project file. Most tests share the one small project named by kSmall,
 * and scratch files go under the fixture's m_Dir.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {
// Resolved once, when the program starts, and reused by most tests below, so every test reads the
// same project.
const std::string kSmall = TestDataPath("cli/small.tvb");
}  // namespace

TEST_F(CliTest, InfoPrintsTheCharacteristicsExactly) {
    CRun run = Run({"info", kSmall});
    // ASSERT rather than EXPECT, so the output comparisons are skipped after a failed run;
    // standard error becomes the failure message.
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    // Built at run time because the report prints the project's absolute, lexically normalised
    // path, which depends on where the test data lies.
    std::string expected =
        "Имя: Полигон у реки\n"
        "Описание: Съемка 2026 года\n"
        "Имя файла: " + fs::absolute(kSmall).lexically_normal().string() + "\n"
        "Статистика:\n"
        " Задачи Плановых сетей - 2.\n"
        " Задачи Высотных сетей - 1.\n"
        " Пункты сети:\n"
        "\tВсего - 4, Исходных - 2, Определяемых - 2.\n"
        " Пункты проекта - 2.\n"
        " Полярная съемка:\n"
        "\tИзмерений - 1, Точек - 2.\n"
        " Метод перпендикуляров:\n"
        "\tИзмерений - 1, Точек - 1.\n"
        " Обратная геодезическая задача:\n"
        "\tТрассы - 1.\n"
        "\tВыносные элементы: Измерения с 1 пунктов.\n";
    EXPECT_EQ(run.m_strOut, expected);
    EXPECT_EQ(run.m_strErr, "");
}

// The expected rows match a bytewise order of the UTF-8 names: Latin A1 first, then Б2 and Пункт
// 7, and ё1 last. Coordinates print without trailing zeros (3, 0) and without rounding
// (7000.123456789). The code keeps its leading zeros, so 0101 is text rather than a number, and a
// missing code leaves an empty field.
TEST_F(CliTest, PointsAsCsvSortedByNameWithFullPrecision) {
    CRun run = Run({"points", kSmall});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_EQ(run.m_strOut,
              "name,x,y,h,code,flags\n"
              "A1,0.1,0.2,0.3,,3\n"
              "Б2,10.5,20.25,3,0101,3\n"
              "Пункт 7,7000.123456789,-12.5,0,,0\n"
              "ё1,1,2,0,,2\n");

    // With --design the same command lists the project points, Д1 and Д2, instead of the network
    // points, again ordered by name rather than by coordinates.
    CRun design = Run({"--design", "points", kSmall});  // options may stand first
    ASSERT_EQ(design.m_nExit, 0) << design.m_strErr;
    EXPECT_EQ(design.m_strOut, "name,x,y,h,code,flags\nД1,1,1,0,,0\nД2,0,0,0,,0\n");
}

// The first conversion may change the source's bytes; only the second pass must reproduce the
// first byte for byte, and the points listing must survive both passes.
TEST_F(CliTest, ConvertWritesAProjectThatConvertsToTheSameBytes) {
    fs::path first = m_Dir / "first.tvb";
    fs::path second = m_Dir / "second.tvb";
    ASSERT_EQ(Run({"convert", kSmall, first.string()}).m_nExit, 0);
    ASSERT_EQ(Run({"convert", first.string(), second.string()}).m_nExit, 0);
    EXPECT_EQ(ReadText(first), ReadText(second));
    EXPECT_EQ(Run({"points", second.string()}).m_strOut, Run({"points", kSmall}).m_strOut);
}

// A damaged text file, a binary file and a file that does not exist all give the same result: exit
// 2, nothing on standard output, and one message naming the path as it was given, not made
// absolute as in the info report.
TEST_F(CliTest, BrokenProjectsAreRefusedWithExitTwo) {
    for (const char* name : {"cli/broken.tvb", "cli/binary.tvb", "cli/missing.tvb"}) {
        std::string path = TestDataPath(name);
        CRun run = Run({"info", path});
        EXPECT_EQ(run.m_nExit, 2) << name;
        EXPECT_EQ(run.m_strOut, "") << name;
        EXPECT_EQ(run.m_strErr, "TAV: Файл " + path + " поврежден!\n") << name;
    }
}

// The target first gets a valid project; the failing conversion must then leave its bytes exactly
// as they were.
TEST_F(CliTest, ConvertLeavesTheTargetWholeWhenTheSourceIsBroken) {
    fs::path target = m_Dir / "target.tvb";
    ASSERT_EQ(Run({"convert", kSmall, target.string()}).m_nExit, 0);
    std::string before = ReadText(target);
    EXPECT_EQ(Run({"convert", TestDataPath("cli/broken.tvb"), target.string()}).m_nExit, 2);
    EXPECT_EQ(ReadText(target), before);
}

// Only the exit code and a non-empty standard error are checked, not the wording of the message.
TEST_F(CliTest, UsageErrorsExitWithTwo) {
    struct CCase {
        std::vector<std::string> m_Args;
        const char* m_szWhy;
    };
    // The --design case shows that options belong to their command: points accepts it, info
    // refuses it. The last two cases reject --answer with a value it does not accept and --answer
    // with no value at all.
    const CCase cases[] = {
        {{}, "no command"},
        {{"frobnicate", kSmall}, "unknown command"},
        {{"info"}, "missing project"},
        {{"info", kSmall, "extra"}, "too many arguments"},
        {{"info", kSmall, "--design"}, "option of another command"},
        {{"info", kSmall, "--answer", "maybe"}, "bad answer"},
        {{"info", kSmall, "--answer"}, "option without its value"},
    };
    for (const CCase& c : cases) {
        CRun run = Run(c.m_Args);
        EXPECT_EQ(run.m_nExit, 2) << c.m_szWhy;
        EXPECT_NE(run.m_strErr, "") << c.m_szWhy;
    }
}

// Plain --help exits 0 and must mention each command with its PROJECT argument and each option;
// help for one command, points here, must describe its CSV header.
TEST_F(CliTest, HelpExplainsEveryCommand) {
    CRun overall = Run({"--help"});
    ASSERT_EQ(overall.m_nExit, 0);
    for (const char* word : {"info PROJECT", "points PROJECT", "convert PROJECT", "--settings",
                             "--answer", "--in-place"})
        EXPECT_NE(overall.m_strOut.find(word), std::string::npos) << word;
    CRun command = Run({"points", "--help"});
    ASSERT_EQ(command.m_nExit, 0);
    EXPECT_NE(command.m_strOut.find("name,x,y,h,code,flags"), std::string::npos);
}

// A bare project file with CRLF line ends carries object settings. Even the read-only info command
// must store them in the settings file m_Settings. The expected keys write their spaces as %20,
// and on failure the whole file is printed.
TEST_F(CliTest, ObjectSettingsOfAProjectReachTheChosenSettingsStore) {
    fs::path project = m_Dir / "errors.tvb";
    WriteText(project, "TVB V5.0\r\nx\r\n<OO 1\r\n<GO 2 3 0.0149 4 0133\r\n");
    ASSERT_EQ(Run({"info", project.string()}).m_nExit, 0);
    std::string ini = ReadText(m_Settings);
    for (const char* entry : {"DU%20Enabled=1", "Err%20Direct=2000", "Err%20PNP%20Ang=3000",
                              "Err%20PNS%20Dist=14", "Err%20PNS%20DU=4000"})
        EXPECT_NE(ini.find(entry), std::string::npos) << entry << "\n" << ini;
}
