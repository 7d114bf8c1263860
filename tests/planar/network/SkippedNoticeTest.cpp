// The planar commands tell what their network left out: "Расчет", "Расчет вставки" and
// "Уравнивание" at the end of their message, "Уравнивание" and "Поиск ошибок" also in the
// report after its head. Without anything left out they say what they always said.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "planar/ApproxTestGeometry.h"
#include "planar/blunders/BlunderSearch.h"
#include "planar/PlanComputations.h"
#include "planar/PromptWithIcons.h"
#include "report/ReportText.h"

using namespace approx_test;

namespace {

constexpr const char* kMissingZ = "Измерения на пункты, которых нет в каталоге, не учтены: Z (1)";
constexpr const char* kNegativeAP = "Отрицательные расстояния не учтены: станция A - P";

// P fixed from the initial points A and B by directions and distances; A also sights Z, which
// the catalogue lacks, and with a negative distance to P when asked.
class SkippedNotice : public ::testing::Test {
protected:
    void Build(bool missing, bool negative) {
        m_Project.Initial("A", {1000, 1000});
        m_Project.Initial("B", {1000, 1300});
        m_Project.Unknown("P", {1200, 1150}, {1200.02, 1149.98});
        m_Project.Missing("Z", {900, 1200});
        CPlanTask& task = m_Project.Task();
        CStation& a = missing ? m_Project.Station(task, "A", 0.3, {"B", "P", "Z"})
                              : m_Project.Station(task, "A", 0.3, {"B", "P"});
        m_Project.StationDistance(a, "P");
        CStation& b = m_Project.Station(task, "B", 1.2, {"A", "P"});
        m_Project.StationDistance(b, "P");
        if (negative) {
            CObservation extra = a.m_Observations[1];
            extra.m_Distance.m_dSlope = -extra.m_Distance.m_dSlope;
            a.m_Observations.push_back(extra);
        }
        task.m_nStatus = 1;
    }
    std::string LastMessage() const { return m_Prompt.m_Entries.empty() ? "" : m_Prompt.m_Entries.back().m_strText; }
    bool ReportHas(const std::string& line) const {
        const std::vector<std::string>& lines = m_Report.GetLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    CTestProject m_Project;
    CIconRecordingPrompt m_Prompt;
    CReportText m_Report;
};

TEST_F(SkippedNotice, ApproximateCoordinatesAndInsertionEndTheirMessageWithIt) {
    Build(true, true);
    EXPECT_EQ(ComputeApproximateCoordinates(m_Project.m_Object, 1, 1, m_Prompt), 0);
    EXPECT_EQ(LastMessage(), std::string(kAllComputed) + "\n" + kMissingZ + "\n" + kNegativeAP);
    ComputeInsertion(m_Project.m_Object, 1, 1, m_Prompt);
    EXPECT_NE(LastMessage().find(std::string("\n") + kMissingZ + "\n" + kNegativeAP), std::string::npos)
        << LastMessage();
}

TEST_F(SkippedNotice, AdjustmentTellsItInTheMessageAndAfterTheRunHead) {
    Build(true, false);
    ASSERT_EQ(AdjustPlanTasks(m_Project.m_Object, 1, 1, m_Prompt, m_Report), 0);
    const std::string message = LastMessage();
    EXPECT_EQ(message.substr(message.find('\n') + 1), kMissingZ);
    const std::vector<std::string>& lines = m_Report.GetLines();
    const auto at = std::find(lines.begin(), lines.end(), kMissingZ);
    ASSERT_NE(at, lines.end());
    ASSERT_GE(at - lines.begin(), 2);
    EXPECT_EQ(*(at - 1), "");
    EXPECT_EQ(at[-2].rfind("Задача 1", 0), 0u) << "right after the run head";
}

TEST_F(SkippedNotice, BlunderSearchTellsItAfterTheObjectLine) {
    Build(true, true);
    m_Prompt.m_eDefault = EPromptAnswer::No;  // no recomputation first
    ASSERT_EQ(SearchPlanBlunders(m_Project.m_Object, 1, 1, m_Prompt, m_Report), 0);
    const std::vector<std::string>& lines = m_Report.GetLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], kMissingZ);
    EXPECT_EQ(lines[3], kNegativeAP);
    // The negative distance gets no trial, like a switched-off one.
    for (const std::string& line : lines) EXPECT_EQ(line.find("|-"), std::string::npos) << line;
}

TEST_F(SkippedNotice, NothingLeftOutAddsNothing) {
    Build(false, false);
    EXPECT_EQ(ComputeApproximateCoordinates(m_Project.m_Object, 1, 1, m_Prompt), 0);
    EXPECT_EQ(LastMessage(), kAllComputed);
    ASSERT_EQ(AdjustPlanTasks(m_Project.m_Object, 1, 1, m_Prompt, m_Report), 0);
    EXPECT_EQ(LastMessage().find('\n'), std::string::npos);
    for (const std::string& line : m_Report.GetLines()) EXPECT_EQ(line.find("не учтены"), std::string::npos);
}

}  // namespace
