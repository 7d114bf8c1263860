// tav-cli tree: the outline of a project with the key of every node.
#include <gtest/gtest.h>

#include "CliRunner.h"
#include "support/TestData.h"

// Each line holds a key, written as 0x and eight upper-case hex digits, then two spaces and the
// node's title; each level of depth adds two spaces of indent in front.
TEST_F(CliTest, TreePrintsTheOutlineWithKeys) {
    CRun run = Run({"tree", TestDataPath("cli/small.tvb")});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_EQ(run.m_strOut,
              "0x00000074  Схема\n"
              "0x00000075  Каталог пунктов\n"
              "0x00000076  Плановые сети\n"
              "  0x0001018E  Сеть\n"
              "    0x00010077  Станции\n"
              "      0x0001018F  A1\n"
              "    0x00010078  Хода\n"
              "  0x0002028E  Вторая сеть\n"
              "    0x00020077  Станции\n"
              "    0x00020078  Хода\n"
              "0x00000079  Высотные сети\n"
              "  0x00010191  Нивелирование\n"
              "0x0000007B  Съемочные работы\n"
              "  0x0000007C  Полярная съемка\n"
              "    0x00010193  Станция A1\n"
              "  0x0000007D  Метод перпендикуляров\n"
              "    0x00010194  A1 - Б2\n"
              "0x0000007E  Проектные данные\n"
              "  0x0000007F  Каталог точек\n"
              "  0x00000085  Вычисления по трассам\n"
              "    0x00010195  Трасса\n"
              "  0x00000083  Выносные элементы\n"
              "    0x00010196  Станция A1\n"
              "  0x00000084  Метод перпендикуляров\n"
              "  0x00000086  Вычисление площадей\n");
    // A successful tree run writes nothing to standard error.
    EXPECT_EQ(run.m_strErr, "");
    // tree takes no -o option, so the extra argument is a usage error with exit 2.
    EXPECT_EQ(Run({"tree", TestDataPath("cli/small.tvb"), "-o", "x.tvb"}).m_nExit, 2);
}
