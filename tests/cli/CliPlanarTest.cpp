// tav-cli approx and insertion on hand-made projects whose true coordinates are known: the
// measurements are made from the true positions, so the computed points must land on them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliRunner.h"
#include "core/angles/AngleText.h"
#include "core/angles/AngleValue.h"
#include "core/text/Encoding.h"
#include "core/angles/PlaneGeometry.h"

namespace fs = std::filesystem;

namespace {
// The measurements in both projects are derived from these positions, so every computed point must
// land on them within 1e-4. Lookups are by string, so the keys must match the catalogue names
// exactly.
const std::map<std::string, CPlanePoint> kTrue = {
    {"A", {5000.0, 3000.0}}, {"B", {5230.0, 3350.0}}, {"Р1", {5100.0, 3080.0}},
    {"P2", {5180.0, 3210.0}}, {"P3", {5205.0, 3290.0}}};

// Turns radians into project angle text through CAngleValue and FormatAngleText.
std::string AngleText(double radians) {
    CAngleValue angle;
    angle.SetRadians(radians);
    return FormatAngleText(angle);
}

// Direction angle between two true points; at() throws std::out_of_range for a name not in kTrue.
double Azimuth(const std::string& from, const std::string& to) {
    return DirectionAngle(kTrue.at(from), kTrue.at(to));
}

std::string Length(const std::string& a, const std::string& b) {
    // Distance between two true points, written by FormatShortest.
    return FormatShortest(Distance(kTrue.at(a), kTrue.at(b)));
}

std::string ControlPoints() {
    // A and B have coordinates and a height of 100; Р1, P2 and P3 have none and are to be
    // computed.
    return "<CP\r\nA 5000 3000 100 # 00\r\nB 5230 3350 100 # 00\r\nР1 # # # # 11\r\nP2 # # # # 11\r\n"
           "P3 # # # # 11\r\n";
}

// A traverse A – Р1 – P2 – P3 – B with its angles and distances and no orientation at either
// end (long enough that no pair of its stations can be solved from the two ends alone).
std::string TraverseProject() {
    std::ostringstream text;
    // A carries only its distance to Р1, and B only closes the traverse. Each interior angle is
    // the forward direction angle minus the back one, e.g. at P2: Azimuth(P2, P3) − Azimuth(P2,
    // Р1).
    text << "TVB V5.0\r\nВставка\r\n" << ControlPoints() << "<GG Ход 0\r\n<GT 5 0.005 10 0\r\n"
         << "A # # " << Length("A", "Р1") << "\r\n"
         << "Р1 " << AngleText(Azimuth("Р1", "P2") - Azimuth("Р1", "A")) << " 5 " << Length("Р1", "P2")
         << "\r\n"
         << "P2 " << AngleText(Azimuth("P2", "P3") - Azimuth("P2", "Р1")) << " 5 " << Length("P2", "P3")
         << "\r\n"
         << "P3 " << AngleText(Azimuth("P3", "B") - Azimuth("P3", "P2")) << " 5 " << Length("P3", "B")
         << "\r\n"
         << "B\r\n";
    // The whole text is converted to CP1251, so tests compare ReadText against a fresh call.
    return Utf8ToCp1251(text.str());
}

// Stations on A and B with directions to each other and to Р1, a distance A–Р1; P2 by a
// direction angle and a distance from Р1; P3 by directions from Р1 and B (an intersection).
std::string StationProject() {
    // Directions read at A are the direction angles less 0.3, and at B less 1.1. They fit the true
    // positions only once each station's offset has been recovered.
    const double orientationA = 0.3, orientationB = 1.1;
    std::ostringstream text;
    // At Р1 the P2 row holds a zero direction, the distance and Azimuth(Р1, P2) as a direction
    // angle. The rows to A and P3 are therefore measured from P2.
    text << "TVB V5.0\r\nСеть\r\n<OO 1\r\n" << ControlPoints() << "<GG Сеть 0\r\n"
         << "<GS A\r\n"
         << "B " << AngleText(Azimuth("A", "B") - orientationA) << "\r\n"
         << "Р1 " << AngleText(Azimuth("A", "Р1") - orientationA) << " " << Length("A", "Р1") << "\r\n"
         << "<GS B\r\n"
         << "A " << AngleText(Azimuth("B", "A") - orientationB) << "\r\n"
         << "P3 " << AngleText(Azimuth("B", "P3") - orientationB) << "\r\n"
         << "<GS Р1\r\n"
         << "P2 0 " << Length("Р1", "P2") << " # # " << AngleText(Azimuth("Р1", "P2")) << "\r\n"
         << "A " << AngleText(Azimuth("Р1", "A") - Azimuth("Р1", "P2")) << "\r\n"
         << "P3 " << AngleText(Azimuth("Р1", "P3") - Azimuth("Р1", "P2")) << "\r\n";
    return Utf8ToCp1251(text.str());
}

// The control catalogue as printed by "points": name → "x,y".
std::map<std::string, std::pair<double, double>> Catalogue(const std::string& csv) {
    std::map<std::string, std::pair<double, double>> points;
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string name, x, y;
        std::getline(row, name, ',');
        std::getline(row, x, ',');
        std::getline(row, y, ',');
        // Fields after y are ignored. A repeated name keeps its last row.
        points[name] = {std::stod(x), std::stod(y)};
    }
    return points;
}

// Checks every point of kTrue, the fixed A and B as well as the computed ones. Extra catalogue
// names are ignored.
void ExpectOnTruePositions(const std::string& csv) {
    auto points = Catalogue(csv);
    for (const auto& [name, position] : kTrue) {
        // ASSERT_TRUE returns only from this helper. A missing point skips the rest of the check,
        // but the calling test continues.
        ASSERT_TRUE(points.count(name)) << name;
        EXPECT_NEAR(points[name].first, position.m_dX, 1e-4) << name;
        EXPECT_NEAR(points[name].second, position.m_dY, 1e-4) << name;
    }
}
}  // namespace

TEST_F(CliTest, ApproxComputesAStationNetworkAndKeepsItWithOutput) {
    fs::path project = m_Dir / "stations.tvb";
    fs::path result = m_Dir / "result.tvb";
    WriteText(project, StationProject());
    // approx writes to -o. stderr reports all approximate coordinates computed, and stdout stays
    // empty.
    CRun run = Run({"approx", project.string(), "-o", result.string()});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_EQ(run.m_strOut, "");
    EXPECT_EQ(run.m_strErr, "Результат вычисления: Все приближенные координаты вычислены.\n");
    ExpectOnTruePositions(Run({"points", result.string()}).m_strOut);
    // Without -o or --in-place nothing is written.
    EXPECT_EQ(ReadText(project), StationProject());
    // The written file holds no "nan" anywhere.
    EXPECT_EQ(ReadText(result).find("nan"), std::string::npos);
}

TEST_F(CliTest, ApproxListsWhatAnUnorientedTraverseLeavesUncomputed) {
    fs::path project = m_Dir / "traverse.tvb";
    WriteText(project, TraverseProject());
    // With no orientation at either end, approx leaves Р1, P2 and P3 all uncomputed, and still
    // exits 0.
    CRun run = Run({"approx", project.string(), "--in-place"});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    const std::string head = "Результат вычисления: Не вычислены координаты 3 станций!\n";
    ASSERT_EQ(run.m_strErr.substr(0, head.size()), head) << run.m_strErr;
    std::string names = run.m_strErr.substr(head.size());
    // The names come in no fixed order. The length check rules out extra names, and each name must
    // appear.
    EXPECT_EQ(names.size(), std::string("Р1;  P2;  P3;  \n").size()) << names;
    for (const char* name : {"Р1;  ", "P2;  ", "P3;  "})
        EXPECT_NE(names.find(name), std::string::npos) << names;
}

TEST_F(CliTest, InsertionPlacesTheTraverseOnItsTrueOrientation) {
    fs::path project = m_Dir / "traverse.tvb";
    WriteText(project, TraverseProject());
    // insertion of task 1 fits the traverse between A and B and writes in place.
    CRun run = Run({"insertion", project.string(), "--in-place", "--tasks", "1"});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_EQ(run.m_strErr, "Результат вычисления: Все приближенные координаты вычислены.\n");
    ExpectOnTruePositions(Run({"points", project.string()}).m_strOut);
}

TEST_F(CliTest, PlanarCommandsWithoutMeasurementsHaveNothingToDo) {
    fs::path project = m_Dir / "empty.tvb";
    // Catalogue only, with no measurement group.
    WriteText(project, Utf8ToCp1251("TVB V5.0\r\nПусто\r\n" + ControlPoints()));
    for (const char* command : {"approx", "insertion"}) {
        CRun run = Run({command, project.string()});
        // Nothing to do gives exit 1 and an empty stderr.
        EXPECT_EQ(run.m_nExit, 1) << command;
        EXPECT_EQ(run.m_strErr, "") << command;
    }
    // Zero, descending, non-numeric and half-open ranges are usage errors: exit 2, not the 1 of
    // nothing to do.
    for (const char* range : {"0", "3-2", "x", "1-", "-2"}) {
        CRun run = Run({"approx", project.string(), "--tasks", range});
        EXPECT_EQ(run.m_nExit, 2) << range;
    }
}

TEST_F(CliTest, AdjustPrintsTheStatementsAndKeepsTheAdjustedCoordinates) {
    fs::path project = m_Dir / "stations.tvb";
    WriteText(project, StationProject());
    // approx --in-place runs first; adjust then reads the coordinates it stored.
    ASSERT_EQ(Run({"approx", project.string(), "--in-place"}).m_nExit, 0);
    CRun run = Run({"adjust", project.string(), "--in-place"});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    // The status of the computed task travels with the file: no question before adjusting.
    EXPECT_EQ(run.m_strErr.rfind("Результат уравнивания: Ошибка единицы веса: ", 0), 0u) << run.m_strErr;
    // By default stdout opens with the object, the task and the coordinates statement, includes
    // the accuracy statement and omits the measurements statement.
    EXPECT_EQ(run.m_strOut.rfind("Объект: Сеть\n\nЗадача 1: Сеть\nВедомость уравненных координат\n", 0), 0u)
        << run.m_strOut;
    EXPECT_NE(run.m_strOut.find("Ведомость оценки точности"), std::string::npos);
    EXPECT_EQ(run.m_strOut.find("Ведомость уравненных измерений"), std::string::npos);
    ExpectOnTruePositions(Run({"points", project.string()}).m_strOut);

    // --statements 4 prints the measurements statement instead of the coordinates one, and 16 is
    // refused with exit 2. With no -o these runs leave the file as adjusted.
    CRun measurements = Run({"adjust", project.string(), "--statements", "4"});
    EXPECT_EQ(measurements.m_strOut.find("Ведомость уравненных координат"), std::string::npos);
    EXPECT_NE(measurements.m_strOut.find("Ведомость уравненных измерений"), std::string::npos);
    EXPECT_EQ(Run({"adjust", project.string(), "--statements", "16"}).m_nExit, 2);
}

TEST_F(CliTest, AdjustWritesTheStatisticalAnalysisAndItsJson) {
    fs::path project = m_Dir / "stations.tvb";
    fs::path json = m_Dir / "diagnostics.json";
    WriteText(project, StationProject());
    ASSERT_EQ(Run({"approx", project.string(), "--in-place"}).m_nExit, 0);
    // --statements 8 prints only the statistical analysis, --alpha 1 shows in it as 1 %, and
    // --json writes the diagnostics document.
    CRun run = Run({"adjust", project.string(), "--statements", "8", "--alpha", "1", "--json", json.string()});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_EQ(run.m_strOut.find("Ведомость уравненных координат"), std::string::npos);
    EXPECT_NE(run.m_strOut.find("Ведомость статистического анализа уравнивания"), std::string::npos);
    EXPECT_NE(run.m_strOut.find("уровне значимости 1 %"), std::string::npos) << run.m_strOut;

    const nlohmann::json document = nlohmann::json::parse(ReadText(json));
    // Angles: one at A, one at B, three at Р1 (closing pair); the direction angle Р1–P2; the
    // distances A–Р1 and Р1–P2. Р1, P2, P3 are determined.
    EXPECT_EQ(document.at("network").at("n"), 8);
    // f = n − u = 8 − 6 = 2, where u matches two coordinates for each of the three determined
    // points.
    EXPECT_EQ(document.at("network").at("u"), 6);
    EXPECT_EQ(document.at("network").at("f"), 2);
    ASSERT_EQ(document.at("points").size(), 3u);
    std::map<std::string, int> kinds;
    // The kinds are counted: 5 angles, 1 direction angle and 2 distances, 8 in all, equal to n.
    for (const auto& observation : document.at("observations")) ++kinds[observation.at("kind").get<std::string>()];
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"angle", 5}, {"azimuth", 1}, {"distance", 2}}));
    // The first observation is the angle at A from B to Р1.
    const auto& first = document.at("observations").at(0);
    EXPECT_EQ(first.at("from"), "B");
    EXPECT_EQ(first.at("at"), "A");
    EXPECT_EQ(first.at("to"), "Р1");
}

TEST_F(CliTest, AdjustTestLevelsOfTheOptionsHoldForOneRunOnly) {
    fs::path project = m_Dir / "stations.tvb";
    fs::path result = m_Dir / "result.tvb";
    WriteText(project, StationProject());
    ASSERT_EQ(Run({"approx", project.string(), "--in-place"}).m_nExit, 0);
    // Test levels for this run only: alpha 0.1, power 95 and confidence 99, with the result
    // written to -o.
    CRun run = Run({"adjust", project.string(), "--statements", "8", "--alpha", "0.1", "--power", "95",
                    "--confidence", "99", "-o", result.string()});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_NE(run.m_strOut.find("мощности теста 95 %"), std::string::npos) << run.m_strOut;
    EXPECT_NE(run.m_strOut.find("доверительная вероятность 99 %"), std::string::npos);
    const std::string written = ReadText(result);
    // The settings line is found by its "<GO " tag and cut at the next carriage return.
    const size_t settings = written.find("<GO ");
    ASSERT_NE(settings, std::string::npos);
    const std::string line = written.substr(settings, written.find('\r', settings) - settings);
    // The last eight characters must read " 5 80 95", not the options given to the run.
    EXPECT_EQ(line.substr(line.size() - 8), " 5 80 95") << line;
}

TEST_F(CliTest, AdjustRefusesBadDiagnosticOptionsBeforeTouchingAnything) {
    fs::path project = m_Dir / "stations.tvb";
    fs::path json = m_Dir / "diagnostics.json";
    WriteText(project, StationProject());
    ASSERT_EQ(Run({"approx", project.string(), "--in-place"}).m_nExit, 0);
    const std::string before = ReadText(project);
    // The sets are: statements out of range, alpha at 0 and at 100, a non-numeric power, a
    // negative confidence, a percent sign, a json path equal to the project, and a json path equal
    // to the -o target.
    const std::vector<std::vector<std::string>> bad = {
        {"--statements", "16"}, {"--alpha", "0"},        {"--alpha", "100"},
        {"--power", "x"},       {"--confidence", "-1"},  {"--alpha", "5%"},
        {"--json", project.string()},
        {"--json", (m_Dir / "out.tvb").string(), "-o", (m_Dir / "out.tvb").string()},
    };
    for (const std::vector<std::string>& options : bad) {
        std::vector<std::string> args = {"adjust", project.string(), "--in-place", "--json", json.string()};
        // The --json cases and the -o case drop the base --in-place and --json, so only the
        // conflicting options are given.
        if (options[0] == "--json" || options.size() > 2) args = {"adjust", project.string()};
        args.insert(args.end(), options.begin(), options.end());
        CRun run = Run(args);
        EXPECT_EQ(run.m_nExit, 2) << options[0] << " " << options[1];
        // stderr must name the offending option; stdout stays empty, the project is unchanged and
        // no json is written.
        EXPECT_NE(run.m_strErr.find(options[0]), std::string::npos) << run.m_strErr;
        EXPECT_EQ(run.m_strOut, "");
        EXPECT_EQ(ReadText(project), before);
        EXPECT_FALSE(fs::exists(json));
    }
}

TEST_F(CliTest, AdjustThatCannotTakePlaceWritesNoJson) {
    fs::path project = m_Dir / "stations.tvb";
    fs::path json = m_Dir / "diagnostics.json";
    WriteText(project, StationProject());  // approximate coordinates not computed
    // Answering no to the question stops the run with exit 1 before any json is written.
    CRun run = Run({"adjust", project.string(), "--answer", "no", "--json", json.string()});
    EXPECT_EQ(run.m_nExit, 1);
    EXPECT_FALSE(fs::exists(json));
}

TEST_F(CliTest, AdjustRefusesANetworkWithoutInitialPoints) {
    fs::path project = m_Dir / "free.tvb";
    std::string text = StationProject();
    for (const char* fixed : {"A 5000 3000 100 # 00", "B 5230 3350 100 # 00"}) {
        std::string from = Utf8ToCp1251(fixed);
        std::string to = from.substr(0, from.size() - 2) + "10";  // determined, height given
        text.replace(text.find(from), from.size(), to);
    }
    WriteText(project, text);
    CRun run = Run({"adjust", project.string(), "--in-place"});
    EXPECT_EQ(run.m_nExit, 1);
    // The refusal exits 1 with this message, prints nothing on stdout and leaves the file
    // unchanged.
    EXPECT_NE(run.m_strErr.find("Результат уравнивания: Сеть не может быть уравнена: в сети нет исходных пунктов."),
              std::string::npos)
        << run.m_strErr;
    EXPECT_EQ(run.m_strOut, "");
    EXPECT_EQ(ReadText(project), text);
}

TEST_F(CliTest, BlundersTriesEveryMeasurementAndLeavesTheProjectAlone) {
    fs::path project = m_Dir / "stations.tvb";
    WriteText(project, StationProject());
    ASSERT_EQ(Run({"approx", project.string(), "--in-place"}).m_nExit, 0);
    const std::string before = ReadText(project);
    // blunders prints trial results for distances and for directions and never writes the project.
    CRun run = Run({"blunders", project.string()});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_NE(run.m_strOut.find("Отключение измеренных расстояний:"), std::string::npos) << run.m_strOut;
    EXPECT_NE(run.m_strOut.find("Отключение направлений:"), std::string::npos) << run.m_strOut;
    EXPECT_EQ(ReadText(project), before);
    // "No" to the recompute question searches at the stored approximate coordinates, which is
    // what the search does without --recompute anyway.
    CRun declined = Run({"blunders", project.string(), "--answer", "no"});
    EXPECT_EQ(declined.m_nExit, 0) << declined.m_strErr;
    EXPECT_EQ(declined.m_strOut, run.m_strOut);
}

// How far the search is goes to stderr, a line at every tenth when stderr is a file, and only
// once the search has run --progress-after seconds (default 1, which a small project never
// reaches); stdout is the same listing either way.
TEST_F(CliTest, BlundersShowsHowFarItIsOnStderrOnly) {
    fs::path project = m_Dir / "stations.tvb";
    WriteText(project, StationProject());
    ASSERT_EQ(Run({"approx", project.string(), "--in-place"}).m_nExit, 0);
    // Under the default threshold this small project finishes before any progress is shown, so
    // stderr has no '%'.
    const CRun quiet = Run({"blunders", project.string()});
    ASSERT_EQ(quiet.m_nExit, 0) << quiet.m_strErr;
    EXPECT_EQ(quiet.m_strErr.find('%'), std::string::npos) << quiet.m_strErr;

    const CRun shown = Run({"blunders", project.string(), "--progress-after", "0"});
    ASSERT_EQ(shown.m_nExit, 0) << shown.m_strErr;
    EXPECT_EQ(shown.m_strOut, quiet.m_strOut);
    // The quiet run's stderr must be a prefix of this one. The progress after it must start at 0%
    // and end at 100%.
    EXPECT_EQ(shown.m_strErr.rfind(quiet.m_strErr, 0), 0u) << shown.m_strErr;  // the questions come first
    const std::string progress = shown.m_strErr.substr(quiet.m_strErr.size());
    EXPECT_EQ(progress.rfind("Поиск ошибок: 0%\n", 0), 0u) << progress;
    EXPECT_GE(progress.size(), std::string("Поиск ошибок: 100%\n").size());
    EXPECT_EQ(progress.substr(progress.size() - std::string("Поиск ошибок: 100%\n").size()), "Поиск ошибок: 100%\n")
        << progress;

    // Negative, non-numeric and nan thresholds exit 2 with nothing on stdout.
    for (const char* bad : {"-1", "soon", "nan"}) {
        const CRun refused = Run({"blunders", project.string(), "--progress-after", bad});
        EXPECT_EQ(refused.m_nExit, 2) << bad;
        EXPECT_EQ(refused.m_strOut, "") << bad;
    }
}
