// CStreamProgress: quiet while a computation is short, then the percentage on a terminal line
// rewritten in place or on a line at every tenth elsewhere; each computation starts afresh.

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "core/StreamProgress.h"

namespace {

// A report of done of total at a moment (seconds), or the end of a computation.
struct CStep {
    size_t m_nDone;
    size_t m_nTotal;
    double m_dAt;
    bool m_bFinish = false;
};

constexpr CStep Finish(double at) { return {0, 0, at, true}; }

std::string Written(bool terminal, const std::vector<CStep>& steps) {
    std::ostringstream out;
    double now = 0.0;
    CStreamProgress progress(out, "Поиск", terminal, 1.0, [&now] { return now; });
    for (const CStep& step : steps) {
        now = step.m_dAt;
        if (step.m_bFinish)
            progress.Finish();
        else
            EXPECT_TRUE(progress.Report(step.m_nDone, step.m_nTotal));
    }
    return out.str();
}

TEST(StreamProgress, ShowsTheShareDoneOnlyAfterTheQuietSecond) {
    const std::vector<CStep> shortRun = {{0, 5, 0.0}, {2, 5, 0.3}, {5, 5, 0.9}, Finish(0.9)};
    const std::vector<CStep> longRun = {{0, 200, 10.0}, {40, 200, 10.5},  {41, 200, 11.0}, {42, 200, 11.1},
                                        {43, 200, 11.2}, {43, 200, 11.3}, {71, 200, 12.0}, {200, 200, 13.0},
                                        Finish(13.0)};
    // Stuck at one share: it is shown once the second has passed, and not again.
    const std::vector<CStep> slowStart = {{0, 9, 0.0}, {0, 9, 0.5}, {0, 9, 1.5}, {0, 9, 2.5}, Finish(2.5)};
    const struct {
        const char* m_szWhat;
        bool m_bTerminal;
        std::vector<CStep> m_Steps;
        std::string m_strExpected;
    } cases[] = {
        {"short, terminal", true, shortRun, ""},
        {"short, file", false, shortRun, ""},
        {"long, terminal", true, longRun, "\rПоиск: 20%\rПоиск: 21%\rПоиск: 35%\rПоиск: 100%\n"},
        {"long, file", false, longRun, "Поиск: 20%\nПоиск: 35%\nПоиск: 100%\n"},
        {"slow start, terminal", true, slowStart, "\rПоиск: 0%\n"},
        {"slow start, file", false, slowStart, "Поиск: 0%\n"},
        {"nothing to do", true, {{0, 0, 0.0}, {0, 0, 5.0}, Finish(5.0)}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Written(c.m_bTerminal, c.m_Steps), c.m_strExpected) << c.m_szWhat;
}

// After Finish the next computation is quiet for its own first second and shows its shares
// from the start.
TEST(StreamProgress, EveryComputationStartsAfresh) {
    const std::vector<CStep> twoRuns = {{0, 4, 0.0},    {2, 4, 1.5}, {4, 4, 2.0}, Finish(2.0),
                                        {0, 4, 50.0},   {1, 4, 50.5}, {3, 4, 51.2}, Finish(51.2)};
    EXPECT_EQ(Written(true, twoRuns), "\rПоиск: 50%\rПоиск: 100%\n\rПоиск: 75%\n");
    EXPECT_EQ(Written(false, twoRuns), "Поиск: 50%\nПоиск: 100%\nПоиск: 75%\n");
}

}  // namespace
