// The messages of the statements, the texts they hand to the sink (before the window's line
// rules), and the order of the report commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/settings/ObjectSettings.h"
#include "model/SurveyObject.h"
#include "project/ProjectStatements.h"
#include "project/ProjectTestSupport.h"
#include "support/RecordingPrompt.h"

using namespace project_test;

namespace {

// S and E lie 100 apart along X, which gives a base direction of 0°. P at (10,5) is the single
// point that MakeTask puts in every task.
class StatementMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddPoint(m_Object.m_Points, "S", 0, 0);
        AddPoint(m_Object.m_Points, "E", 100, 0);
        AddPoint(m_Object.m_DesignPoints, "P", 10, 5);
    }
    template <class Task>
    Task MakeTask(const std::string& first, const std::string& second) {
        Task task;
        task.m_strName = first;
        task.m_strSecond = second;
        task.m_Points.resize(1);
        task.m_Points[0].m_strName = "P";
        return task;
    }
    CSurveyObject m_Object;
    CRecordingSink m_Sink;
    CRecordingPrompt m_Prompt;
};

TEST_F(StatementMessagesTest, MissingBasePointsStopTheStatement) {
    struct CCase {
        const char* m_szStart;
        const char* m_szEnd;
        const char* m_szMessage;
    };
    // With both names empty, the start message appears, and its empty name leaves two blanks in
    // the text. Every case yields exactly one message.
    const CCase cases[] = {
        {"Рп 99", "E", "Начальный пункт Рп 99 не найден!"},
        {"S", "Т7", "Конечный пункт Т7 не найден!"},
        {"", "", "Начальный пункт  не найден!"},
    };
    for (const CCase& c : cases) {
        // A fresh prompt and sink are made for each case, so the counts concern that call alone.
        CRecordingPrompt prompt;
        CRecordingSink sink;
        auto task = MakeTask<CPerpStakeOutTask>(c.m_szStart, c.m_szEnd);
        WriteStatement(task, m_Object.m_Points, m_Object.m_DesignPoints, sink, prompt);
        ASSERT_EQ(prompt.m_Entries.size(), 1u) << c.m_szMessage;
        EXPECT_EQ(prompt.m_Entries[0].m_strText, c.m_szMessage);
        EXPECT_EQ(prompt.m_Entries[0].m_strCaption, "Ошибка");
        EXPECT_FALSE(prompt.m_Entries[0].m_bQuestion);
        EXPECT_TRUE(sink.m_Items.empty());
        // The refused statement computes nothing, so m_dSb stays at its default 0.
        EXPECT_DOUBLE_EQ(task.m_Points[0].m_dSb, 0);
    }
}

TEST_F(StatementMessagesTest, MissingStationStopsTheStakeOutStatement) {
    auto task = MakeTask<CStakeOutTask>("Станция", "E");
    WriteStatement(task, m_Object.m_Points, m_Object.m_DesignPoints, m_Sink, m_Prompt);
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Пункт стояния Станция не найден!");
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strCaption, "Ошибка");
    EXPECT_TRUE(m_Sink.m_Items.empty());
}

TEST_F(StatementMessagesTest, StakeOutItemsAsHandedToTheSink) {
    auto task = MakeTask<CStakeOutTask>("S", "E");
    WriteStatement(task, m_Object.m_Points, m_Object.m_DesignPoints, m_Sink, m_Prompt);
    // These are the texts before the window's line rules. The first is empty, the station and
    // orientation lines keep their tabs, and the last is the 83-character closing rule.
    ASSERT_GE(m_Sink.m_Items.size(), 4u);
    EXPECT_EQ(m_Sink.m_Items[0], "");
    EXPECT_EQ(m_Sink.m_Items[1], " Ведомость выносных элементов точек проекта с пунктов геодезической сети.");
    EXPECT_EQ(m_Sink.m_Items[2], " Пункт стояния - S. \tXст=0.000\tYст=0.000");
    EXPECT_EQ(m_Sink.m_Items[3], " Пункт ориентирования - E. \tXо=100.000\tYо=0.000");
    EXPECT_EQ(m_Sink.m_Items.back(),
              "+---------------------------------------------------------------------------------+");
    // The statement recomputes the elements it prints.
    EXPECT_NEAR(task.m_Points[0].m_dDist, 11.180339887, 1e-8);
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
}

TEST_F(StatementMessagesTest, PerpStakeOutItemsKeepTheEmptyTextsAndTheAngleText) {
    auto task = MakeTask<CPerpStakeOutTask>("S", "E");
    WriteStatement(task, m_Object.m_Points, m_Object.m_DesignPoints, m_Sink, m_Prompt);
    // The first eight items are the head, with its empty texts kept and the angle in its full
    // degree form, closing quote included.
    const std::vector<std::string> head(m_Sink.m_Items.begin(), m_Sink.m_Items.begin() + 8);
    const std::vector<std::string> expected = {
        "",
        " Ведомость выносных элементов точек проекта методом перпендикуляров",
        "",
        " Начальная точка базиса: S \tX=0.000 м.\tY=0.000 м.",
        " Конечная  точка базиса: E \tX=100.000 м.\tY=0.000 м.",
        " Дирекционный угол от начальной точки на конечную точку базисной линии - 0°00'00.00\"",
        " Расстояние от начальной точки до конечной точки базисной линии - 100.000",
        "",
    };
    EXPECT_EQ(head, expected);
    // Index 8 + 11 skips the head and then the table's rule, nine head lines and rule. P lies at
    // 26°33'54" and 11.180 from S. Because the base runs along +X, its values along and across the
    // base are P's X (10) and Y (5).
    EXPECT_EQ(m_Sink.m_Items[8 + 11], "| P         |     10.000 |      5.000 |  26 | 33 | 54 |     11.180 |    10.000 |     5.000 |");
}

TEST_F(StatementMessagesTest, ParcelWithoutCornersPrintsHeadAndTotalsOnly) {
    CParcel parcel;
    parcel.m_strName = "Пустой";
    parcel.m_dStart = 12340;
    CObjectSettings settings;
    settings.m_nAreaUnits = 1;
    WriteStatement(parcel, m_Sink, m_Object.m_DesignPoints, settings);
    // The items are three title texts, seven head texts ending with the rule at index 9, and one
    // totals line. With no corners, no rows or closing rule follow, and the 12340 given in
    // m_dStart prints as 1.234 ha.
    ASSERT_EQ(m_Sink.m_Items.size(), 3u + 7u + 1u);
    EXPECT_EQ(m_Sink.m_Items[1], " Ведомость вычисления площади участка - Пустой.");
    EXPECT_EQ(m_Sink.m_Items[9], "+------------------------------------------------------------------+");
    EXPECT_EQ(m_Sink.m_Items.back(), " Площадь участка (га) - 1.234 \tПериметр участка (м) - 0.000");
}

TEST_F(StatementMessagesTest, RouteWithoutPointsHasNoClosingRule) {
    CRoute route;
    route.m_strName = "Трасса 3";
    WriteStatement(route, m_Sink, m_Object.m_DesignPoints);
    // The title and head counts match the parcel case, and nothing follows the head.
    ASSERT_EQ(m_Sink.m_Items.size(), 3u + 7u);
    EXPECT_EQ(m_Sink.m_Items[1], " Ведомость координат, дирекционных углов и расстояний по трассе - Трасса 3.");
}

TEST_F(StatementMessagesTest, ReportCommandsClearWriteRefreshShow) {
    auto first = MakeTask<CStakeOutTask>("S", "");
    auto missing = MakeTask<CStakeOutTask>("нет", "");
    auto second = MakeTask<CStakeOutTask>("E", "");
    // The middle task's station is missing. It gives one error message, the other two statements
    // are still written, and Clear, Refresh and Show run once for the whole report.
    ReportStakeOut({&first, &missing, &second}, m_Object.m_Points, m_Object.m_DesignPoints, m_Sink, m_Prompt);
    EXPECT_EQ(m_Sink.m_Calls, (std::vector<std::string>{"Clear", "Refresh", "Show"}));
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Пункт стояния нет не найден!");
    std::vector<std::string> stations;
    for (const std::string& item : m_Sink.m_Items)
        if (item.rfind(" Пункт стояния", 0) == 0) stations.push_back(item.substr(0, item.find('\t')));
    EXPECT_EQ(stations, (std::vector<std::string>{" Пункт стояния - S. ", " Пункт стояния - E. "}));

    CRecordingSink perpSink;
    auto perp = MakeTask<CPerpStakeOutTask>("S", "E");
    ReportPerpStakeOut({&perp}, m_Object.m_Points, m_Object.m_DesignPoints, perpSink, m_Prompt);
    EXPECT_EQ(perpSink.m_Calls, (std::vector<std::string>{"Clear", "Refresh", "Show"}));
    EXPECT_FALSE(perpSink.m_Items.empty());
}

TEST_F(StatementMessagesTest, ParcelReportRecomputesFirst) {
    AddPoint(m_Object.m_DesignPoints, "A", 0, 0);
    AddPoint(m_Object.m_DesignPoints, "B", 0, 10);
    AddPoint(m_Object.m_DesignPoints, "C", 10, 10);
    CParcel parcel;
    parcel.m_strName = "Треугольник";
    // The points carry zero values, so the printed totals show the report recomputed them: the
    // right triangle with legs of 10 has area 50 and perimeter 10+10+10√2 = 34.142.
    for (const char* name : {"A", "B", "C"}) parcel.m_Points.push_back(CRoutePoint{name, 1, 1, {}, 0.0, 0.0});
    ReportParcels({&parcel}, m_Object.m_DesignPoints, CObjectSettings(), m_Sink);
    EXPECT_EQ(m_Sink.m_Calls, (std::vector<std::string>{"Clear", "Refresh", "Show"}));
    EXPECT_EQ(m_Sink.m_Items.back(), " Площадь участка (м2) - 50.000 \tПериметр участка (м) - 34.142");

    CRoute route;
    route.m_strName = "Р";
    CRecordingSink routeSink;
    // A route with no points still gets the three report commands.
    ReportRoutes({&route}, m_Object.m_DesignPoints, routeSink);
    EXPECT_EQ(routeSink.m_Calls, (std::vector<std::string>{"Clear", "Refresh", "Show"}));
}

}  // namespace
