// "Уравнивание" on a project: the question about missing approximate coordinates, the network
// of the range adjusted, the catalogue and the task statuses written, the unit weight error
// told, and the statements chosen by the selection written into the report.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "planar/ApproxTestGeometry.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/diagnostics/NetworkDiagnostics.h"
#include "planar/PlanComputations.h"
#include "planar/network/PlanNetwork.h"
#include "planar/PromptWithIcons.h"
#include "support/AllocationLimit.h"
#include "report/ReportText.h"

using namespace approx_test;

namespace {

// The report text, also recording the order of the sink calls.
class CRecordingReport : public CReportText {
public:
    // Each override logs its name before any forwarding, so a test can check the order of sink
    // calls.
    void Clear() override {
        m_Calls.push_back("Clear");
        CReportText::Clear();
    }
    void AddText(const std::string& text) override {
        m_Calls.push_back("AddText");
        CReportText::AddText(text);
    }
    // Refresh is only logged and not passed on to CReportText; AddText and Show are passed on, so
    // GetLines and WasShown keep working.
    void Refresh() override { m_Calls.push_back("Refresh"); }
    void Show() override {
        m_Calls.push_back("Show");
        CReportText::Show();
    }

    // The sink calls in the order they came; an empty list means the command never touched the
    // report.
    std::vector<std::string> m_Calls;
};

// Three initial points, two points to determine whose catalogue coordinates are some
// centimetres off; two tasks of stations with directions and distances, a few distances a
// little too long or too short.
void BuildSurvey(CTestProject& project) {
    project.Initial("A", {5000, 5000});
    project.Initial("B", {5400, 5700});
    project.Initial("C", {4600, 6300});
    // P1 starts hypot(0.04, 0.03) = 0.05 m from its true place and P2 starts hypot(0.05, 0.06) ≈
    // 0.078 m away, so a correct adjustment moves both by more than the 0.03 m that the write test
    // demands.
    project.Unknown("P1", {5150, 5800}, {5150.04, 5799.97});
    project.Unknown("P2", {4800, 5600}, {4799.95, 5600.06});
    CPlanTask& first = project.Task();
    // The orientations are arbitrary. Each station's directions are true direction angles minus
    // its orientation, so the directions carry no absolute bearing.
    CStation& a = project.Station(first, "A", 0.4, {"B", "P1", "P2"});
    // A–P1 is hypot(150, 800) ≈ 813.9 m, so the factor 1.00002 makes it about 16 mm too long.
    // P2–C, hypot(200, 700) ≈ 728.0 m, comes out about 15 mm short with 0.99998. These are the
    // only inconsistent measurements.
    project.StationDistance(a, "P1", 1.00002);
    project.StationDistance(a, "P2");
    CStation& p1 = project.Station(first, "P1", 1.1, {"A", "B", "C", "P2"});
    project.StationDistance(p1, "C");
    CPlanTask& second = project.Task();
    CStation& p2 = project.Station(second, "P2", 2.0, {"A", "P1", "C"});
    project.StationDistance(p2, "C", 0.99998);
    project.Station(second, "C", 0.2, {"B", "P1", "P2"});
    // Status 1 sets bit 0. The first test shows that bit 0 is what spares a task the question
    // about approximate coordinates.
    for (CPlanTask& task : project.m_Object.m_PlanTasks) task.m_nStatus = 1;
}

class AdjustCommand : public ::testing::Test {
protected:
    void BuildProject() { BuildSurvey(m_Project); }

    // Adjusts the tasks whose ids run from first to last, using the fixture's prompt and report.
    // The tests expect 0 when results are written and -1 otherwise.
    int Run(int32_t first, int32_t last) {
        return AdjustPlanTasks(m_Project.m_Object, first, last, m_Prompt, m_Report);
    }

    std::map<std::string, CXY> Snapshot() const {
        std::map<std::string, CXY> snapshot;
        for (const CControlPoint* point : m_Project.m_Object.m_Points.GetPoints())
            snapshot[point->m_strName] = {point->m_dX, point->m_dY};
        return snapshot;
    }
    // Compares exactly, because a failed or cancelled run must not write back even a rounded
    // value. The size check catches points that were added or removed; the ASSERT returns only
    // from this helper.
    void ExpectUnchanged(const std::map<std::string, CXY>& before) const {
        const std::map<std::string, CXY> after = Snapshot();
        ASSERT_EQ(after.size(), before.size());
        for (const auto& [name, at] : before) {
            EXPECT_EQ(after.at(name).x, at.x) << name;
            EXPECT_EQ(after.at(name).y, at.y) << name;
        }
    }

    CTestProject m_Project;
    CIconRecordingPrompt m_Prompt;
    CRecordingReport m_Report;
};

// Task 1 keeps bit 0 set, while tasks 2 and 3 have it clear, so only tasks 2 and 3 can raise the
// question.
TEST_F(AdjustCommand, AsksForEachTaskWithoutApproximateCoordinatesAndNoCancels) {
    BuildProject();
    m_Project.Task();  // task 3, empty
    m_Project.m_Object.m_PlanTasks.FindById(1)->m_nStatus = 0x00070001u;
    m_Project.m_Object.m_PlanTasks.FindById(2)->m_nStatus = 0x00000000u;
    m_Project.m_Object.m_PlanTasks.FindById(3)->m_nStatus = 0x00000002u;  // adjusted: bit 0 clear
    const auto before = Snapshot();

    struct CCase {
        std::vector<EPromptAnswer> m_Answers;
        size_t m_nQuestions;
    } cases[] = {{{EPromptAnswer::No}, 1}, {{EPromptAnswer::Yes, EPromptAnswer::No}, 2}};
    for (const CCase& c : cases) {
        // Each case uses a fresh prompt and report, so question counts and call logs do not build
        // up across cases.
        CIconRecordingPrompt prompt;
        prompt.m_Answers.assign(c.m_Answers.begin(), c.m_Answers.end());
        CRecordingReport report;
        EXPECT_EQ(AdjustPlanTasks(m_Project.m_Object, 1, 3, prompt, report), -1);
        ASSERT_EQ(prompt.m_Entries.size(), c.m_nQuestions);
        for (size_t k = 0; k < c.m_nQuestions; ++k) {
            // For k = 0 the expected text names task 2, and for k = 1 it names task 3.
            EXPECT_EQ(prompt.m_Entries[k].m_strText,
                      "Приближенные координаты для задачи " + std::to_string(k + 2) + " не вычислены!\nПродолжить расчет?");
            EXPECT_EQ(prompt.m_Entries[k].m_strCaption, "Предупреждение");
            EXPECT_EQ(prompt.m_Entries[k].m_eButtons, EPromptButtons::YesNo);
            EXPECT_TRUE(prompt.m_Entries[k].m_bQuestion);
        }
        // However the answers go, the catalogue, the statuses and the report stay exactly as
        // before.
        ExpectUnchanged(before);
        EXPECT_EQ(m_Project.Status(1), 0x00070001u);
        EXPECT_EQ(m_Project.Status(2), 0x00000000u);
        EXPECT_EQ(m_Project.Status(3), 0x00000002u);
        EXPECT_TRUE(report.m_Calls.empty());
    }
}

TEST_F(AdjustCommand, WritesTheAdjustedCoordinatesStatusesAndUnitWeightError) {
    BuildProject();
    m_Project.m_Object.m_PlanTasks.FindById(1)->m_nStatus = 0x00070001u;
    m_Project.m_Object.m_PlanTasks.FindById(2)->m_nStatus = 0x00000001u;
    m_Project.m_Object.m_PlanTasks.m_nStatements = 0;
    const auto before = Snapshot();

    // The expected result: the same network adjusted on its own.
    std::unique_ptr<CPlanNetwork> expected = BuildPlanNetwork(m_Project.m_Object, 1, 2, nullptr);
    ASSERT_NE(expected, nullptr);
    double mu = 0.0;
    // Adjust fills mu, and the prompt must show this exact value as formatted by %lf.
    ASSERT_EQ(expected->Adjust(mu), EAdjustResult::Done);

    EXPECT_EQ(Run(1, 2), 0);
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u) << "no question: both tasks have approximate coordinates";
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, Format("Ошибка единицы веса: %lf", mu));
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strCaption, "Результат уравнивания");
    EXPECT_EQ(m_Prompt.m_Icons[0], EPromptIcon::Information);
    // mu is nonzero because of the deliberately wrong lengths in BuildSurvey.
    EXPECT_GT(mu, 0.1);

    // 0x00070001 becomes 0x00070002: the low part goes from 1 to 2 and the 0x0007 above it stays.
    EXPECT_EQ(m_Project.Status(1), 0x00070002u) << "the high bits are kept";
    EXPECT_EQ(m_Project.Status(2), 0x00000002u);
    for (const char* name : {"P1", "P2"}) {
        const CNetPoint* adjusted = expected->FindPoint(name, false);
        const CControlPoint& point = m_Project.Catalogued(name);
        // Exact equality with the separately adjusted network shows the command writes the
        // adjusted values unaltered.
        EXPECT_EQ(point.m_dX, adjusted->m_dX) << name;
        EXPECT_EQ(point.m_dY, adjusted->m_dY) << name;
        // Each point must end up within 2 cm of its true place, yet more than 3 cm from where it
        // started (5 cm and about 7.8 cm).
        EXPECT_LT(std::hypot(point.m_dX - m_Project.True(name).x, point.m_dY - m_Project.True(name).y), 0.02) << name;
        EXPECT_GT(std::hypot(point.m_dX - before.at(name).x, point.m_dY - before.at(name).y), 0.03) << name;
        EXPECT_EQ(point.m_nFlags, 0u) << "only X and Y are written";
    }
    // The initial points keep their catalogue coordinates bit for bit.
    for (const char* name : {"A", "B", "C"}) {
        EXPECT_EQ(m_Project.Catalogued(name).m_dX, before.at(name).x);
        EXPECT_EQ(m_Project.Catalogued(name).m_dY, before.at(name).y);
    }
    // m_nStatements is 0 here, so no statement is written.
    EXPECT_TRUE(m_Report.m_Calls.empty());
}

// The selection bits are 1 for precision, 2 for coordinates, 4 for measurements and 8 for
// diagnostics. The statements always print in the order coordinates, precision, measurements,
// diagnostics; for example, 3 gives coordinates and then precision.
TEST_F(AdjustCommand, StatementSelectionChoosesTheStatements) {
    const std::string coordinates = "Ведомость уравненных координат";
    const std::string precision = "Ведомость оценки точности";
    const std::string measurements = "Ведомость уравненных измерений";
    const std::string diagnostics = "Ведомость статистического анализа уравнивания";
    struct CCase {
        uint16_t m_nSelection;
        std::vector<std::string> m_Titles;
    } cases[] = {
        {0, {}},
        {1, {precision}},
        {2, {coordinates}},
        {3, {coordinates, precision}},
        {4, {measurements}},
        {7, {coordinates, precision, measurements}},
        {8, {diagnostics}},
        {15, {coordinates, precision, measurements, diagnostics}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE("selection " + std::to_string(c.m_nSelection));
        CTestProject project;
        BuildSurvey(project);
        project.m_Object.m_strName = "Съемка";
        project.m_Object.m_PlanTasks.m_nStatements = c.m_nSelection;
        CIconRecordingPrompt prompt;
        CRecordingReport report;
        // A stale line and a cleared call log: selection 0 must leave the old text in place, and
        // every other selection must clear it first.
        report.AddText("прежний отчет");
        report.m_Calls.clear();
        EXPECT_EQ(AdjustPlanTasks(project.m_Object, 1, 2, prompt, report), 0);
        if (c.m_nSelection == 0) {
            EXPECT_TRUE(report.m_Calls.empty());
            EXPECT_EQ(report.GetLines(), std::vector<std::string>{"прежний отчет"});
            EXPECT_FALSE(report.WasShown());
            continue;
        }
        // At least Clear, Refresh and Show must appear, with Refresh second to last and Show last.
        ASSERT_GE(report.m_Calls.size(), 3u);
        EXPECT_EQ(report.m_Calls.front(), "Clear");
        EXPECT_EQ(report.m_Calls[report.m_Calls.size() - 2], "Refresh");
        EXPECT_EQ(report.m_Calls.back(), "Show");
        ASSERT_FALSE(report.GetLines().empty());
        EXPECT_EQ(report.GetLines().front(), "Объект: Съемка");
        std::vector<std::string> titles;
        for (const std::string& line : report.GetLines())
            if (line.rfind("Ведомость", 0) == 0) titles.push_back(line);
        EXPECT_EQ(titles, c.m_Titles);
    }
}

// The fourth statement comes after the other three and leaves them exactly as they were.
TEST_F(AdjustCommand, TheDiagnosticStatementFollowsTheOtherThreeUnchanged) {
    // Builds a fresh project for each selection and writes into a plain CReportText, so the two
    // outputs can be compared line by line.
    auto report = [](uint16_t selection) {
        CTestProject project;
        BuildSurvey(project);
        project.m_Object.m_PlanTasks.m_nStatements = selection;
        CIconRecordingPrompt prompt;
        CReportText text;
        EXPECT_EQ(AdjustPlanTasks(project.m_Object, 1, 2, prompt, text), 0);
        return text.GetLines();
    };
    const std::vector<std::string> three = report(7);
    const std::vector<std::string> four = report(15);
    ASSERT_GT(four.size(), three.size());
    // The first three.size() lines of the four-statement output equal the whole three-statement
    // output.
    EXPECT_EQ(std::vector<std::string>(four.begin(), four.begin() + static_cast<std::ptrdiff_t>(three.size())), three);
    EXPECT_EQ(four[three.size()], "Ведомость статистического анализа уравнивания");
}

TEST_F(AdjustCommand, TheDiagnosticsAreHandedOverWhileTheNetworkLives) {
    BuildProject();
    m_Project.m_Object.m_PlanTasks.m_nStatements = 0;
    // The setting of 1.0 must arrive in the diagnostics as a significance of 0.01.
    m_Project.m_Object.m_Settings.m_dSignificance = 1.0;
    int calls = 0;
    std::vector<std::string> names;
    CAdjustOptions receive;
    receive.m_OnDiagnostics = [&](const CNetworkDiagnostics& diagnostics) {
        ++calls;
        EXPECT_DOUBLE_EQ(diagnostics.m_Levels.m_dSignificance, 0.01);
        // The callback counts its calls and collects the names of the ellipse points. Two names
        // are expected, one for each point to determine (P1 and P2).
        for (const CPointEllipse& ellipse : diagnostics.m_Ellipses) names.push_back(ellipse.m_pPoint->m_strName);
    };
    EXPECT_EQ(AdjustPlanTasks(m_Project.m_Object, 1, 2, m_Prompt, m_Report, receive), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(names.size(), 2u);
    EXPECT_TRUE(m_Report.m_Calls.empty()) << "selection 0 still leaves the report alone";

    // A network that cannot be adjusted hands nothing over.
    for (CControlPoint* point : m_Project.m_Object.m_Points.GetPoints()) point->m_nFlags = 0x004;
    // Flag 0x004 on every point leaves no initial point, so the adjustment fails with -1 and the
    // callback is not called again.
    EXPECT_EQ(AdjustPlanTasks(m_Project.m_Object, 1, 2, m_Prompt, m_Report, receive), -1);
    EXPECT_EQ(calls, 1);
}

TEST_F(AdjustCommand, NotDeterminableNetworkIsReportedAndNothingIsWritten) {
    // The same survey without any initial point.
    BuildProject();
    // 0x004 marks a point as computed, not initial, so the network has no initial point.
    for (CControlPoint* point : m_Project.m_Object.m_Points.GetPoints()) point->m_nFlags = 0x004;
    for (CPlanTask& task : m_Project.m_Object.m_PlanTasks) task.m_nStatus = 1;
    const auto before = Snapshot();
    EXPECT_EQ(Run(1, 2), -1);
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Сеть не может быть уравнена: в сети нет исходных пунктов.");
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strCaption, "Результат уравнивания");
    EXPECT_EQ(m_Prompt.m_Icons[0], EPromptIcon::Warning);
    // The warning is the only effect: the coordinates, the statuses and the report stay as they
    // were.
    ExpectUnchanged(before);
    EXPECT_EQ(m_Project.Status(1), 1u);
    EXPECT_EQ(m_Project.Status(2), 1u);
    EXPECT_TRUE(m_Report.m_Calls.empty());
}

TEST_F(AdjustCommand, NoNetworkNoMessage) {
    m_Project.Initial("A", {0, 0});
    m_Project.Task().m_nStatus = 1;  // no measurements
    // Task 1 has no measurements, so no network is built and no message is shown.
    EXPECT_EQ(Run(1, 1), -1);
    // Ids 4 to 9 match no task; this run also returns -1 and stays silent.
    EXPECT_EQ(Run(4, 9), -1);
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
    EXPECT_EQ(m_Project.Status(1), 1u);
    EXPECT_TRUE(m_Report.m_Calls.empty());
}

// A grid of 225 stations sighting every point within 1200 m: its normal equations do not fit
// under the allocation limit. The user is told; no status and no coordinate changes.
TEST_F(AdjustCommand, OutOfMemoryIsReportedAndNothingIsWritten) {
    CSurveyObject& object = m_Project.m_Object;
    // Names run row by row, from S0 to S224.
    auto name = [](int row, int column) { return "S" + std::to_string(row * 15 + column); };
    for (int row = 0; row < 15; ++row)
        for (int column = 0; column < 15; ++column) {
            CControlPoint* point = object.m_Points.Lookup(name(row, column), true);
            // A 500 m grid. The offsets (column % 3) * 7 ≤ 14 m and (row % 4) * 5 ≤ 15 m keep it
            // from being exactly regular.
            point->m_dX = 1000.0 + 500.0 * row + (column % 3) * 7.0;
            point->m_dY = 2000.0 + 500.0 * column + (row % 4) * 5.0;
            // Only the four corners (rows and columns 0 or 14) are initial. Every other point is
            // marked computed, at its catalogue place.
            point->m_nFlags = (row % 14 == 0 && column % 14 == 0) ? 0x001 : 0x004;
        }
    CPlanTask& task = m_Project.Task();
    task.m_nStatus = 1;
    for (int row = 0; row < 15; ++row)
        for (int column = 0; column < 15; ++column) {
            auto station = std::make_unique<CStation>();
            station->m_strName = name(row, column);
            const CControlPoint* at = object.m_Points.Find(station->m_strName);
            for (int r = 0; r < 15; ++r)
                for (int c = 0; c < 15; ++c) {
                    const CControlPoint* target = object.m_Points.Find(name(r, c));
                    const double d = std::hypot(target->m_dX - at->m_dX, target->m_dY - at->m_dY);
                    // Within 1200 m lie grid steps of 500, about 707, 1000 and about 1118 m (one
                    // step by two, at most hypot(514, 1015) ≈ 1138 m with offsets). Two-by-two
                    // diagonals, at least about 1393 m, are left out.
                    if (target == at || d > 1200.0) continue;
                    CObservation& observation = station->m_Observations.emplace_back();
                    observation.m_strTarget = target->m_strName;
                    // The direction is the raw atan2 of the catalogue coordinates, so every
                    // station has orientation zero.
                    observation.m_Direction.SetRadians(std::atan2(target->m_dY - at->m_dY, target->m_dX - at->m_dX));
                    observation.m_bHasDistance = true;
                    // Every distance is 3 mm longer than the catalogue coordinates give.
                    observation.m_Distance.m_dSlope = observation.m_Distance.m_dHorizontal = d + 0.003;
                }
            ASSERT_NE(task.m_Stations.Add(std::move(station)), nullptr);
        }
    const auto before = Snapshot();
    int result = 0;
    {
        // A 100 KiB limit inside its own block. It ends before the second Run, which then runs
        // without the limit.
        CAllocationLimit limit(100 * 1024);
        result = Run(1, 1);
    }
    EXPECT_EQ(result, -1);
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, kAdjustOutOfMemory);
    EXPECT_EQ(m_Prompt.m_Icons[0], EPromptIcon::Warning);
    EXPECT_EQ(m_Project.Status(1), 1u);
    ExpectUnchanged(before);
    EXPECT_TRUE(m_Report.m_Calls.empty());

    // With memory enough the same project adjusts.
    object.m_PlanTasks.m_nStatements = 0;
    EXPECT_EQ(Run(1, 1), 0);
    EXPECT_EQ(m_Project.Status(1), 2u);
}

}  // namespace
