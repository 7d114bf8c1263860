// tav-cli export-tpn and import-tpn: a planar task written to a planar task file and brought
// into another project, and the files that are refused.
#include <gtest/gtest.h>

#include <string>

#include "CliRunner.h"
#include "core/text/Encoding.h"

namespace fs = std::filesystem;

namespace {
// The source holds two planar groups. Task 2 is "Полигон", with a station on A and a traverse
// ending at D.
const char* kSource =
    "TVB V5.0\r\nИсточник\r\n"
    "<CP\r\nA 100 200 10 # 00\r\n"
    "<GG Первая 000\r\n"
    "<GG Полигон 002\r\n"
    "<GS A 5 0.01 10 0\r\nB 0,0,0 100.5\r\nC 90,0,0\r\n"
    "<GT 15 0.01 30 0\r\nB\r\nD 180,0,0\r\n";
// The target already has one planar task and a point B with its own coordinates.
const char* kTarget =
    "TVB V5.0\r\nПриемник\r\n"
    "<CP\r\nB 500 600 20 # 00\r\n"
    "<GG Своя 000\r\n";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class CliPlanTaskFileTest : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        m_Source = (m_Dir / "source.tvb").string();
        m_Target = (m_Dir / "target.tvb").string();
        m_Result = (m_Dir / "result.tvb").string();
        WriteText(m_Source, Utf8ToCp1251(kSource));
        WriteText(m_Target, Utf8ToCp1251(kTarget));
    }
    std::string m_Source, m_Target, m_Result;
};
}  // namespace

TEST_F(CliPlanTaskFileTest, ExportedTaskImportsAsANewTask) {
    // The path has no extension: export adds ".tpn", and import finds the file from the same stem.
    const std::string stem = (m_Dir / "polygon").string();
    CRun exported = Run({"export-tpn", m_Source, "--task", "2", stem});
    ASSERT_EQ(exported.m_nExit, 0) << exported.m_strErr;
    ASSERT_TRUE(fs::exists(stem + ".tpn"));

    CRun imported = Run({"import-tpn", m_Target, stem, "-o", m_Result});
    ASSERT_EQ(imported.m_nExit, 0) << imported.m_strErr;
    // The import prints the number the task gets in the target: 2, after the target's own task.
    EXPECT_EQ(imported.m_strOut, "Задача 2\n");

    // The catalogue keeps B as it was and gains the other names as empty points.
    CRun points = Run({"points", m_Result});
    EXPECT_TRUE(Contains(points.m_strOut, "B,500,600,20,")) << points.m_strOut;
    // Names new to the target come in with zero coordinates; A's source values 100 200 10 are not
    // carried over.
    for (const char* row : {"A,0,0,0,,0", "C,0,0,0,,0", "D,0,0,0,,0"})
        EXPECT_TRUE(Contains(points.m_strOut, row)) << row << '\n' << points.m_strOut;

    // The task arrives whole, with its computation status cleared.
    const std::string text = Cp1251ToUtf8(ReadText(m_Result));
    EXPECT_TRUE(Contains(text, "<GG Своя")) << text;
    EXPECT_TRUE(Contains(text, "<GG Полигон 000")) << text;
    EXPECT_TRUE(Contains(text, "\r\nB 0,0,0 100.5")) << text;
    EXPECT_TRUE(Contains(text, "\r\nD 180,0,0")) << text;
}

TEST_F(CliPlanTaskFileTest, RefusedFilesAndBadUsageExitWithTwo) {
    const fs::path broken = m_Dir / "broken.tpn";
    WriteText(broken, "\x01\x00\x02");
    struct Case {
        std::vector<std::string> m_Args;
        const char* m_szMessage;
    };
    // Each case must exit 2 with stderr containing the given part. The cases are a damaged file, a
    // missing stem reported with ".tpn" added, a project read as a task file, an absent task
    // number, a non-numeric one, and no --task at all.
    const Case cases[] = {
        {{"import-tpn", m_Target, broken.string(), "-o", m_Result}, "поврежден"},
        {{"import-tpn", m_Target, (m_Dir / "missing").string(), "-o", m_Result}, "missing.tpn"},
        {{"import-tpn", m_Source, m_Source, "-o", m_Result}, "поврежден"},
        {{"export-tpn", m_Source, "--task", "9", (m_Dir / "x.tpn").string()}, "no planar task 9"},
        {{"export-tpn", m_Source, "--task", "two", (m_Dir / "x.tpn").string()}, "--task N"},
        {{"export-tpn", m_Source, (m_Dir / "x.tpn").string()}, "--task N"},
    };
    for (const Case& c : cases) {
        CRun run = Run(c.m_Args);
        EXPECT_EQ(run.m_nExit, 2) << c.m_Args[2];
        EXPECT_TRUE(Contains(run.m_strErr, c.m_szMessage)) << run.m_strErr;
    }
    // None of the refused runs creates the result file or the export file.
    EXPECT_FALSE(fs::exists(m_Result));
    EXPECT_FALSE(fs::exists(m_Dir / "x.tpn"));
}
