// tav-cli adjust on the example project: the points that only lack approximate coordinates are
// named as such, --approx computes them first, and --iterate (or the settings store) repeats
// the step until it converges.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "CliRunner.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

// Prefix of the line the iterated adjustment adds to its statements; finding it on standard output
// tells an iterated run from the single step.
const char* kIterationNote = "Итерационное уравнивание: шагов ";

class CliAdjust : public CliTest {
protected:
    // Copies the example into the test's folder, so --in-place and -o runs never change the shared
    // example file.
    fs::path Demo() {
        fs::path project = m_Dir / "demo.tvb";
        WriteText(project, ReadText(TestDataPath("../../examples/demo.tvb")));
        return project;
    }
    // Every coordinate of the catalogue CSV (name,x,y,h,...) is a finite number.
    static void ExpectFiniteCatalogue(const std::string& csv) {
        std::istringstream lines(csv);
        std::string line;
        std::getline(lines, line);  // header
        int rows = 0;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string name, x, y;
            std::getline(fields, name, ',');
            std::getline(fields, x, ',');
            std::getline(fields, y, ',');
            EXPECT_TRUE(std::isfinite(std::stod(x)) && std::isfinite(std::stod(y))) << line;
            ++rows;
        }
        EXPECT_GT(rows, 0);
    }
};

TEST_F(CliAdjust, DemoWithoutApproximationsNamesThePointsThatLackThem) {
    const fs::path project = Demo();
    const std::string before = ReadText(project);
    // The demo as stored lacks approximate coordinates for some points, so adjust ends with 1,
    // names them in a single sentence, prints nothing on standard output and leaves the project
    // unchanged despite --in-place.
    CRun run = Run({"adjust", project.string(), "--in-place"});
    EXPECT_EQ(run.m_nExit, 1);
    EXPECT_NE(run.m_strErr.find("Результат уравнивания: Сеть не может быть уравнена: нет приближенных координат "
                                "пунктов: T4, П1, П2, П3. Выполните расчет приближенных координат.\n"),
              std::string::npos)
        << run.m_strErr;
    // This other message must not appear alongside the list of points.
    EXPECT_EQ(run.m_strErr.find("не определяются"), std::string::npos) << run.m_strErr;
    EXPECT_EQ(run.m_strOut, "");
    EXPECT_EQ(ReadText(project), before);
}

TEST_F(CliAdjust, DemoAdjustsInOneCommandWithApprox) {
    const fs::path project = Demo();
    const fs::path result = m_Dir / "result.tvb";
    // --approx computes the approximate coordinates before adjusting, all in one command; -o
    // writes the result to a separate file.
    CRun run = Run({"adjust", project.string(), "--approx", "--iterate", "-o", result.string()});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    // rfind at position 0 checks that standard error starts with the approximation's result, so
    // the approximation ran before the adjustment.
    EXPECT_EQ(run.m_strErr.rfind("Результат вычисления: Все приближенные координаты вычислены.\n", 0), 0u)
        << run.m_strErr;
    EXPECT_NE(run.m_strErr.find("Результат уравнивания: Ошибка единицы веса: "), std::string::npos) << run.m_strErr;
    EXPECT_EQ(run.m_strErr.find("Предупреждение"), std::string::npos) << "no question: every point was computed";
    EXPECT_NE(run.m_strOut.find(kIterationNote), std::string::npos) << run.m_strOut;
    EXPECT_NE(run.m_strOut.find("Ведомость уравненных координат"), std::string::npos);
    // The adjusted file, read back through the points command, must give finite coordinates in
    // every catalogue row.
    ExpectFiniteCatalogue(Run({"points", result.string()}).m_strOut);
}

// The iterated adjustment is chosen by --iterate or by the store's "Iterate Adjustment"; without
// either the statements are those of the single step.
TEST_F(CliAdjust, IterationIsChosenByTheOptionOrTheSettingsStore) {
    const fs::path project = Demo();
    // Approximate coordinates are stored first so that a plain adjust succeeds.
    ASSERT_EQ(Run({"approx", project.string(), "--in-place"}).m_nExit, 0);
    CRun single = Run({"adjust", project.string()});
    ASSERT_EQ(single.m_nExit, 0) << single.m_strErr;
    EXPECT_EQ(single.m_strOut.find(kIterationNote), std::string::npos);

    CRun option = Run({"adjust", project.string(), "--iterate"});
    ASSERT_EQ(option.m_nExit, 0) << option.m_strErr;
    EXPECT_NE(option.m_strOut.find(kIterationNote), std::string::npos) << option.m_strOut;

    const fs::path store = m_Dir / "iterate.ini";
    // An INI store whose group and key spell spaces as %20; setting Iterate Adjustment to 1 must
    // act as --iterate.
    WriteText(store, "[TAV%205.0]\nIterate%20Adjustment=1\n");
    CRun stored = RunCli({"adjust", project.string()}, store);
    ASSERT_EQ(stored.m_nExit, 0) << stored.m_strErr;
    // Identical output to the --iterate run shows that the stored setting takes the same path, not
    // merely that the note appears.
    EXPECT_EQ(stored.m_strOut, option.m_strOut);
}

}  // namespace
