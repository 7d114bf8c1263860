// tav-cli heights-approx and heights-adjust on hand-made levelling projects whose results are
// worked out here by hand: one new point P tied to three benchmarks, an inner point I.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "CliRunner.h"
#include "core/text/Encoding.h"
#include "core/text/Format.h"

namespace fs = std::filesystem;

namespace {

// Benchmarks Rp1 100.000, Rp2 103.000, Rp3 98.500 and three lines to P:
//   Rp1 +700 (1 km) I +805 (1 km) P: P = 101.505, weight 1/2;
//   Rp2 -1490 (1 km) P:              P = 101.510, weight 1;
//   P -3012 (2 km) Rp3:              P = 101.512, weight 1/2.
std::string Points() {
    return "<CP\r\nRp1 0 0 100 # 00\r\nRp2 0 0 103 # 00\r\nRp3 0 0 98.5 # 00\r\nP # # # # 11\r\n"
           "I # # 7 # 11\r\n";
}
std::string Lines() {
    return "<HT 1\r\nRp1 700 1\r\nI 805 1\r\nP 0 0\r\n"
           "<HT 1\r\nRp2 -1490 1\r\nP 0 0\r\n"
           "<HT 1\r\nP -3012 2\r\nRp3 0 0\r\n";
}
// taskFlag is appended right after the group name. HeightsAdjustOptionsSetTheRun passes " 1" and
// runs without --answer, while the plain Project() in HeightsAdjustQuestionAnsweredNo draws the
// question. The text is converted by Utf8ToCp1251, so byte comparisons with ReadText use a fresh
// Project() call.
std::string Project(const std::string& taskFlag = "") {
    return Utf8ToCp1251("TVB V5.0\r\nНивелир\r\n" + Points() + "<HG Ходы" + taskFlag + "\r\n" + Lines());
}

// Each weight is 1 over the line length in km (2, 1 and 2), indexed together with kFromLine.
const double kWeights[] = {0.5, 1.0, 0.5};
const double kFromLine[] = {101.505, 101.510, 101.512};

// Weighted mean of the three single-line values: (0.5·101.505 + 101.510 + 0.5·101.512) / 2 =
// 203.0185 / 2 = 101.50925.
double AdjustedP() {
    double sum = 0.0, weights = 0.0;
    for (int k = 0; k < 3; ++k) {
        sum += kWeights[k] * kFromLine[k];
        weights += kWeights[k];
    }
    return sum / weights;
}

// The residuals from 101.50925 are −4.25, 0.75 and 2.75 mm, so the weighted sum is 0.5·18.0625 +
// 0.5625 + 0.5·7.5625 = 13.375 mm². Over 3 − 1 = 2 redundancies this gives sqrt(6.6875) ≈ 2.586.
double Mu() {
    const double p = AdjustedP();
    double sum = 0.0;
    for (int k = 0; k < 3; ++k) sum += kWeights[k] * (kFromLine[k] - p) * (kFromLine[k] - p);
    // The factor 1000 turns the metre residuals into the millimetre value. Tests compare its exact
    // %lf text, so the CLI must format the same number.
    return 1000.0 * std::sqrt(sum / (3 - 1));
}

// name -> (h, flags) from the "points" command.
std::map<std::string, std::pair<double, int>> Heights(const std::string& csv) {
    std::map<std::string, std::pair<double, int>> points;
    std::istringstream in(csv);
    std::string line;
    // The first getline drops the CSV header row.
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string name, x, y, h, code, flags;
        // Fields are taken by position: name, x, y, h, code, flags. Anything after flags is
        // ignored.
        for (std::string* field : {&name, &x, &y, &h, &code, &flags}) std::getline(row, *field, ',');
        // stod and stoi throw on an empty field, so a row with a blank h or flags fails the test.
        // A repeated name keeps its last row.
        points[name] = {std::stod(h), std::stoi(flags)};
    }
    return points;
}

}  // namespace

TEST_F(CliTest, HeightsApproxThenAdjust) {
    const fs::path project = m_Dir / "levels.tvb";
    const fs::path approx = m_Dir / "approx.tvb";
    WriteText(project, Project());

    // heights-approx writes only the -o file. stdout stays empty and the result message goes to
    // stderr.
    CRun run = Run({"heights-approx", project.string(), "-o", approx.string()});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_EQ(run.m_strOut, "");
    EXPECT_EQ(run.m_strErr, "Результат вычисления: Все приближенные отметки вычислены.\n");
    auto heights = Heights(Run({"points", approx.string()}).m_strOut);
    EXPECT_NEAR(heights["P"].first, 101.505, 1e-4);
    EXPECT_NEAR(heights["I"].first, 100.700, 1e-4);
    EXPECT_EQ(heights["I"].second, 2);
    // The input project is byte-identical afterwards; only the -o file changes.
    EXPECT_EQ(ReadText(project), Project());

    // The approximate heights are marked in the task: no question.
    run = Run({"heights-adjust", approx.string(), "--in-place"});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    // stderr carries Mu(), about 2.586, in %lf form.
    EXPECT_EQ(run.m_strErr, Format("Результат уравнивания: Ошибка единицы веса: %lf\n", Mu()));
    heights = Heights(Run({"points", approx.string()}).m_strOut);
    const double p = AdjustedP();
    EXPECT_NEAR(heights["P"].first, p, 1e-4);
    // Line 1 closes by f = P - 100 - 1.505, spread evenly over its two kilometres.
    EXPECT_NEAR(heights["I"].first, 100.0 + (700.0 + (p - 101.505) * 1000.0 / 2.0) / 1000.0, 1e-4);
    // P's flags field reads 2 after the adjustment, as I's did after the approximation.
    EXPECT_EQ(heights["P"].second, 2);
    // The benchmark is held fixed, so its height is compared exactly.
    EXPECT_EQ(heights["Rp1"].first, 100.0);

    // The report opens with the object name from the project's second line, then the network
    // class; no --class is given here.
    std::istringstream out(run.m_strOut);
    std::string first, second;
    std::getline(out, first);
    std::getline(out, second);
    EXPECT_EQ(first, "Объект: Нивелир");
    EXPECT_EQ(second, "Класс сети: Технический");
    // In the report the error is followed by a period; on stderr it is not.
    EXPECT_NE(run.m_strOut.find(Format("Ошибка единицы веса: %lf.\n", Mu())), std::string::npos);
    EXPECT_NE(run.m_strOut.find("Ведомость уравнивания ходов\n"), std::string::npos);
    // Row 1 is line Rp1 - P: 2.0 km in all and a sum of differences of 1.505 m (700 + 805 mm).
    EXPECT_NE(run.m_strOut.find("|  1| Rp1        - P          |    2.0 |      1.505 |"), std::string::npos)
        << run.m_strOut;
}

TEST_F(CliTest, HeightsAdjustOptionsSetTheRun) {
    const fs::path project = m_Dir / "levels.tvb";
    // With the " 1" task mark no --answer is passed. None of the runs gives -o or --in-place, so
    // every case reads the same file.
    WriteText(project, Project(" 1"));
    struct CCase {
        std::vector<std::string> m_Options;
        std::vector<std::string> m_Present;
        std::vector<std::string> m_Absent;
    };
    const CCase cases[] = {
        {{"--class", "0", "--measure", "setups", "--statements", "1"},
         {"Класс сети: II\n", "|п/п|  (конечные пункты)      |  штат. |", "|  2| Rp2        - P          |    1.0 |    -1.4900 |"},
         {"Ведомость уравнивания ходов"}},
        {{"--class", "1", "--statements", "2"},
         {"Класс сети: III\n", "Ведомость уравнивания ходов\n", "|секц.|                 |   секции  |"},
         {"Название хода"}},
        {{"--class", "2", "--measure", "length"}, {"Класс сети: IV\n", "|   20.000 |"}, {}},
    };
    for (const CCase& c : cases) {
        std::vector<std::string> args = {"heights-adjust", project.string()};
        args.insert(args.end(), c.m_Options.begin(), c.m_Options.end());
        CRun run = Run(args);
        ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
        // The missing or unexpected text is streamed so the failing case can be identified.
        for (const std::string& text : c.m_Present) EXPECT_NE(run.m_strOut.find(text), std::string::npos) << text;
        for (const std::string& text : c.m_Absent) EXPECT_EQ(run.m_strOut.find(text), std::string::npos) << text;
    }
    // No statements: nothing on stdout, the message still comes.
    CRun run = Run({"heights-adjust", project.string(), "--statements", "0"});
    EXPECT_EQ(run.m_nExit, 0);
    EXPECT_EQ(run.m_strOut, "");
    EXPECT_EQ(run.m_strErr, Format("Результат уравнивания: Ошибка единицы веса: %lf\n", Mu()));
}

TEST_F(CliTest, HeightsAdjustQuestionAnsweredNo) {
    const fs::path project = m_Dir / "levels.tvb";
    WriteText(project, Project());
    // Answering no to the question about uncomputed approximate heights ends the run with exit 1.
    // Despite --in-place, nothing is printed and nothing is written.
    CRun run = Run({"heights-adjust", project.string(), "--in-place", "--answer", "no"});
    EXPECT_EQ(run.m_nExit, 1);
    EXPECT_EQ(run.m_strOut, "");
    EXPECT_EQ(run.m_strErr, "Предупреждение: Приближенные отметки для задачи 1 не вычислены!\nПродолжить расчет?\n");
    EXPECT_EQ(ReadText(project), Project());
}

TEST_F(CliTest, HeightsNetworksThatCannotBeAdjusted) {
    struct CCase {
        std::string m_strLines;
        std::string m_strMessage;
    };
    const CCase cases[] = {
        {"<HT 1\r\nRp1 700 1\r\nP 0 0\r\n<HT 1\r\nRp2 -1490 1\r\nP 0 0\r\n<HT 1\r\nI 10 1\r\nQ 0 0\r\n"
         "<HT 1\r\nQ -11 1\r\nI 0 0\r\n",
         "Высотная сеть не может быть уравнена: не определяются пункты: "},
        {"<HT 1\r\nRp1 700 0\r\nP 0 0\r\n<HT 1\r\nRp2 -1490 1\r\nP 0 0\r\n",
         "Высотная сеть не может быть уравнена: у хода Rp1 - P нулевая или отрицательная длина либо нулевая "
         "ошибка измерения."},
    };
    for (const CCase& c : cases) {
        const fs::path project = m_Dir / "bad.tvb";
        const std::string text =
            Utf8ToCp1251("TVB V5.0\r\nНивелир\r\n" + Points() + "Q # # 5 # 11\r\n<HG Сеть 1\r\n" + c.m_strLines);
        WriteText(project, text);
        CRun run = Run({"heights-adjust", project.string(), "--in-place"});
        EXPECT_EQ(run.m_nExit, 1) << c.m_strMessage;
        EXPECT_EQ(run.m_strOut, "");
        const std::string prefix = "Результат уравнивания: " + c.m_strMessage;
        // Only the prefix is compared, because the first message goes on to name the points in an
        // order the test does not fix.
        EXPECT_EQ(run.m_strErr.substr(0, prefix.size()), prefix) << run.m_strErr;
        // Despite --in-place, a refused run leaves the file as it was.
        EXPECT_EQ(ReadText(project), text);
    }
    // The undetermined pair is named in full.
    const fs::path project = m_Dir / "bad.tvb";
    WriteText(project, Utf8ToCp1251("TVB V5.0\r\nНивелир\r\n" + Points() + "Q # # 5 # 11\r\n<HG Сеть 1\r\n" +
                                    cases[0].m_strLines));
    const std::string err = Run({"heights-adjust", project.string()}).m_strErr;
    EXPECT_TRUE(err.ends_with("пункты: I, Q.\n") || err.ends_with("пункты: Q, I.\n")) << err;
}

// One line from Rp1 through I to P: the heights are determined, the unit weight error is not.
TEST_F(CliTest, HeightsAdjustWritesTheHeightsOfAHangingLine) {
    // Only Rp1 is used, and one line gives no redundancy. The heights are exact to 1e-9: I = 100.7
    // and P = 100 + 1.505.
    const fs::path project = m_Dir / "hanging.tvb";
    WriteText(project, Utf8ToCp1251("TVB V5.0\r\nНивелир\r\n" + Points() + "<HG Ход 1\r\n" +
                                    "<HT 1\r\nRp1 700 1\r\nI 805 1\r\nP 0 0\r\n"));
    const fs::path result = m_Dir / "out.tvb";
    CRun run = Run({"heights-adjust", project.string(), "-o", result.string()});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    // With no redundant measurement the unit weight error is reported as not determined, yet the
    // run exits 0.
    EXPECT_EQ(run.m_strErr,
              "Результат уравнивания: Ошибка единицы веса: не определяется (нет избыточных измерений)\n");
    EXPECT_NE(run.m_strOut.find("Ошибка единицы веса: не определяется (нет избыточных измерений)."), std::string::npos);
    auto heights = Heights(Run({"points", result.string()}).m_strOut);
    EXPECT_NEAR(heights["I"].first, 100.7, 1e-9);
    EXPECT_NEAR(heights["P"].first, 101.505, 1e-9);
}

TEST_F(CliTest, HeightsApproxNamesTheUnreachedPoints) {
    const fs::path project = m_Dir / "levels.tvb";
    WriteText(project, Utf8ToCp1251("TVB V5.0\r\nНивелир\r\n" + Points() + "Пункт # # 5 # 11\r\n<HG Сеть\r\n" +
                                    "<HT 1\r\nRp1 700 1\r\nP 0 0\r\n<HT 1\r\nПункт 10 1\r\nI 0 0\r\n"));
    CRun run = Run({"heights-approx", project.string(), "-o", (m_Dir / "out.tvb").string()});
    // Unreached points do not fail the run: the exit code is 0.
    ASSERT_EQ(run.m_nExit, 0);
    const std::string head = "Результат вычисления: Не вычислены отметки 2 станций!\n";
    ASSERT_EQ(run.m_strErr.substr(0, head.size()), head) << run.m_strErr;
    const std::string names = run.m_strErr.substr(head.size());
    // Each name ends with ";  ", and the order is not fixed.
    EXPECT_TRUE(names == "Пункт;  I;  \n" || names == "I;  Пункт;  \n") << names;
    auto heights = Heights(Run({"points", (m_Dir / "out.tvb").string()}).m_strOut);
    EXPECT_NEAR(heights["P"].first, 100.7, 1e-4);
    // Unreached points keep their catalogue heights, 5 and 7, exactly.
    EXPECT_EQ(heights["Пункт"].first, 5.0);
    EXPECT_EQ(heights["I"].first, 7.0);
}

TEST_F(CliTest, HeightsUsageAndNothingToDo) {
    const fs::path project = m_Dir / "levels.tvb";
    WriteText(project, Project());
    struct CCase {
        std::vector<std::string> m_Options;
        std::string m_strError;
    };
    // Each bad value exits 2 with exactly the message shown.
    const CCase cases[] = {
        {{"--class", "4"}, "tav-cli: --class takes 0, 1, 2 or 3\n"},
        {{"--class", "II"}, "tav-cli: --class takes 0, 1, 2 or 3\n"},
        {{"--measure", "km"}, "tav-cli: --measure takes length or setups\n"},
        {{"--statements", "4"}, "tav-cli: --statements takes a number from 0 to 3\n"},
        {{"--tasks", "2-1"}, "tav-cli: --tasks takes A or A-B with task numbers A <= B\n"},
    };
    for (const CCase& c : cases) {
        std::vector<std::string> args = {"heights-adjust", project.string()};
        args.insert(args.end(), c.m_Options.begin(), c.m_Options.end());
        CRun run = Run(args);
        EXPECT_EQ(run.m_nExit, 2) << c.m_strError;
        EXPECT_EQ(run.m_strErr, c.m_strError);
    }
    // heights-approx rejects --class with exit 2, while heights-adjust accepts it.
    EXPECT_EQ(Run({"heights-approx", project.string(), "--class", "1"}).m_nExit, 2);

    // A range without height tasks, and a project without any: nothing to do, nothing said.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"heights-approx", project.string(), "--tasks", "2"},
          std::vector<std::string>{"heights-adjust", project.string(), "--tasks", "2-5"}}) {
        // The project's only height task is 1, so the ranges 2 and 2-5 select nothing: exit 1 and
        // both streams empty.
        CRun run = Run(args);
        EXPECT_EQ(run.m_nExit, 1) << args[0];
        EXPECT_EQ(run.m_strErr, "") << args[0];
        EXPECT_EQ(run.m_strOut, "") << args[0];
    }
    const fs::path empty = m_Dir / "empty.tvb";
    // A catalogue with no "<HG" group gives both commands nothing to do, so both exit 1.
    WriteText(empty, Utf8ToCp1251("TVB V5.0\r\nПусто\r\n" + Points()));
    EXPECT_EQ(Run({"heights-approx", empty.string()}).m_nExit, 1);
    EXPECT_EQ(Run({"heights-adjust", empty.string()}).m_nExit, 1);
}
