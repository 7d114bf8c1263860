// "Поиск ошибок" over generated networks: a jittered grid 500 m apart, every point a station
// sighting each point within 750 m, a distance to each of those within 550 m (once per pair),
// 250 stations a task; 500 points give about 4,100 measurements, each of them one trial.
// Noise 2" and 3 mm; one direction carries a 40" blunder. Targets: without recompute, 500
// points under 10 s and about 20 full adjustments of the same network; with recompute, 200
// points under 30 s. Then one station seeing 250 to 3,000 targets (below): 1,000 under 2 s.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/Prompt.h"
#include "model/SurveyObject.h"
#include "planar/blunders/BlunderSearch.h"
#include "planar/PlanComputations.h"
#include "planar/network/PlanNetwork.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "report/ReportText.h"

namespace {

constexpr double kRho = 206264.80624709636;
constexpr double kTwoPi = 6.283185307179586;

double Wrap(double angle) {
    angle = std::fmod(angle, kTwoPi);
    return angle < 0 ? angle + kTwoPi : angle;
}

// Answers the recompute question, and goes on where approximate coordinates are missing.
class CFixedPrompt : public CPrompt {
public:
    explicit CFixedPrompt(bool recompute) : m_bRecompute(recompute) {}
    EPromptAnswer Ask(const std::string&, const std::string&, EPromptButtons, EPromptIcon) override {
        return m_bRecompute ? EPromptAnswer::Yes : EPromptAnswer::No;
    }
    bool m_bRecompute;
    void Inform(const std::string&, const std::string&, EPromptIcon) override {}
};

std::unique_ptr<CSurveyObject> MakeProject(int points, size_t& measurements) {
    auto object = std::make_unique<CSurveyObject>();
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(points))));
    std::mt19937 random(20261213u);
    std::uniform_real_distribution<double> jitter(-60.0, 60.0);
    std::normal_distribution<double> angleNoise(0.0, 2.0 / kRho);
    std::normal_distribution<double> distanceNoise(0.0, 0.003);
    std::vector<std::string> names;
    std::vector<std::pair<double, double>> at;
    for (int k = 0; k < points; ++k) {
        const int row = k / columns;
        const int column = k % columns;
        names.push_back("п" + std::to_string(k + 1));
        at.emplace_back(row * 500.0 + jitter(random), column * 500.0 + jitter(random));
        CControlPoint* point = object->m_Points.Lookup(names.back(), true);
        point->m_dX = at.back().first;
        point->m_dY = at.back().second;
        point->m_nFlags = (k % 50 == 0 || k == 1) ? 0x001 : 0x004;
    }
    measurements = 0;
    CPlanTask* task = nullptr;
    for (int k = 0; k < points; ++k) {
        // A task holds at most 255 stations.
        if (k % 250 == 0) {
            task = object->m_PlanTasks.Add(std::make_unique<CPlanTask>());
            task->m_nStatus = 1;
        }
        auto created = std::make_unique<CStation>();
        created->m_strName = names[k];
        created->m_dDirectionError = 2.0;
        CStation& station = *task->m_Stations.Add(std::move(created));
        for (int j = 0; j < points; ++j) {
            if (j == k) continue;
            const double dx = at[j].first - at[k].first;
            const double dy = at[j].second - at[k].second;
            const double length = std::hypot(dx, dy);
            if (length > 750.0) continue;
            CObservation& observation = station.m_Observations.emplace_back();
            observation.m_strTarget = names[j];
            double direction = Wrap(std::atan2(dy, dx) + angleNoise(random));
            if (k == points / 2 && station.m_Observations.size() == 2) direction += 40.0 / kRho;
            observation.m_Direction.SetRadians(direction);
            ++measurements;
            if (j > k && length <= 550.0) {
                observation.m_bHasDistance = true;
                observation.m_Distance.m_dSlope = observation.m_Distance.m_dHorizontal = length + distanceNoise(random);
                observation.m_Distance.m_dError = 0.005;
                ++measurements;
            }
        }
    }
    return object;
}

// One initial station seeing many targets: "Ц" at the centre sights every target on a spiral
// 300 to 1,500 m out, with a direction and a distance to each. Each target is also sighted,
// with a direction and a distance, from one of the initial points "О1", "О2", ... on a circle
// 2 km out, 50 targets to each (which sight the centre too), so that every target stays
// determined whichever single measurement a trial leaves out. Noise 2" and 3 mm; the centre's
// second direction carries a 40" blunder. Target: 1,000 targets under 2 s.
std::unique_ptr<CSurveyObject> MakeStarProject(int targets, size_t& measurements) {
    auto object = std::make_unique<CSurveyObject>();
    std::mt19937 random(20261214u);
    std::normal_distribution<double> angleNoise(0.0, 2.0 / kRho);
    std::normal_distribution<double> distanceNoise(0.0, 0.003);
    auto addPoint = [&](const std::string& name, double x, double y, uint32_t flags) {
        CControlPoint* point = object->m_Points.Lookup(name, true);
        point->m_dX = x;
        point->m_dY = y;
        point->m_nFlags = flags;
    };
    const int outer = (targets + 49) / 50;
    std::vector<std::pair<double, double>> at;
    addPoint("Ц", 0.0, 0.0, 0x001);
    at.emplace_back(0.0, 0.0);
    for (int k = 0; k < outer; ++k) {
        const double angle = kTwoPi * k / outer;
        addPoint("О" + std::to_string(k + 1), 2000.0 * std::cos(angle), 2000.0 * std::sin(angle), 0x001);
        at.emplace_back(2000.0 * std::cos(angle), 2000.0 * std::sin(angle));
    }
    for (int k = 0; k < targets; ++k) {
        const double radius = 300.0 + 1200.0 * (k + 0.5) / targets;
        const double angle = 2.399963229728653 * k;  // the golden angle: no two targets in line
        addPoint("т" + std::to_string(k + 1), radius * std::cos(angle), radius * std::sin(angle), 0x004);
        at.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    auto name = [&](size_t index) {
        if (index == 0) return std::string("Ц");
        if (index <= static_cast<size_t>(outer)) return "О" + std::to_string(index);
        return "т" + std::to_string(index - outer);
    };
    CPlanTask& task = *object->m_PlanTasks.Add(std::make_unique<CPlanTask>());
    task.m_nStatus = 1;
    measurements = 0;
    auto sight = [&](CStation& station, size_t from, size_t to, bool distance) {
        CObservation& observation = station.m_Observations.emplace_back();
        observation.m_strTarget = name(to);
        const double dx = at[to].first - at[from].first;
        const double dy = at[to].second - at[from].second;
        observation.m_Direction.SetRadians(Wrap(std::atan2(dy, dx) + angleNoise(random)));
        ++measurements;
        if (!distance) return;
        observation.m_bHasDistance = true;
        const double length = std::hypot(dx, dy) + distanceNoise(random);
        observation.m_Distance.m_dSlope = observation.m_Distance.m_dHorizontal = length;
        observation.m_Distance.m_dError = 0.005;
        ++measurements;
    };
    auto addStation = [&](size_t index) -> CStation& {
        auto created = std::make_unique<CStation>();
        created->m_strName = name(index);
        created->m_dDirectionError = 2.0;
        return *task.m_Stations.Add(std::move(created));
    };
    CStation& centre = addStation(0);
    for (int k = 0; k < targets; ++k) sight(centre, 0, static_cast<size_t>(outer + 1 + k), true);
    CAngleValue& blundered = centre.m_Observations[1].m_Direction;
    blundered.SetRadians(Wrap(blundered.ToRadians() + 40.0 / kRho));
    for (int o = 0; o < outer; ++o) {
        CStation& station = addStation(static_cast<size_t>(o + 1));
        sight(station, static_cast<size_t>(o + 1), 0, false);
        for (int k = o; k < targets; k += outer)
            sight(station, static_cast<size_t>(o + 1), static_cast<size_t>(outer + 1 + k), true);
    }
    return object;
}

constexpr int32_t kLastTask = 100;

using CMakeProject = std::unique_ptr<CSurveyObject> (*)(int, size_t&);

// One full adjustment of the same network (built from the project, formed, solved, mu): the
// yardstick for the cost of the whole search.
void Adjust(benchmark::State& state, CMakeProject make) {
    size_t measurements = 0;
    auto object = make(static_cast<int>(state.range(0)), measurements);
    for (auto _ : state) {
        std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(*object, 1, kLastTask, nullptr);
        double mu = 0.0;
        benchmark::DoNotOptimize(network->Adjust(mu));
    }
}

void BM_FullAdjustment(benchmark::State& state) { Adjust(state, MakeProject); }
BENCHMARK(BM_FullAdjustment)->Arg(50)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

void Search(benchmark::State& state, bool recompute, EBlunderTrials method, CMakeProject make = MakeProject) {
    size_t measurements = 0;
    auto object = make(static_cast<int>(state.range(0)), measurements);
    CFixedPrompt prompt(recompute);
    for (auto _ : state) {
        CReportText report;
        benchmark::DoNotOptimize(SearchPlanBlunders(*object, 1, kLastTask, prompt, report, nullptr, method));
    }
    state.counters["measurements"] = static_cast<double>(measurements);
}

void BM_BlunderSearch(benchmark::State& state) { Search(state, false, EBlunderTrials::Updated); }
BENCHMARK(BM_BlunderSearch)->Arg(50)->Arg(200)->Arg(500)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

// Every trial building and adjusting its own network: what the update saves.
void BM_BlunderSearchRebuilt(benchmark::State& state) { Search(state, false, EBlunderTrials::Rebuilt); }
BENCHMARK(BM_BlunderSearchRebuilt)->Arg(50)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

// Approximate coordinates computed again in every trial (the recompute answer).
void BM_BlunderSearchRecompute(benchmark::State& state) { Search(state, true, EBlunderTrials::Updated); }
BENCHMARK(BM_BlunderSearchRecompute)->Arg(50)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

// One station with as many directions as the argument (and as many distances): a trial there
// must not cost in proportion to the station's size.
void BM_BlunderSearchOneStation(benchmark::State& state) {
    Search(state, false, EBlunderTrials::Updated, MakeStarProject);
}
BENCHMARK(BM_BlunderSearchOneStation)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(3000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The full adjustment of that network, for scale.
void BM_FullAdjustmentOneStation(benchmark::State& state) { Adjust(state, MakeStarProject); }
BENCHMARK(BM_FullAdjustmentOneStation)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
