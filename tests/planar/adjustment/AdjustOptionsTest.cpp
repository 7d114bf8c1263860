// "Уравнивание" with the iterated adjustment chosen (by the settings store or by the caller),
// and the message that names points lacking approximate coordinates instead of calling them
// undetermined.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "model/settings/Profile.h"
#include "planar/ApproxTestGeometry.h"
#include "planar/PlanComputations.h"
#include "planar/PromptWithIcons.h"
#include "planar/adjustment/IteratedAdjustment.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/network/PlanNetwork.h"
#include "report/ReportText.h"

using namespace approx_test;

namespace {

// Three initial points and two points to determine by stations with directions and
// distances, the distances a little off; the catalogue holds the given approximations.
void BuildSurvey(CTestProject& project, CXY offsetP1, CXY offsetP2) {
    project.Initial("A", {5000, 5000});
    project.Initial("B", {5400, 5700});
    project.Initial("C", {4600, 6300});
    project.Unknown("P1", {5150, 5800}, {5150 + offsetP1.x, 5800 + offsetP1.y});
    project.Unknown("P2", {4800, 5600}, {4800 + offsetP2.x, 5600 + offsetP2.y});
    CPlanTask& task = project.Task();
    CStation& a = project.Station(task, "A", 0.4, {"B", "P1", "P2"});
    project.StationDistance(a, "P1", 1.00002);
    project.StationDistance(a, "P2");
    CStation& p1 = project.Station(task, "P1", 1.1, {"A", "B", "C", "P2"});
    project.StationDistance(p1, "C");
    CStation& p2 = project.Station(task, "P2", 2.0, {"A", "P1", "C"});
    project.StationDistance(p2, "C", 0.99998);
    task.m_nStatus = 1;
}

std::map<std::string, CXY> Catalogue(const CTestProject& project) {
    std::map<std::string, CXY> result;
    for (const CControlPoint* point : project.m_Object.m_Points.GetPoints())
        result[point->m_strName] = {point->m_dX, point->m_dY};
    return result;
}

// A refused adjustment leaves every catalogue point where it was and the task's status as it was.
void ExpectNothingWritten(const CTestProject& project, const std::map<std::string, CXY>& before) {
    const std::map<std::string, CXY> after = Catalogue(project);
    for (const auto& [name, at] : before) {
        EXPECT_EQ(after.at(name).x, at.x) << name;
        EXPECT_EQ(after.at(name).y, at.y) << name;
    }
    EXPECT_EQ(project.Status(1), 1u);
}

TEST(AdjustOptions, TheSettingIsOffUnlessTheStoreTurnsItOn) {
    CMemoryProfile profile;
    EXPECT_FALSE(AdjustOptionsFromProfile(profile).m_bIterate);
    profile.WriteInt(profile::kIterateAdjustment, 1);
    EXPECT_TRUE(AdjustOptionsFromProfile(profile).m_bIterate);
    profile.WriteInt(profile::kIterateAdjustment, 0);
    EXPECT_FALSE(AdjustOptionsFromProfile(profile).m_bIterate);
}

// Approximations metres off: the iterated command writes the converged coordinates, and the
// run head tells the steps; the single step writes its own, different coordinates and no
// such line.
TEST(AdjustOptions, IteratedAdjustmentWritesTheConvergedCoordinatesAndTellsTheSteps) {
    CTestProject project;
    BuildSurvey(project, {2.5, -1.5}, {-3.0, 2.0});
    project.m_Object.m_strName = "Сеть";
    std::unique_ptr<CPlanNetwork> expected = BuildPlanNetwork(project.m_Object, 1, 1, nullptr);
    double mu = 0.0;
    CIterationSummary summary;
    ASSERT_EQ(AdjustIterated(*expected, mu, summary), EAdjustResult::Done);
    ASSERT_GE(summary.m_nSteps, 2);

    CTestProject single;
    BuildSurvey(single, {2.5, -1.5}, {-3.0, 2.0});
    single.m_Object.m_strName = "Сеть";
    CIconRecordingPrompt singlePrompt;
    CReportText singleReport;
    ASSERT_EQ(AdjustPlanTasks(single.m_Object, 1, 1, singlePrompt, singleReport), 0);

    CIconRecordingPrompt prompt;
    CReportText report;
    CAdjustOptions options;
    options.m_bIterate = true;
    ASSERT_EQ(AdjustPlanTasks(project.m_Object, 1, 1, prompt, report, options), 0);
    ASSERT_EQ(prompt.m_Entries.size(), 1u);
    EXPECT_EQ(prompt.m_Entries[0].m_strText, Format("Ошибка единицы веса: %lf", mu));
    for (const char* name : {"P1", "P2"}) {
        const CNetPoint* adjusted = expected->FindPoint(name, false);
        EXPECT_EQ(project.Catalogued(name).m_dX, adjusted->m_dX) << name;
        EXPECT_EQ(project.Catalogued(name).m_dY, adjusted->m_dY) << name;
        const CXY once{single.Catalogued(name).m_dX, single.Catalogued(name).m_dY};
        EXPECT_GT(Length(once, {adjusted->m_dX, adjusted->m_dY}), 1e-4) << name << ": one step stops short";
    }
    EXPECT_EQ(project.Status(1), 2u);

    const std::vector<std::string> head(report.GetLines().begin(), report.GetLines().begin() + 5);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "Объект: Сеть", "", "Задача 1: ", "",
                        Format("Итерационное уравнивание: шагов %d, наибольшая поправка последнего шага %.3f мм",
                               summary.m_nSteps, summary.m_dLastCorrection * 1000.0)}));
    // Past the head, the statements are those of the network's coordinates: the single step's
    // report has the same lines without the note where its coordinates agree.
    EXPECT_EQ(report.GetLines().size(), singleReport.GetLines().size() + 2);
    for (const std::string& line : singleReport.GetLines())
        EXPECT_EQ(line.find("Итерационное"), std::string::npos) << line;
}

TEST(AdjustOptions, ANetworkThatDoesNotConvergeIsReportedAndNothingIsWritten) {
    CTestProject project;
    project.Initial("A", {0, 0});
    project.Initial("B", {0, 200});
    project.Unknown("P", {0, 100}, {30, 100});
    CPlanTask& task = project.Task();
    CStation& a = project.Station(task, "A", 0.0, {"P"});
    project.StationDistance(a, "P", 0.9);
    CStation& b = project.Station(task, "B", 0.0, {"P"});
    project.StationDistance(b, "P", 0.9);
    task.m_nStatus = 1;
    const std::map<std::string, CXY> before = Catalogue(project);

    CIconRecordingPrompt prompt;
    CReportText report;
    CAdjustOptions options;
    options.m_bIterate = true;
    EXPECT_EQ(AdjustPlanTasks(project.m_Object, 1, 1, prompt, report, options), -1);
    ASSERT_EQ(prompt.m_Entries.size(), 1u);
    const std::string prefix = "Сеть не может быть уравнена: уравнивание не сходится за 10 шагов";
    EXPECT_EQ(prompt.m_Entries[0].m_strText.substr(0, prefix.size()), prefix);
    EXPECT_EQ(prompt.m_Entries[0].m_strCaption, "Результат уравнивания");
    EXPECT_EQ(prompt.m_Icons[0], EPromptIcon::Warning);
    ExpectNothingWritten(project, before);
    EXPECT_TRUE(report.GetLines().empty());
}

// ---------------------------------------------------------------------------------------------
// Points without approximate coordinates

struct CMissingCase {
    const char* m_szLabel;
    void (*m_Build)(CTestProject&);
    std::string m_strMessage;
};

const CMissingCase kMissingCases[] = {
    {"never computed: both points still at the origin",
     [](CTestProject& p) { BuildSurvey(p, {-5150, -5800}, {-4800, -5600}); },
     "Сеть не может быть уравнена: нет приближенных координат пунктов: P1, P2. Выполните расчет "
     "приближенных координат."},
    // P2 is named too: the angle at A between P1 and P2 cannot be formed.
    {"a point on top of an initial point",
     [](CTestProject& p) { BuildSurvey(p, {-150, -800}, {0.01, 0.02}); },
     "Сеть не может быть уравнена: нет приближенных координат пунктов: P1, P2. Выполните расчет "
     "приближенных координат."},
    {"trilateration never computed",
     [](CTestProject& p) {
         p.Initial("A", {0, 0});
         p.Initial("B", {0, 600});
         p.Initial("C", {500, 900});
         p.Unknown("P", {400, 300});
         p.Unknown("Q", {-300, 200});
         CPlanTask& task = p.Task();
         for (const char* from : {"A", "B", "C"}) {
             CStation& s = p.Station(task, from, 0.0, {"P", "Q"});
             p.StationDistance(s, "P");
             p.StationDistance(s, "Q");
         }
         task.m_nStatus = 1;
     },
     "Сеть не может быть уравнена: нет приближенных координат пунктов: P, Q. Выполните расчет "
     "приближенных координат."},
    // Q has one distance only: no computation reaches it, the network really lacks a measurement.
    {"a point the measurements do not determine",
     [](CTestProject& p) {
         BuildSurvey(p, {0.01, 0.02}, {0.02, -0.01});
         p.Unknown("Q", {5600, 5000}, {5601, 5002});
         CStation& s = p.Station(*p.m_Object.m_PlanTasks.FindById(1), "Q", 0.0, {"A"});
         p.StationDistance(s, "A");
     },
     "Сеть не может быть уравнена: не определяются пункты: Q."},
};

TEST(AdjustMissingApproximations, NamesThePointsThatOnlyLackApproximations) {
    for (const CMissingCase& c : kMissingCases) {
        SCOPED_TRACE(c.m_szLabel);
        CTestProject project;
        c.m_Build(project);
        const std::map<std::string, CXY> before = Catalogue(project);
        CIconRecordingPrompt prompt;
        CReportText report;
        EXPECT_EQ(AdjustPlanTasks(project.m_Object, 1, 1, prompt, report), -1);
        ASSERT_EQ(prompt.m_Entries.size(), 1u);
        EXPECT_EQ(prompt.m_Entries[0].m_strText, c.m_strMessage);
        EXPECT_EQ(prompt.m_Icons[0], EPromptIcon::Warning);
        ExpectNothingWritten(project, before);

        // After "Расчет" the same network adjusts, unless it really lacks a measurement.
        CIconRecordingPrompt approxPrompt;
        ComputeApproximateCoordinates(project.m_Object, 1, 1, approxPrompt);
        CIconRecordingPrompt againPrompt;
        const bool determinable = c.m_strMessage.find("нет приближенных") != std::string::npos;
        EXPECT_EQ(AdjustPlanTasks(project.m_Object, 1, 1, againPrompt, report), determinable ? 0 : -1);
    }
}

}  // namespace
