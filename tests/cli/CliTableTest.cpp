// tav-cli table: a node's table as the grid shows it, after actions done as the window does
// them, and the project saved with the changes (asking first about rows the file cannot keep).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "support/TestData.h"

namespace {
const std::string kSmall = TestDataPath("cli/small.tvb");
const char* kHeader =
    "Пункт\tТип пункта\tКоординаты/X (м)\tКоординаты/Y (м)\tОтметка/Отметка задана\tОтметка/H (м)\tКод/Код\t"
    "Код/Примечания\tОриентирный\tФ\tОтрисовка\n";
}  // namespace

TEST_F(CliTest, TableEditsLandInTheRowsShownAfterASort) {
    const std::string out = (m_Dir / "out.tvb").string();
    CRun run = Run({"table", kSmall, "--node", "0x75", "--sort", "Пункт", "--edit", "1:Координаты/X (м)=5,5",
                    "--toggle", "3:Отметка/Отметка задана", "-o", out});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_EQ(run.m_strOut, std::string(kHeader) +
                                "Б2\t[x]\t5.500\t20.250\t[x]\t3.000\t0101\t\t[ ]\t[ ]\t[x]\n"
                                "ё1\t[ ]\t1.000\t2.000\t[x]\t0.000\t\t\t[ ]\t[ ]\t[x]\n"
                                "Пункт 7\t[ ]\t7000.123\t-12.500\t[x]\t0.000\t\t\t[ ]\t[ ]\t[x]\n"
                                "A1\t[x]\t0.100\t0.200\t[x]\t0.300\t\t\t[ ]\t[ ]\t[x]\n");
    EXPECT_EQ(Run({"points", out}).m_strOut,
              "name,x,y,h,code,flags\n"
              "A1,0.1,0.2,0.3,,3\n"
              "Б2,5.5,20.25,3,0101,3\n"
              "Пункт 7,7000.123456789,-12.5,0,,2\n"
              "ё1,1,2,0,,2\n");
}

TEST_F(CliTest, TableRefusalsAndKeysThatNameNoTable) {
    CRun refused = Run({"table", kSmall, "--node", "117", "--edit", "1:Пункт=Б2"});
    EXPECT_EQ(refused.m_nExit, 1);
    EXPECT_EQ(refused.m_strErr, "TAV: Значение не уникально\n");
    EXPECT_NE(refused.m_strOut.find("\nA1\t"), std::string::npos);  // the row kept its name

    CRun readOnly = Run({"table", kSmall, "--node", "0x75", "--edit", "2:Координаты/X (м)=1"});
    EXPECT_EQ(readOnly.m_nExit, 1);  // "ё1" is no initial point: its X cannot be typed
    for (const char* key : {"0x74", "0x7E01", "x"})
        EXPECT_EQ(Run({"table", kSmall, "--node", key}).m_nExit, 2) << key;
    EXPECT_EQ(Run({"table", kSmall, "--node", "0x75", "--edit", "9:Пункт=Z"}).m_nExit, 2);
}

TEST_F(CliTest, TableOfAPlanarTaskShowsItsStationsAndAddsStationsThere) {
    const std::string task = "0x0001018E";  // task 1 as tav-cli tree prints it
    const std::string out = (m_Dir / "out.tvb").string();
    CRun run = Run({"table", kSmall, "--node", task, "--add", "--edit", "2:Станция=Пункт 7", "-o", out});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_EQ(run.m_strOut.substr(0, run.m_strOut.find('\n')), "Станция\tСКО (сек.)\tОтключение");
    EXPECT_NE(run.m_strOut.find("\nA1\t"), std::string::npos);
    EXPECT_NE(run.m_strOut.find("\nПункт 7\t"), std::string::npos);
    // The station's own table still holds its one observation.
    EXPECT_EQ(Run({"table", out, "--node", "0x0001018F"}).m_strOut,
              Run({"table", kSmall, "--node", "0x0001018F"}).m_strOut);
}

TEST_F(CliTest, SavingATableRowWithoutAPointNameAsksFirst) {
    const std::filesystem::path out = m_Dir / "out.tvb";
    const std::vector<std::string> args = {"table", kSmall, "--node", "0x75", "--add", "--edit", "5:Координаты/X (м)=1",
                                           "-o", out.string()};
    std::vector<std::string> declined = args;
    declined.insert(declined.end(), {"--answer", "no"});
    CRun no = Run(declined);
    EXPECT_EQ(no.m_nExit, 1);
    EXPECT_EQ(no.m_strErr,
              "TAV: Строки без имени пункта не будут сохранены: каталог, строка 5. Сохранить проект?\n");
    EXPECT_FALSE(std::filesystem::exists(out));

    CRun yes = Run(args);
    EXPECT_EQ(yes.m_nExit, 0) << yes.m_strErr;
    ASSERT_TRUE(std::filesystem::exists(out));
    EXPECT_EQ(Run({"points", out.string()}).m_strOut, Run({"points", kSmall}).m_strOut);

    // A row added and left empty asks nothing and adds nothing.
    CRun empty = Run({"table", kSmall, "--node", "0x0000007C", "--add", "-o", out.string(), "--answer", "no"});
    EXPECT_EQ(empty.m_nExit, 0) << empty.m_strErr;
    EXPECT_EQ(empty.m_strErr, "");
    EXPECT_EQ(Run({"table", out.string(), "--node", "0x0000007C"}).m_strOut,
              Run({"table", kSmall, "--node", "0x0000007C"}).m_strOut);
}

TEST_F(CliTest, AStationBeyondThe255OfATaskIsRefused) {
    std::string text = "TVB V5.0\r\nFull\r\n<GG T 0\r\n";
    for (int i = 1; i <= 255; ++i) text += "<GS S" + std::to_string(i) + "\r\n";
    const std::filesystem::path project = m_Dir / "full.tvb";
    WriteText(project, text);
    CRun run = Run({"table", project.string(), "--node", "0x00010077", "--add"});
    EXPECT_EQ(run.m_nExit, 1);
    EXPECT_EQ(run.m_strErr, "TAV: В задаче не может быть больше 255 станций. Станция не добавлена.\n");
    EXPECT_EQ(std::count(run.m_strOut.begin(), run.m_strOut.end(), '\n'), 1 + 255);
}
