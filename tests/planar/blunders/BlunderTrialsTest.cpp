// The blunder search's updated trials against trials that build and adjust their own network:
// both must print the same report (each unit weight error within 1e-9 relative, which at six
// printed decimals may turn the last digit) and leave every switched-off mark as it was. The
// networks hold every kind of record the update has to reproduce: merged repeated
// measurements, direction angles measured both ways, a side measured again in a later task,
// stations losing their set weight, a hanging point whose trials cannot be updated, names that
// differ only in letter case, and measurements to points the catalogue lacks.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "io/ProjectFile.h"
#include "model/records/PlanTask.h"
#include "model/settings/Profile.h"
#include "model/SurveyObject.h"
#include "planar/ApproxTestGeometry.h"
#include "planar/blunders/BlunderSearch.h"
#include "planar/network/MeasureList.h"
#include "planar/blunders/TrialUpdate.h"
#include "report/ReportText.h"
#include "support/RecordingPrompt.h"
#include "support/TestData.h"

using namespace approx_test;

namespace {

constexpr double kSecond = 1.0 / 206264.80624709636;
constexpr int32_t kAllTasks = std::numeric_limits<int32_t>::max();

// The unit weight error printed at the end of a trial row, or NaN for any other line.
double TrialMu(const std::string& line, std::string& head) {
    const size_t dash = line.rfind("\t- ");
    if (dash == std::string::npos) return std::nan("");
    char* end = nullptr;
    const std::string number = line.substr(dash + 3);
    const double value = std::strtod(number.c_str(), &end);
    if (end == number.c_str() || *end != '\0') return std::nan("");
    head = line.substr(0, dash);
    return value;
}

// Lines equal, except trial rows whose unit weight errors agree to 1e-9 relative; the printed
// value may then differ by one unit of its sixth decimal.
void ExpectSameReport(const std::vector<std::string>& rebuilt, const std::vector<std::string>& updated) {
    ASSERT_EQ(rebuilt.size(), updated.size());
    for (size_t k = 0; k < rebuilt.size(); ++k) {
        if (rebuilt[k] == updated[k]) continue;
        std::string rebuiltHead;
        std::string updatedHead;
        const double a = TrialMu(rebuilt[k], rebuiltHead);
        const double b = TrialMu(updated[k], updatedHead);
        ASSERT_FALSE(std::isnan(a) || std::isnan(b)) << "line " << k << ":\n" << rebuilt[k] << "\n" << updated[k];
        EXPECT_EQ(rebuiltHead, updatedHead) << "line " << k;
        EXPECT_LE(std::fabs(a - b), 1e-9 * std::fabs(a) + 1.0000001e-6) << "line " << k << ": " << rebuilt[k];
    }
}

std::vector<uint16_t> StateWords(CSurveyObject& object) {
    std::vector<uint16_t> words;
    for (CPlanTask& task : object.m_PlanTasks) {
        for (CStation& station : task.m_Stations)
            for (CObservation& observation : station.m_Observations)
                words.insert(words.end(), {observation.m_nDirectionState, observation.m_Distance.m_nState,
                                           observation.m_nAzimuthState});
        for (CTraverse& traverse : task.m_Traverses)
            for (CTraversePoint& point : traverse.m_Points)
                words.insert(words.end(), {point.m_nAngleState, point.m_Distance.m_nState, point.m_nAzimuthState});
    }
    return words;
}

std::vector<std::string> Search(CSurveyObject& object, EBlunderTrials method, bool recompute = false) {
    CRecordingPrompt prompt;
    prompt.m_Answers = {recompute ? EPromptAnswer::Yes : EPromptAnswer::No};
    prompt.m_eDefault = EPromptAnswer::Yes;  // go on where approximate coordinates are missing
    CReportText report;
    EXPECT_EQ(SearchPlanBlunders(object, 0, kAllTasks, prompt, report, nullptr, method), 0);
    return report.GetLines();
}

void ExpectUpdatedMatchesRebuilt(CSurveyObject& object) {
    const std::vector<uint16_t> states = StateWords(object);
    const std::vector<std::string> rebuilt = Search(object, EBlunderTrials::Rebuilt);
    const std::vector<std::string> updated = Search(object, EBlunderTrials::Updated);
    ExpectSameReport(rebuilt, updated);
    EXPECT_EQ(StateWords(object), states);
}

// A jittered grid of points 400 m apart; every point a station sighting its neighbours, with
// distances and a few direction angles; noise 2" and 3 mm; approximate coordinates a few
// centimetres off. Then the records that make the update's bookkeeping hard.
class CTrialNetwork {
public:
    explicit CTrialNetwork(int side) : m_nSide(side) {
        std::uniform_real_distribution<double> jitter(-50.0, 50.0);
        std::uniform_real_distribution<double> offset(-0.05, 0.05);
        for (int row = 0; row < side; ++row)
            for (int column = 0; column < side; ++column) {
                const std::string name = Name(row, column);
                const CXY truth{row * 400.0 + jitter(m_Random), column * 400.0 + jitter(m_Random)};
                if ((row + column) % 5 == 0)
                    m_Project.Initial(name, truth);
                else
                    m_Project.Unknown(name, truth, {truth.x + offset(m_Random), truth.y + offset(m_Random)});
            }
        CPlanTask& task = m_Project.Task();
        for (int row = 0; row < side; ++row)
            for (int column = 0; column < side; ++column) AddStation(task, row, column);
    }

    static std::string Name(int row, int column) { return "т" + std::to_string(row) + "-" + std::to_string(column); }

    CTestProject m_Project;

    double AngleNoise() { return m_AngleNoise(m_Random) * kSecond; }
    double DistanceNoise() { return m_DistanceNoise(m_Random); }

private:
    void AddStation(CPlanTask& task, int row, int column) {
        std::vector<const char*> targets;
        std::vector<std::string> names;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int r = row + dr;
                const int c = column + dc;
                if ((dr == 0 && dc == 0) || r < 0 || c < 0 || r >= m_nSide || c >= m_nSide) continue;
                names.push_back(Name(r, c));
            }
        const std::string name = Name(row, column);
        auto created = std::make_unique<CStation>();
        created->m_strName = name;
        created->m_dDirectionError = 2.0;
        CStation& station = *task.m_Stations.Add(std::move(created));
        const double orientation = 0.3 * row + 0.1 * column;
        for (const std::string& target : names) {
            CObservation& observation = station.m_Observations.emplace_back();
            observation.m_strTarget = target;
            const double direction = Azimuth(m_Project.True(name), m_Project.True(target)) - orientation;
            observation.m_Direction.SetRadians(Wrap(direction + AngleNoise()));
            if (target > name) {
                observation.m_bHasDistance = true;
                const double length = Length(m_Project.True(name), m_Project.True(target)) + DistanceNoise();
                observation.m_Distance.m_dSlope = observation.m_Distance.m_dHorizontal = length;
                observation.m_Distance.m_dError = 0.005;
            }
        }
        if ((row * 7 + column) % 6 == 0) {
            CObservation& observation = station.m_Observations.front();
            observation.m_bHasAzimuth = true;
            observation.m_dAzimuthError = 5.0;
            observation.m_Azimuth.SetRadians(
                Wrap(Azimuth(m_Project.True(name), m_Project.True(observation.m_strTarget)) + AngleNoise()));
        }
    }

    int m_nSide;
    std::mt19937 m_Random{20261213u};
    std::normal_distribution<double> m_AngleNoise{0.0, 2.0};
    std::normal_distribution<double> m_DistanceNoise{0.0, 0.003};
};

void SetDistance(CDistanceMeasurement& distance, double length, double error) {
    distance.m_dSlope = distance.m_dHorizontal = length;
    distance.m_dError = error;
}

// Traverses over the grid: one run twice (its angles and legs merge into means), one run
// backwards (legs measured from the other end), direction angles on legs both ways; a later
// task measuring sides again; a station with three directions; a hanging point; a pair of
// points whose names differ only in letter case; a target missing from the catalogue; and
// measurements switched off before the search.
void AddHardRecords(CTrialNetwork& network) {
    CTestProject& project = network.m_Project;
    const auto name = CTrialNetwork::Name;
    CPlanTask& traverses = project.Task();
    const std::vector<std::string> run = {name(0, 0), name(1, 1), name(2, 1), name(2, 2), name(3, 3)};
    for (int copy = 0; copy < 3; ++copy) {
        CTraverse& traverse = *traverses.m_Traverses.Add(std::make_unique<CTraverse>());
        std::vector<std::string> points = run;
        if (copy == 2) points.assign(run.rbegin(), run.rend());
        for (size_t i = 0; i < points.size(); ++i) {
            CTraversePoint& point = traverse.m_Points.emplace_back();
            point.m_strName = points[i];
            point.m_dAngleError = 3.0;
            if (i > 0 && i + 1 < points.size()) {
                point.m_bHasAngle = true;
                point.m_Angle.SetRadians(Wrap(Azimuth(project.True(points[i]), project.True(points[i + 1])) -
                                              Azimuth(project.True(points[i]), project.True(points[i - 1])) +
                                              network.AngleNoise()));
            }
            if (i + 1 < points.size()) {
                point.m_bHasDistance = true;
                SetDistance(point.m_Distance,
                            Length(project.True(points[i]), project.True(points[i + 1])) + network.DistanceNoise(),
                            0.004);
                if (i % 2 == 0) {
                    point.m_bHasAzimuth = true;
                    point.m_dAzimuthError = 4.0;
                    point.m_Azimuth.SetRadians(Wrap(Azimuth(project.True(points[i]), project.True(points[i + 1])) +
                                                    network.AngleNoise()));
                }
            }
        }
    }
    // An angle near north: its repeated measurements lie on both sides of zero.
    traverses.m_Traverses[0].m_Points[2].m_Angle.SetRadians(0.2 * kSecond);

    CPlanTask& later = project.Task();
    CStation& again = project.Station(later, name(1, 2), 0.7, {name(1, 3).c_str(), name(2, 2).c_str(), name(0, 2).c_str()});
    again.m_dDirectionError = 1.5;
    for (CObservation& observation : again.m_Observations) {
        observation.m_Direction.SetRadians(observation.m_Direction.ToRadians() + network.AngleNoise());
        observation.m_bHasDistance = true;
        SetDistance(observation.m_Distance,
                    Length(project.True(name(1, 2)), project.True(observation.m_strTarget)) + network.DistanceNoise(),
                    0.006);
    }
    again.m_Observations[1].m_bHasAzimuth = true;
    again.m_Observations[1].m_dAzimuthError = 6.0;
    again.m_Observations[1].m_Azimuth.SetRadians(Azimuth(project.True(name(1, 2)), project.True(name(2, 2))));

    // A point fixed by one direction and one distance: leaving either out makes the network
    // singular, which only a network of its own shows.
    project.Unknown("висячий", {project.True(name(0, 0)).x - 250.0, project.True(name(0, 0)).y - 120.0},
                    {project.True(name(0, 0)).x - 250.03, project.True(name(0, 0)).y - 119.98});
    CStation& hanging = project.Station(later, name(0, 0), 0.0, {name(0, 1).c_str(), name(1, 0).c_str(), "висячий"});
    project.StationDistance(hanging, "висячий");
    hanging.m_Observations[2].m_Distance.m_dError = 0.005;

    // Distinct catalogue points named "Ъ" and "ъ": their distances share one merged group.
    const CXY corner = project.True(name(2, 2));
    project.Unknown("Ъ", {corner.x + 150.0, corner.y + 170.0}, {corner.x + 150.02, corner.y + 170.01});
    project.Unknown("ъ", {corner.x + 160.0, corner.y - 180.0}, {corner.x + 159.99, corner.y - 180.02});
    project.Missing("нет в каталоге", {corner.x - 200.0, corner.y + 90.0});
    CStation& cased = project.Station(later, name(2, 2), 0.2,
                                      {"Ъ", "ъ", name(2, 1).c_str(), name(1, 2).c_str(), "нет в каталоге"});
    (void)cased;
    for (const char* target : {"Ъ", "ъ"}) {
        CStation& back = project.Station(later, target, 1.1, {name(2, 2).c_str(), name(1, 1).c_str(), name(2, 1).c_str()});
        for (CObservation& observation : back.m_Observations) {
            observation.m_bHasDistance = true;
            SetDistance(observation.m_Distance,
                        Length(project.True(target), project.True(observation.m_strTarget)) + network.DistanceNoise(),
                        0.005);
        }
    }

    // Switched off before the search: they take no trial and stay off.
    CStation& first = project.m_Object.m_PlanTasks[0].m_Stations[0];
    first.m_Observations[1].m_nDirectionState |= state_flags::kSwitchedOff;
    traverses.m_Traverses[0].m_Points[1].m_nAngleState |= state_flags::kSwitchedOff;

    for (CPlanTask& task : project.m_Object.m_PlanTasks) task.m_nStatus = 1;
}

TEST(BlunderTrials, UpdatedTrialsMatchRebuiltOnes) {
    CTrialNetwork network(5);
    AddHardRecords(network);
    ExpectUpdatedMatchesRebuilt(network.m_Project.m_Object);
}

// A direction 40" off in a plain grid: the best trial names it, in both ways of computing.
TEST(BlunderTrials, UpdatedSearchFindsTheBlunder) {
    CTrialNetwork network(6);
    CStation& station = network.m_Project.m_Object.m_PlanTasks[0].m_Stations[14];
    CObservation& blundered = station.m_Observations[3];
    blundered.m_Direction.SetRadians(blundered.m_Direction.ToRadians() + 40.0 * kSecond);
    ExpectUpdatedMatchesRebuilt(network.m_Project.m_Object);

    const std::vector<std::string> lines = Search(network.m_Project.m_Object, EBlunderTrials::Updated);
    ASSERT_GE(lines.size(), 2u);
    const std::string best = lines[lines.size() - 2] + "\n" + lines.back();
    EXPECT_NE(best.find("Направление: Станция: " + station.m_strName), std::string::npos) << best;
    EXPECT_NE(best.find(blundered.m_strTarget + ", ^("), std::string::npos) << best;
}

// One station sighting many targets, each target also sighted from one of a few outer stations:
// the station's trials change a few of its many pairs, with the set weight kept, and the outer
// stations' lists are short enough (three or four directions) to lose or keep the set weight.
// With noise, a blunder, approximate coordinates a few centimetres off and directions switched
// off before the search, every updated trial matches a rebuilt one.
TEST(BlunderTrials, UpdatedTrialsMatchRebuiltOnesAtAStationOfManyDirections) {
    const struct {
        uint32_t m_nSeed;
        int m_nTargets;
        int m_nOuter;
    } cases[] = {{1, 40, 2}, {2, 9, 4}, {3, 25, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nSeed);
        CTestProject project;
        std::mt19937 random(c.m_nSeed);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::normal_distribution<double> noise(0.0, 2.0);
        auto offset = [&] { return 0.1 * (unit(random) - 0.5); };
        project.Initial("Ц", {5000.0, 5000.0});
        std::vector<std::string> outer;
        for (int k = 0; k < c.m_nOuter; ++k) {
            const double angle = kTwoPi * k / c.m_nOuter + unit(random);
            outer.push_back("О" + std::to_string(k + 1));
            project.Initial(outer.back(), {5000.0 + 2000.0 * std::cos(angle), 5000.0 + 2000.0 * std::sin(angle)});
        }
        std::vector<std::string> targets;
        for (int k = 0; k < c.m_nTargets; ++k) {
            const double radius = 200.0 + 1500.0 * unit(random);
            const double angle = kTwoPi * unit(random);
            const CXY truth{5000.0 + radius * std::cos(angle), 5000.0 + radius * std::sin(angle)};
            targets.push_back("т" + std::to_string(k + 1));
            project.Unknown(targets.back(), truth, {truth.x + offset(), truth.y + offset()});
        }
        CPlanTask& task = project.Task();
        auto sight = [&](const std::string& from, const std::vector<std::string>& to) {
            auto created = std::make_unique<CStation>();
            created->m_strName = from;
            created->m_dDirectionError = 2.0;
            CStation& station = *task.m_Stations.Add(std::move(created));
            const double orientation = 6.0 * unit(random);
            for (const std::string& target : to) {
                CObservation& observation = station.m_Observations.emplace_back();
                observation.m_strTarget = target;
                observation.m_Direction.SetRadians(Wrap(Azimuth(project.True(from), project.True(target)) -
                                                        orientation + noise(random) * kSecond));
                if (target == "Ц") continue;
                SetDistance(observation.m_Distance,
                            Length(project.True(from), project.True(target)) + 0.003 * noise(random) / 2.0, 0.005);
                observation.m_bHasDistance = true;
            }
            return &station;
        };
        CStation& centre = *sight("Ц", targets);
        for (int o = 0; o < c.m_nOuter; ++o) {
            std::vector<std::string> seen = {"Ц"};
            for (int k = o; k < c.m_nTargets; k += c.m_nOuter) seen.push_back(targets[k]);
            sight(outer[o], seen);
        }
        CObservation& blundered = centre.m_Observations[c.m_nTargets / 2];
        blundered.m_Direction.SetRadians(Wrap(blundered.m_Direction.ToRadians() + 30.0 * kSecond));
        centre.m_Observations[0].m_nDirectionState |= state_flags::kSwitchedOff;
        centre.m_Observations[c.m_nTargets - 3].m_nDirectionState |= state_flags::kSwitchedOff;
        task.m_nStatus = 1;
        // The centre's trials are all updates, none rebuilt.
        CTrialUpdater updater(project.m_Object, 0, kAllTasks);
        ASSERT_TRUE(updater.IsReady());
        for (uint32_t k = 0; k < centre.m_Observations.size(); ++k) {
            if (IsSwitchedOff(centre.m_Observations[k].m_nDirectionState)) continue;
            EXPECT_TRUE(updater.Evaluate({task.GetId(), CMeasureRecord::kStation, k, 0}).has_value()) << k;
        }
        ExpectUpdatedMatchesRebuilt(project.m_Object);
    }
}

// Every measurement of the tasks as the search takes it, switched-off ones included.
std::vector<CTrialMeasurement> EveryMeasurement(CSurveyObject& object) {
    std::vector<CTrialMeasurement> trials;
    for (CPlanTask& task : object.m_PlanTasks) {
        const CMeasureSet set = CMeasureSet::FromTask(task);
        for (uint32_t k = 0; k < set.m_Distances.size(); ++k)
            trials.push_back({task.GetId(), CMeasureRecord::kDistance, k, 0});
        for (uint32_t k = 0; k < set.m_Azimuths.size(); ++k)
            trials.push_back({task.GetId(), CMeasureRecord::kAzimuth, k, 0});
        for (uint32_t k = 0; k < set.m_Angles.size(); ++k)
            trials.push_back({task.GetId(), CMeasureRecord::kAngle, k, 0});
        for (uint32_t s = 0; s < task.m_Stations.GetCount(); ++s)
            for (uint32_t k = 0; k < task.m_Stations[s].m_Observations.size(); ++k)
                trials.push_back({task.GetId(), CMeasureRecord::kStation, k, s});
    }
    return trials;
}

// Networks too large to keep N^-1 whole solve for each station's directions: the same outcomes,
// and the same trials declined.
TEST(BlunderTrials, UpdatesWithoutTheWholeInverseAgree) {
    CTrialNetwork network(5);
    AddHardRecords(network);
    CSurveyObject& object = network.m_Project.m_Object;
    CTrialUpdater whole(object, 0, kAllTasks);
    CTrialUpdater solved(object, 0, kAllTasks, 0);
    ASSERT_TRUE(whole.IsReady());
    ASSERT_TRUE(solved.IsReady());
    size_t updated = 0;
    for (const CTrialMeasurement& trial : EveryMeasurement(object)) {
        const std::optional<CTrialOutcome> a = whole.Evaluate(trial);
        const std::optional<CTrialOutcome> b = solved.Evaluate(trial);
        ASSERT_EQ(a.has_value(), b.has_value()) << trial.m_nKind << " " << trial.m_nPosition;
        if (!a) continue;
        ++updated;
        EXPECT_EQ(a->m_bAdjusted, b->m_bAdjusted);
        EXPECT_NEAR(a->m_dMu, b->m_dMu, 1e-12 * a->m_dMu);
    }
    EXPECT_GT(updated, 100u);
}

// The project files of the examples and of the other tests.
TEST(BlunderTrials, UpdatedTrialsMatchRebuiltOnesInProjectFiles) {
    for (const std::string& path : {TestDataPath("io/rich.tvb"), TestDataPath("cli/small.tvb"),
                                   TestDataPath("../../examples/demo.tvb")}) {
        SCOPED_TRACE(path);
        CMemoryProfile profile;
        CProjectReadResult read = ReadProjectFile(path, profile);
        ASSERT_TRUE(read.m_pObject);
        ExpectUpdatedMatchesRebuilt(*read.m_pObject);
    }
}

}  // namespace
