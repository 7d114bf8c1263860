// tav-cli table: a node's table as the grid shows it, after actions done as the window does
// them, and the project saved with the changes.
#include <gtest/gtest.h>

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

TEST_F(CliTest, TableRefusesTypedValuesThatMeanNothingAndKeepsTheCell) {
    const char* kStation = "0x0001018F";
    const char* kPlanTasks = "0x76";
    const struct {
        const char* m_szNode;
        const char* m_szEdit;
        const char* m_szMessage;
    } cases[] = {
        {kStation, "1:Расстояние/L (м)=abc", "Значение должно быть числом"},
        {kStation, "1:Расстояние/L (м)=50O0", "Значение должно быть числом"},
        {kStation, "1:Расстояние/L (м)=-5", "Значение должно быть в пределах от 0.000000 до 1000000.000000"},
        {kStation, "1:Направление/Угол=400", "Градусы должны быть меньше 360"},
        {kStation, "1:Направление/Угол=10 75 80", "Минуты должны быть меньше 60"},
        {kStation, "1:Направление/Угол=34O 24 42.5", "Значение должно быть числом"},
        {kStation, "1:Угол наклона=-2147483648", "Градусы должны быть меньше 360"},
        {kPlanTasks, "1:Описание задачи=Сеть ✓",
         "Текст «Сеть ✓» нельзя сохранить: в кодировке Windows-1251 нет символа «✓»."},
        {kPlanTasks, "1:Описание задачи=Сеть \"Юг\"",
         "Текст не может содержать двойную кавычку, обратный апостроф или перевод строки."},
    };
    for (const auto& c : cases) {
        const std::string unchanged = Run({"table", kSmall, "--node", c.m_szNode}).m_strOut;
        CRun run = Run({"table", kSmall, "--node", c.m_szNode, "--edit", c.m_szEdit});
        EXPECT_EQ(run.m_nExit, 1) << c.m_szEdit;
        EXPECT_EQ(run.m_strErr, std::string("TAV: ") + c.m_szMessage + "\n") << c.m_szEdit;
        EXPECT_EQ(run.m_strOut, unchanged) << c.m_szEdit;
    }
}

TEST_F(CliTest, TableShowsAnAngleThatRoundsToSixtyCarried) {
    CRun run = Run({"table", kSmall, "--node", "0x0001018F", "--edit", "1:Направление/Угол=10 59 59.96"});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_NE(run.m_strOut.find("\nБ2\t11°00.0'\t"), std::string::npos) << run.m_strOut;
}
