// "Поиск ошибок": the questions, the listing of the trials with its row formats, the best
// trial, the measurements' switched-off states after the search (also after a stop and after
// trials whose network cannot be adjusted), and a blunder found in a generated network.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "core/Progress.h"
#include "model/settings/ObjectSettings.h"
#include "model/records/PlanTask.h"
#include "planar/ApproxTestGeometry.h"
#include "planar/blunders/BlunderSearch.h"
#include "planar/network/MeasureList.h"
#include "planar/PlanComputations.h"
#include "report/ReportText.h"
#include "support/RecordingPrompt.h"

using namespace approx_test;

namespace {

// One arc second in radians: the divisor is the number of arc seconds in a radian, so n * kSecond
// turns n seconds into the value SetRadians expects.
constexpr double kSecond = 1.0 / 206264.80624709636;

// Stops when asked to after a number of reports; records every report.
class CRecordingProgress : public CProgress {
public:
    // With the default SIZE_MAX, Report keeps returning true and never asks for a stop in
    // practice; with stopAfter 1, the very first report already returns false.
    explicit CRecordingProgress(size_t stopAfter = SIZE_MAX) : m_nStopAfter(stopAfter) {}
    // The report is recorded before the answer is decided, so the call that asks for the stop is
    // counted too. For example, stopAfter 3 answers true, true and then false, and leaves exactly
    // three entries.
    bool Report(size_t done, size_t total) override {
        m_Reports.emplace_back(done, total);
        return m_Reports.size() < m_nStopAfter;
    }
    // Pairs of (done, total), in the order the search reported them.
    std::vector<std::pair<size_t, size_t>> m_Reports;
    size_t m_nStopAfter;
};

// Every state word of the planar tasks, in a fixed walk.
std::vector<uint16_t> StateWords(CSurveyObject& object) {
    // The walk goes task by task. Each station's word comes first, then three words per
    // observation (direction, distance, azimuth). Then come each traverse's word and three words
    // per point. Two walks over an unchanged structure line up word for word, so comparing them
    // catches any changed bit, the switch-off bit included.
    std::vector<uint16_t> words;
    for (CPlanTask& task : object.m_PlanTasks) {
        for (CStation& station : task.m_Stations) {
            words.push_back(station.m_nState);
            for (CObservation& observation : station.m_Observations) {
                words.push_back(observation.m_nDirectionState);
                words.push_back(observation.m_Distance.m_nState);
                words.push_back(observation.m_nAzimuthState);
            }
        }
        for (CTraverse& traverse : task.m_Traverses) {
            words.push_back(traverse.m_nState);
            for (CTraversePoint& point : traverse.m_Points) {
                words.push_back(point.m_nAngleState);
                words.push_back(point.m_Distance.m_nState);
                words.push_back(point.m_nAzimuthState);
            }
        }
    }
    return words;
}

// The points come in GetPoints order. The tests compare two snapshots index by index, so that
// order must not change between the snapshots.
std::vector<std::pair<std::string, CXY>> CatalogueSnapshot(const CSurveyObject& object) {
    std::vector<std::pair<std::string, CXY>> points;
    for (const CControlPoint* point : object.m_Points.GetPoints())
        points.push_back({point->m_strName, {point->m_dX, point->m_dY}});
    return points;
}

// The names must match exactly, as std::string equality does. The first match wins, and nullptr
// means no such observation. The pointer stays valid only while the station's observation vector
// is not resized.
CObservation* FindObservation(CPlanTask& task, const std::string& station, const std::string& target) {
    for (CStation& s : task.m_Stations)
        if (s.m_strName == station)
            for (CObservation& observation : s.m_Observations)
                if (observation.m_strTarget == target) return &observation;
    return nullptr;
}

// Four initial points around one point P to determine. Task 1: station P with directions to
// A, B, C, D (D's a little off), a distance to A reduced by a vertical angle, a direction angle
// to B. Task 2: a traverse B - P - D with its angle and the leg B - P.
void BuildSmallSurvey(CTestProject& project) {
    // The object name becomes the first line of the listing, "Объект: Проба".
    project.m_Object.m_strName = "Проба";
    project.Initial("A", {1000, 1000});
    project.Initial("B", {1000, 1600});
    project.Initial("C", {1500, 1600});
    project.Initial("D", {1500, 1000});
    // P's approximate coordinates lie 2 cm off its true ones in each axis, so the trials have
    // something to adjust.
    project.Unknown("P", {1210, 1280}, {1210.02, 1279.98});
    CPlanTask& first = project.Task();
    first.m_strName = "Станция P";
    CStation& p = project.Station(first, "P", 0.3, {"A", "B", "C", "D"});
    p.m_dDirectionError = 2.0;
    // Index 3 is D because the targets were given as A, B, C, D. The extra 6" makes leaving D out
    // give the smallest unit weight error, 0.181135, in the expected listing.
    CObservation& d = p.m_Observations[3];
    d.m_Direction.SetRadians(d.m_Direction.ToRadians() + 6.0 * kSecond);
    // The distance goes on observation 0, the one to A. The reduction flag and vertical angle {2,
    // 30} make its row read "|350.004|, {^2,30.0}".
    project.StationDistance(p, "A", 1.00001);
    p.m_Observations[0].m_Distance.m_bReduce = 1;
    p.m_Observations[0].m_Distance.m_VerticalAngle = {2, 30};
    // The direction angle goes on observation 1, the one to B. Its error of 5.0 shows as "~5.0" in
    // the row.
    project.StationAzimuth(p, "B");
    p.m_Observations[1].m_dAzimuthError = 5.0;
    CPlanTask& second = project.Task();
    second.m_strName = "Ход";
    // m_Points[1] is P, so the angle B, P, D is the one made 4" smaller.
    CTraverse& traverse = project.Traverse(second, {"B", "P", "D"});
    traverse.m_Points[1].m_Angle.SetRadians(traverse.m_Points[1].m_Angle.ToRadians() - 4.0 * kSecond);
    traverse.m_Points[1].m_bHasDistance = false;  // only the leg B - P
    // Bit 0 is set in every status, so the search asks only whether to recompute. The test further
    // down shows that statuses 2 and 0 each add a question about missing approximate coordinates.
    for (CPlanTask& task : project.m_Object.m_PlanTasks) task.m_nStatus = 1;
}

// Run passes the fixture's prompt and report to the search, with first and last as the range of
// task ids. The result is 0 when the listing is complete and -1 on a failed selection, a refused
// question or a stop.
class BlunderSearch : public ::testing::Test {
protected:
    int Run(int32_t first, int32_t last, CProgress* progress = nullptr) {
        return SearchPlanBlunders(m_Project.m_Object, first, last, m_Prompt, m_Report, progress);
    }
    std::string Joined() const { return m_Report.JoinedLines(); }

    CTestProject m_Project;
    CRecordingPrompt m_Prompt;
    CReportText m_Report;
};

// The whole listing of a small network, with and without recomputing the approximate
// coordinates in every trial.
TEST_F(BlunderSearch, ListsEveryTrialAndTheBestOne) {
    BuildSmallSurvey(m_Project);
    // With recomputing on, each row gets an extra column: the number of points the recomputation
    // could not reach, 0 in this network. The test near the end shows 1 there.
    auto rows = [](bool recompute) {
        const std::string n = recompute ? "    -    0" : "";
        auto row = [&](const std::string& description, const std::string& mu) {
            // The description is left-justified to 60 characters. Then comes the optional column,
            // then "    - " and the unit weight error with six decimals.
            return Format("%-60s", description) + n + "    - " + mu;
        };
        return std::vector<std::string>{
            "Объект: Проба",
            "Задача 1: Станция P",
            "Отключение измеренных расстояний:",
            row("P, A, |350.004|, {^2,30.0} ~0.010 ,Светодальномер", "1.047388"),
            "Отключение дирекционных углов:",
            row("P, B, ^(123,16.5)~5.0", "1.092847"),
            "Отключение направлений:",
            "Станция: P",
            row("A, ^(215,56.5)", "0.572786"),
            row("B, ^(106,5.2)", "0.875630"),
            row("C, ^(30,37.6)", "0.633442"),
            row("D, ^(298,49.1)", "0.181135"),
            "Задача 2: Ход",
            "Отключение измеренных расстояний:",
            row("B, P, |382.753| ~0.010 ,Светодальномер", "1.105966"),
            "Отключение углов:",
            row("B, P, D, ^(192,43.7)~15.0", "1.081411"),
            " Минимальное значение единицы веса получено при отключении измерения:",
            "  Направление: Станция: P ",
            row("D, ^(298,49.1)", "0.181135"),
        };
    };
    // Both snapshots are taken once, so the second pass also proves that the first pass left
    // nothing changed.
    const auto before = StateWords(m_Project.m_Object);
    const auto catalogue = CatalogueSnapshot(m_Project.m_Object);
    // The pass without recomputing runs first, then the pass with it. Each gets its own prompt and
    // report.
    for (const bool recompute : {false, true}) {
        SCOPED_TRACE(recompute);
        CRecordingPrompt prompt;
        // This one answer is for the recompute question. The entry count of 1 below shows that no
        // other question was asked.
        prompt.m_Answers = {recompute ? EPromptAnswer::Yes : EPromptAnswer::No};
        CReportText report;
        EXPECT_EQ(SearchPlanBlunders(m_Project.m_Object, 1, 2, prompt, report), 0);
        EXPECT_EQ(report.GetLines(), rows(recompute));
        EXPECT_TRUE(report.WasShown());
        EXPECT_EQ(prompt.m_Entries.size(), 1u);
        // Every trial switches a measurement off, yet all state words come back exactly as before.
        EXPECT_EQ(StateWords(m_Project.m_Object), before);
        const auto after = CatalogueSnapshot(m_Project.m_Object);
        ASSERT_EQ(after.size(), catalogue.size());
        for (size_t k = 0; k < after.size(); ++k) {
            // Exact equality, not a tolerance: even with recomputing, the catalogue coordinates
            // are not written.
            EXPECT_EQ(after[k].second.x, catalogue[k].second.x) << after[k].first;
            EXPECT_EQ(after[k].second.y, catalogue[k].second.y) << after[k].first;
        }
    }
    // Recomputing approximate coordinates does not change the task statuses either.
    EXPECT_EQ(m_Project.Status(1), 1u);
    EXPECT_EQ(m_Project.Status(2), 1u);
}

// A generated network: a 4 x 3 grid of points 400 m apart (jittered), the corners initial;
// every point a station sighting each point within 650 m, with a distance to each target of
// a later name. Directions carry up to 1.5" of noise (error 2"), distances up to 3 mm (error
// 5 mm). Catalogue coordinates are the true ones.
struct CGeneratedSurvey {
    CTestProject m_Project;
    std::vector<std::string> m_Names;

    CGeneratedSurvey() {
        // The fixed seed makes every run draw the same grid, orientations and noise. The four
        // blunder cases below depend on that network.
        std::mt19937 random(20261213);
        // The 32-bit output divided by 2^32 lies in [0, 1). Shifting by 0.5 and scaling by 2 *
        // half gives [-half, half). For example, half 60 yields up to ±60 m of jitter.
        auto uniform = [&](double half) { return (random() / 4294967296.0 - 0.5) * 2.0 * half; };
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column) {
                // Names run row by row, so row 1, column 2 is T7. The corners are T1, T4, T9 and
                // T12.
                const std::string name = "T" + std::to_string(row * 4 + column + 1);
                const CXY at{5000.0 + row * 400.0 + uniform(60.0), 3000.0 + column * 400.0 + uniform(60.0)};
                const bool corner = (row == 0 || row == 2) && (column == 0 || column == 3);
                if (corner)
                    m_Project.Initial(name, at);
                else
                    m_Project.Unknown(name, at, at);
                m_Names.push_back(name);
            }
        CPlanTask& task = m_Project.Task();
        task.m_strName = "Сеть";
        task.m_nStatus = 1;
        for (const std::string& name : m_Names) {
            auto created = std::make_unique<CStation>();
            created->m_strName = name;
            created->m_dDirectionError = 2.0;
            CStation& station = *task.m_Stations.Add(std::move(created));
            // The orientation is drawn per station in [0.2, 6.2) radians. Every draw advances the
            // same generator, so reordering draws changes the whole network.
            const double orientation = uniform(3.0) + 3.2;
            for (const std::string& target : m_Names) {
                if (target == name) continue;
                const double length = Length(m_Project.True(name), m_Project.True(target));
                // Points two steps apart along a row or column are at least 800 - 120 = 680 m
                // apart even after jitter, so they are never sighted. Adjacent points, 400 ± 120 m
                // apart along a row or column, always are.
                if (length > 650.0) continue;
                CObservation& observation = station.m_Observations.emplace_back();
                observation.m_strTarget = target;
                // Each direction is the true azimuth minus the station's orientation, plus up to
                // 1.5" of noise, wrapped into one turn.
                observation.m_Direction.SetRadians(
                    Wrap(Azimuth(m_Project.True(name), m_Project.True(target)) - orientation + uniform(1.5) * kSecond));
                // The names are compared as strings, not as numbers: "T10" > "T1" but "T10" <
                // "T2". For two distinct names exactly one order holds, so each sighted pair gets
                // exactly one distance.
                if (target > name) {
                    observation.m_bHasDistance = true;
                    // Slope and horizontal lengths are equal because no reduction is set.
                    observation.m_Distance.m_dSlope = observation.m_Distance.m_dHorizontal = length + uniform(0.003);
                    observation.m_Distance.m_dError = 0.005;
                }
            }
        }
    }
    // The survey has a single task, with id 1; the tests search the range 1..1.
    CPlanTask& Task() { return *m_Project.m_Object.m_PlanTasks.FindById(1); }
};

TEST(BlunderSearchGenerated, TheBestTrialNamesTheInjectedBlunder) {
    // Each case holds one offset per measurement kind. The label line is the one the best-trial
    // block must show.
    struct CCase {
        const char* m_szWhat;
        const char* m_szStation;
        const char* m_szTarget;
        double m_dDirectionOffset;  // seconds
        double m_dDistanceOffset;   // metres
        const char* m_szLabelLine;
    } cases[] = {
        {"direction 40\"", "T6", "T7", 40.0, 0.0, "  Направление: Станция: T6 "},
        {"direction -25\"", "T10", "T5", -25.0, 0.0, "  Направление: Станция: T10 "},
        {"distance +0.3 m", "T2", "T6", 0.0, 0.3, "  Расстояние:"},
        {"distance -0.15 m", "T11", "T7", 0.0, -0.15, "  Расстояние:"},
    };
    // A fresh survey per case keeps an earlier blunder out of the later networks.
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_szWhat);
        CGeneratedSurvey survey;
        CObservation* observation = FindObservation(survey.Task(), c.m_szStation, c.m_szTarget);
        ASSERT_NE(observation, nullptr);
        // The direction offset is always applied; it is 0" in the distance cases.
        observation->m_Direction.SetRadians(observation->m_Direction.ToRadians() + c.m_dDirectionOffset * kSecond);
        if (c.m_dDistanceOffset != 0.0) {
            // The distance lies at the end with the later name: "T6" > "T2", and "T7" > "T11"
            // because '7' > '1'.
            ASSERT_TRUE(observation->m_bHasDistance);
            observation->m_Distance.m_dSlope += c.m_dDistanceOffset;
            observation->m_Distance.m_dHorizontal += c.m_dDistanceOffset;
        }
        const CObjectSettings& settings = survey.m_Project.m_Object.m_Settings;
        // The expected text is built by the same describing functions the listing uses, so the
        // check holds whatever the rounding settings. The last line must start with it followed by
        // a space from the 60-character padding.
        const std::string description =
            c.m_dDistanceOffset != 0.0
                ? DescribeDistance({&observation->m_Distance, true, c.m_szStation, c.m_szTarget}, settings)
                : DescribeDirection(c.m_szTarget, observation->m_Direction, settings);
        const auto before = StateWords(survey.m_Project.m_Object);
        const auto catalogue = CatalogueSnapshot(survey.m_Project.m_Object);

        CRecordingPrompt prompt;
        prompt.m_Answers = {EPromptAnswer::No};
        CReportText report;
        ASSERT_EQ(SearchPlanBlunders(survey.m_Project.m_Object, 1, 1, prompt, report), 0);
        const std::vector<std::string>& lines = report.GetLines();
        // The listing ends with three lines: the best-trial header, the label and a repeat of the
        // best row.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[lines.size() - 3], " Минимальное значение единицы веса получено при отключении измерения:");
        EXPECT_EQ(lines[lines.size() - 2], c.m_szLabelLine);
        EXPECT_EQ(lines.back().substr(0, description.size() + 1), description + " ");

        // The best row is also the row with the smallest unit weight error of the listing.
        double smallest = 1e300;
        std::string smallestRow;
        // The condition k + 3 < size skips those last three lines. A row is any line containing "
        // - ", and its number follows the last one. With recomputing off, each row contains that
        // separator only once.
        for (size_t k = 0; k + 3 < lines.size(); ++k) {
            const size_t dash = lines[k].rfind("    - ");
            if (dash == std::string::npos) continue;
            // 6 is the length of "    - ".
            const double mu = std::stod(lines[k].substr(dash + 6));
            if (mu < smallest) {
                smallest = mu;
                smallestRow = lines[k];
            }
        }
        // Strict < keeps the first of equal values. The search's best row must therefore be the
        // listing's minimum as printed, text and all.
        EXPECT_EQ(smallestRow, lines.back());
        EXPECT_EQ(StateWords(survey.m_Project.m_Object), before);
        const auto after = CatalogueSnapshot(survey.m_Project.m_Object);
        ASSERT_EQ(after.size(), catalogue.size());
        for (size_t k = 0; k < after.size(); ++k) {
            EXPECT_EQ(after[k].second.x, catalogue[k].second.x) << after[k].first;
            EXPECT_EQ(after[k].second.y, catalogue[k].second.y) << after[k].first;
        }
    }
}


TEST_F(BlunderSearch, WithoutARangeTellsTheSelectionFailedAndDoesNothing) {
    BuildSmallSurvey(m_Project);
    // Each pair has -1 at one or both ends, which the search treats as a selection that did not
    // succeed.
    const std::pair<int32_t, int32_t> ranges[] = {{-1, 2}, {1, -1}, {-1, -1}};
    for (const auto& [first, last] : ranges) {
        CRecordingPrompt prompt;
        CReportText report;
        // The line "old" shows whether the search wrote to or cleared the report; a failed
        // selection leaves it untouched.
        report.AddText("old");
        EXPECT_EQ(SearchPlanBlunders(m_Project.m_Object, first, last, prompt, report), -1);
        ASSERT_EQ(prompt.m_Entries.size(), 1u);
        EXPECT_EQ(prompt.m_Entries[0].m_strText, "Selection was not successful!");
        EXPECT_FALSE(prompt.m_Entries[0].m_bQuestion);
        EXPECT_EQ(report.GetLines(), std::vector<std::string>{"old"});
    }
}

TEST_F(BlunderSearch, AsksAboutRecomputingThenAboutMissingApproximateCoordinates) {
    BuildSmallSurvey(m_Project);
    m_Project.m_Object.m_PlanTasks.FindById(1)->m_nStatus = 2;  // adjusted: bit 0 clear
    m_Project.m_Object.m_PlanTasks.FindById(2)->m_nStatus = 0;
    // This question comes first. The missing-coordinate questions follow only after a No, one per
    // task whose status has bit 0 clear, in task order.
    const std::string recompute = "Выполнить предварительно расчет приближенных координат?";
    auto missing = [](int task) {
        return "Приближенные координаты для задачи " + std::to_string(task) + " не вычислены!\nПродолжить расчет?";
    };
    struct CCase {
        std::vector<EPromptAnswer> m_Answers;
        int m_nResult;
        std::vector<std::string> m_Questions;
    } cases[] = {
        {{EPromptAnswer::Yes}, 0, {recompute}},
        {{EPromptAnswer::No, EPromptAnswer::Yes, EPromptAnswer::Yes}, 0, {recompute, missing(1), missing(2)}},
        {{EPromptAnswer::No, EPromptAnswer::Yes, EPromptAnswer::No}, -1, {recompute, missing(1), missing(2)}},
        {{EPromptAnswer::No, EPromptAnswer::No}, -1, {recompute, missing(1)}},
    };
    for (const CCase& c : cases) {
        CRecordingPrompt prompt;
        prompt.m_Answers.assign(c.m_Answers.begin(), c.m_Answers.end());
        prompt.m_eDefault = EPromptAnswer::Cancel;
        CReportText report;
        report.AddText("old");
        EXPECT_EQ(SearchPlanBlunders(m_Project.m_Object, 1, 2, prompt, report), c.m_nResult);
        ASSERT_EQ(prompt.m_Entries.size(), c.m_Questions.size());
        for (size_t k = 0; k < c.m_Questions.size(); ++k) {
            EXPECT_EQ(prompt.m_Entries[k].m_strText, c.m_Questions[k]);
            // The first question carries the search's caption, and every later one carries the
            // warning caption.
            EXPECT_EQ(prompt.m_Entries[k].m_strCaption, k == 0 ? "Поиск ошибок" : "Предупреждение");
            EXPECT_EQ(prompt.m_Entries[k].m_eButtons, EPromptButtons::YesNo);
            EXPECT_TRUE(prompt.m_Entries[k].m_bQuestion);
        }
        // On failure the report keeps only "old". On success its first line is the object line, so
        // the old text has been replaced.
        if (c.m_nResult < 0) {
            EXPECT_EQ(report.GetLines(), std::vector<std::string>{"old"});
        } else {
            EXPECT_EQ(report.GetLines().at(0), "Объект: Проба");
            EXPECT_TRUE(report.WasShown());
        }
    }
    // Neither answer writes the task statuses back.
    EXPECT_EQ(m_Project.Status(1), 2u);
    EXPECT_EQ(m_Project.Status(2), 0u);
}

TEST_F(BlunderSearch, MeasurementSwitchedOffBeforeIsNotTriedAndStaysOff) {
    BuildSmallSurvey(m_Project);
    CPlanTask& task = *m_Project.m_Object.m_PlanTasks.FindById(1);
    // The first station is P, and its targets run A, B, C, D, so index 2 is C and index 0 is A.
    CObservation& toC = task.m_Stations.begin()->m_Observations[2];
    // Bit 0x01 is the bit IsSwitchedOff tests below.
    toC.m_nDirectionState |= 0x01;
    CObservation& toA = task.m_Stations.begin()->m_Observations[0];
    toA.m_Distance.m_nState |= 0x01;
    const auto before = StateWords(m_Project.m_Object);
    m_Prompt.m_Answers = {EPromptAnswer::No};
    ASSERT_EQ(Run(1, 1), 0);
    const std::vector<std::string>& lines = m_Report.GetLines();
    for (const std::string& line : lines) {
        // rfind(prefix, 0) == 0 means the line starts with that prefix. No row may describe the
        // direction to C or the distance P, A.
        EXPECT_NE(line.rfind("C, ^(", 0), 0u) << line;
        EXPECT_NE(line.rfind("P, A, |", 0), 0u) << line;
    }
    // The only distance is off: the section has no trial, so it has no header either.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Отключение измеренных расстояний:"), 0);
    // Measurements switched off beforehand are neither tried nor switched back on, so every state
    // word is unchanged.
    EXPECT_EQ(StateWords(m_Project.m_Object), before);
    EXPECT_TRUE(IsSwitchedOff(toC.m_nDirectionState));
    EXPECT_TRUE(IsSwitchedOff(toA.m_Distance.m_nState));
}

// A section is written only when it has a trial: its header (and a station's line) never
// stands alone over no rows, whatever kind of measurement the section holds.
struct CSectionCase {
    // m_Build fills an empty project, and m_Heads lists the expected non-row lines between the
    // object line and the best-trial header.
    const char* m_szWhat;
    std::function<void(CTestProject&)> m_Build;
    std::vector<std::string> m_Heads;  // the lines of the listing that are not trial rows
};

// One station, three directions, no distances or direction angles. P's approximate coordinates
// equal its true ones.
void ThreeDirectionsAtP(CTestProject& project) {
    project.Initial("A", {1000, 1000});
    project.Initial("B", {1000, 1600});
    project.Initial("C", {1500, 1600});
    project.Unknown("P", {1210, 1280}, {1210, 1280});
    CPlanTask& task = project.Task();
    task.m_strName = "Станция P";
    task.m_nStatus = 1;
    project.Station(task, "P", 0.3, {"A", "B", "C"});
}

// This takes the first station of the first task, so both must exist.
CStation& FirstStation(CTestProject& project) { return *project.m_Object.m_PlanTasks.begin()->m_Stations.begin(); }

const CSectionCase kSectionCases[] = {
    {"one station of three directions and nothing else",
     ThreeDirectionsAtP,
     {"Задача 1: Станция P", "Отключение направлений:", "Станция: P"}},
    {"a distance and a direction angle that are switched off",
     [](CTestProject& project) {
         ThreeDirectionsAtP(project);
         CStation& station = FirstStation(project);
         // A distance and a direction angle are added and then both switched off. Neither of their
         // sections may appear.
         project.StationDistance(station, "A");
         project.StationAzimuth(station, "B");
         station.m_Observations[0].m_Distance.m_nState |= 0x01;
         station.m_Observations[1].m_nAzimuthState |= 0x01;
     },
     {"Задача 1: Станция P", "Отключение направлений:", "Станция: P"}},
    {"a traverse whose angle is switched off but whose leg is not",
     [](CTestProject& project) {
         ThreeDirectionsAtP(project);
         CPlanTask& task = *project.m_Object.m_PlanTasks.begin();
         // Only the leg A - P stays live, because the angle at P is off and P has no leg of its
         // own. The distance section appears, but the angle section does not.
         CTraverse& traverse = project.Traverse(task, {"A", "P", "C"});
         traverse.m_Points[1].m_nAngleState |= 0x01;
         traverse.m_Points[1].m_bHasDistance = false;
     },
     {"Задача 1: Станция P", "Отключение измеренных расстояний:", "Отключение направлений:", "Станция: P"}},
    {"a station whose directions are all switched off, beside one that has live ones",
     [](CTestProject& project) {
         ThreeDirectionsAtP(project);
         CPlanTask& task = *project.m_Object.m_PlanTasks.begin();
         // Station A's directions are all off, so no "Станция: A" line may appear, only P's.
         CStation& dead = project.Station(task, "A", 0.1, {"B", "C"});
         for (CObservation& observation : dead.m_Observations) observation.m_nDirectionState |= 0x01;
     },
     {"Задача 1: Станция P", "Отключение направлений:", "Станция: P"}},
    {"only switched-off directions",
     [](CTestProject& project) {
         ThreeDirectionsAtP(project);
         // Nothing is live, so only the task title remains. Zero rows then match m_Heads having a
         // single line.
         for (CObservation& observation : FirstStation(project).m_Observations) observation.m_nDirectionState |= 0x01;
     },
     {"Задача 1: Станция P"}},
};

TEST(BlunderSearchSections, ASectionWithoutTrialsIsLeftOut) {
    for (const CSectionCase& c : kSectionCases) {
        SCOPED_TRACE(c.m_szWhat);
        CTestProject project;
        project.m_Object.m_strName = "Разделы";
        c.m_Build(project);
        CRecordingPrompt prompt;
        prompt.m_Answers = {EPromptAnswer::No};
        CReportText report;
        ASSERT_EQ(SearchPlanBlunders(project.m_Object, 1, 1, prompt, report), 0);
        std::vector<std::string> heads;
        size_t rows = 0;
        const std::vector<std::string>& lines = report.GetLines();
        const auto best = std::find(lines.begin(), lines.end(),
                                    " Минимальное значение единицы веса получено при отключении измерения:");
        ASSERT_NE(best, lines.end());
        // begin() + 1 skips the object line.
        for (auto line = lines.begin() + 1; line != best; ++line) {
            if (line->find("    - ") != std::string::npos) ++rows;
            else heads.push_back(*line);
        }
        EXPECT_EQ(heads, c.m_Heads);
        // Trial rows exist exactly when some section header beyond the task title was written.
        EXPECT_EQ(rows > 0, c.m_Heads.size() > 1);
    }
}

TEST_F(BlunderSearch, StopsWhenProgressSaysSoAndRestoresEveryMeasurement) {
    BuildSmallSurvey(m_Project);
    const auto before = StateWords(m_Project.m_Object);
    // Trials: 1 distance, 1 direction angle, 4 directions in task 1; 1 distance, 1 angle in task 2.
    const size_t kTrials = 8;
    struct CCase {
        size_t m_nStopAfter;
        size_t m_nRows;
    } cases[] = {{1, 0}, {3, 2}, {kTrials + 1, kTrials}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_nStopAfter);
        CRecordingPrompt prompt;
        prompt.m_Answers = {EPromptAnswer::No};
        CReportText report;
        CRecordingProgress progress(c.m_nStopAfter);
        // A stop yields -1 even after the last trial. The stop message ends the listing instead of
        // the best trial.
        EXPECT_EQ(SearchPlanBlunders(m_Project.m_Object, 1, 2, prompt, report, &progress), -1);
        ASSERT_EQ(progress.m_Reports.size(), c.m_nStopAfter);
        for (size_t k = 0; k < progress.m_Reports.size(); ++k)
            EXPECT_EQ(progress.m_Reports[k], std::make_pair(k, kTrials));
        EXPECT_EQ(report.GetLines().back(), "Поиск ошибок прерван пользователем.");
        size_t rows = 0;
        for (const std::string& line : report.GetLines())
            if (line.find("    - ") != std::string::npos) ++rows;
        EXPECT_EQ(rows, c.m_nRows);
        // The report is shown even when the search stops.
        EXPECT_TRUE(report.WasShown());
        EXPECT_EQ(StateWords(m_Project.m_Object), before);
    }
    // Never stopped: the whole listing and the best trial.
    CRecordingPrompt prompt;
    prompt.m_Answers = {EPromptAnswer::No};
    CReportText report;
    CRecordingProgress progress;
    EXPECT_EQ(SearchPlanBlunders(m_Project.m_Object, 1, 2, prompt, report, &progress), 0);
    // Nine reports in all, the last being (8, 8).
    EXPECT_EQ(progress.m_Reports.size(), kTrials + 1);
    EXPECT_EQ(progress.m_Reports.back(), std::make_pair(kTrials, kTrials));
    EXPECT_EQ(StateWords(m_Project.m_Object), before);
}

// A point fixed by one distance and one direction angle is no longer determined when either
// is left out: the row says the network cannot be adjusted, it never becomes the best trial,
// and the measurement is on again afterwards. A task without measurements gives its title.
TEST_F(BlunderSearch, TrialWhoseNetworkCannotBeAdjustedIsMarkedAndNeverBest) {
    m_Project.m_Object.m_strName = "X";
    // With A at the origin, P lies 500 m away (300, 400), which prints as |500.000|.
    m_Project.Initial("A", {0, 0});
    m_Project.Unknown("P", {300, 400}, {300, 400});
    CPlanTask& task = m_Project.Task();
    CTraverse& traverse = m_Project.Traverse(task, {"A", "P"});
    traverse.m_Points[0].m_bHasAzimuth = true;
    // 53°7'48.37" is atan2(400, 300), the direction angle from A to P, so the measurements fit the
    // coordinates. In degrees and minutes, 7 + 48.37/60 = 7.806, shown as 7.8.
    traverse.m_Points[0].m_Azimuth.SetDms(53, 7, 48.37);
    // The task without measurements still prints its title but no section.
    CPlanTask& empty = m_Project.Task();
    empty.m_strName = "Пусто";
    for (CPlanTask& t : m_Project.m_Object.m_PlanTasks) t.m_nStatus = 1;
    const auto before = StateWords(m_Project.m_Object);

    struct CCase {
        EPromptAnswer m_eRecompute;
        const char* m_szTail;  // after the description padded to 60 characters
    } cases[] = {
        {EPromptAnswer::No, "    - сеть не может быть уравнена"},
        // Without the distance or the direction angle, P is not reached: 1 point not computed.
        {EPromptAnswer::Yes, "    -    1    - сеть не может быть уравнена"},
    };
    for (const CCase& c : cases) {
        CRecordingPrompt prompt;
        prompt.m_Answers = {c.m_eRecompute};
        CReportText report;
        // The search still returns 0 although no trial could be adjusted.
        ASSERT_EQ(SearchPlanBlunders(m_Project.m_Object, 1, 2, prompt, report), 0);
        const std::vector<std::string> expected = {
            "Объект: X",
            "Задача 1: ",
            "Отключение измеренных расстояний:",
            Format("%-60s", "A, P, |500.000| ~0.010 ,Светодальномер") + c.m_szTail,
            "Отключение дирекционных углов:",
            Format("%-60s", "A, P, ^(53,7.8)~30.0") + c.m_szTail,
            "Задача 2: Пусто",
            " Минимальное значение единицы веса получено при отключении измерения:",
            " ",
        };
        EXPECT_EQ(report.GetLines(), expected);
        EXPECT_EQ(StateWords(m_Project.m_Object), before);
        // Restoring the measurements also leaves P's catalogue X as it was.
        EXPECT_EQ(m_Project.Catalogued("P").m_dX, 300.0);
    }
}

TEST(BlunderDescription, FollowsTheRoundingSettings) {
    CObjectSettings dm;  // degrees and decimal minutes, 1 angle decimal, 3 linear decimals
    CObjectSettings dms;
    // The expected strings show format 1 printing degrees, minutes and whole seconds. Linear
    // values get two decimals, so 123.4567 prints as 123.46 instead of 123.457.
    dms.m_nAngleFormat = 1;
    dms.m_nAngleDecimals = 0;
    dms.m_nLinearDecimals = 2;

    CDistanceMeasurement plain;
    plain.m_dSlope = 123.4567;
    plain.m_dError = 0.01;
    CDistanceMeasurement byAngle = plain;
    byAngle.m_bReduce = 1;
    // The vertical-angle reduction appends {^degrees,minutes} after the length.
    byAngle.m_nReduction = CDistanceMeasurement::kFromVerticalAngle;
    byAngle.m_VerticalAngle = {2, 30};
    CDistanceMeasurement byNegativeAngle = byAngle;
    byNegativeAngle.m_VerticalAngle = {-2, 30};
    CDistanceMeasurement byNegativeMinutes = byAngle;
    byNegativeMinutes.m_VerticalAngle = {0, -30};
    CDistanceMeasurement byHeights = byAngle;
    byHeights.m_nReduction = CDistanceMeasurement::kFromHeights;
    // The heights print as {10.50,12.25} with the linear decimals. The tape instrument changes the
    // trailing instrument name.
    byHeights.m_dReduction1 = 10.5;
    byHeights.m_dReduction2 = 12.25;
    byHeights.m_nInstrument = CDistanceMeasurement::kTape;
    CDistanceMeasurement byDifference = byAngle;
    byDifference.m_nReduction = CDistanceMeasurement::kFromHeightDifference;
    // A height difference prints as a single value, {-1.234}.
    byDifference.m_dReduction1 = -1.234;

    struct CDistanceCase {
        const CDistanceMeasurement* m_pDistance;
        const CObjectSettings* m_pSettings;
        const char* m_szExpected;
    } distances[] = {
        {&plain, &dm, "A, B, |123.457| ~0.010 ,Светодальномер"},
        {&byAngle, &dm, "A, B, |123.457|, {^2,30.0} ~0.010 ,Светодальномер"},
        {&byAngle, &dms, "A, B, |123.46|, {^2,30,0} ~0.01 ,Светодальномер"},
        {&byNegativeAngle, &dm, "A, B, |123.457|, {^-2,30.0} ~0.010 ,Светодальномер"},
        // Below a degree the sign stays in front, not on the minutes.
        {&byNegativeMinutes, &dm, "A, B, |123.457|, {^-0,30.0} ~0.010 ,Светодальномер"},
        {&byNegativeMinutes, &dms, "A, B, |123.46|, {^-0,30,0} ~0.01 ,Светодальномер"},
        {&byHeights, &dms, "A, B, |123.46|, {10.50,12.25} ~0.01 ,Мерная лента"},
        {&byDifference, &dm, "A, B, |123.457|, {-1.234} ~0.010 ,Светодальномер"},
    };
    for (const CDistanceCase& c : distances) {
        // Each case describes its own copy, so the shared originals stay as they were set up.
        CDistanceMeasurement copy = *c.m_pDistance;
        EXPECT_EQ(DescribeDistance({&copy, true, "A", "B"}, *c.m_pSettings), c.m_szExpected);
    }

    CAngleValue azimuth;
    // 45°30'18" prints as 45,30.3 in minutes (30 + 18/60) and as 45,30,18 with whole seconds.
    azimuth.SetDms(45, 30, 18);
    uint16_t state = 0;
    CAngleValue right;
    right.SetDms(90, 0, 0);
    CAngleValue direction;
    // 359°59'59.5" becomes 59.99' and rounds to 60.0', or its 59.5" rounds to 60". Either way the
    // carry reaches 360°, which prints as 0.
    direction.SetDms(359, 59, 59.5);
    struct CAngularCase {
        std::string m_strActual;
        const char* m_szExpected;
    } angular[] = {
        {DescribeAzimuth({&azimuth, &state, 10.0, "A", "B"}, dm), "A, B, ^(45,30.3)~10.0"},
        {DescribeAzimuth({&azimuth, &state, 10.0, "A", "B"}, dms), "A, B, ^(45,30,18)~10"},
        {DescribeAngle({&right, &state, 15.0, "B", "V", "F"}, dm), "B, V, F, ^(90,0.0)~15.0"},
        // 59.5" rounds to 60: carried, and a full turn is the direction 0.
        {DescribeDirection("Т1", direction, dm), "Т1, ^(0,0.0)"},
        {DescribeDirection("Т1", direction, dms), "Т1, ^(0,0,0)"},
    };
    // Every string is computed when the table is built; the loop only compares them.
    for (const CAngularCase& c : angular) EXPECT_EQ(c.m_strActual, c.m_szExpected);
}

}  // namespace
