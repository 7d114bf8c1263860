// The AddText items of the statements: which texts go out as one item, and the decimals and
// modes each format takes from the settings.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/settings/ObjectSettings.h"
#include "model/SurveyObject.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/statements/PlanStatements.h"
#include "planar/StatementTestSupport.h"

using namespace statement_test;

namespace {

// Rules of the four box widths the statements draw; each name is the total character count, for
// example kR82 is 1 + 80 + 1 = 82 characters.
const std::string kR82 = "+" + std::string(80, '-') + "+";
const std::string kR83 = "+" + std::string(81, '-') + "+";
const std::string kR70 = "+" + std::string(68, '-') + "+";
const std::string kR107 = "+" + std::string(105, '-') + "+";
// The line that closes each point of the coordinate statement. It is "|" and 38 blanks, narrower
// than the 82-character box it sits in.
const std::string kSpacer = "|" + std::string(38, ' ');
// The column header of both coordinate boxes; it arrives as an item of its own, not joined to the
// rules around it.
const std::string kCoordinateHeader =
    "|   Пункт      |     X     |     Y     |   На пункт   | Дирекц.угол   |Расстояние|";

// Sets only the four fields the statements read. The defaults 1, 3, 3 give the lines of the "dms
// defaults" and "dm defaults" cases below. Format 0 prints degrees and minutes; format 1 adds
// seconds.
CObjectSettings Settings(uint16_t angleFormat, uint16_t angleDecimals = 1, uint16_t linearDecimals = 3,
                         uint16_t coordDecimals = 3) {
    CObjectSettings settings;
    settings.m_nAngleFormat = angleFormat;
    settings.m_nAngleDecimals = angleDecimals;
    settings.m_nLinearDecimals = linearDecimals;
    settings.m_nCoordDecimals = coordDecimals;
    return settings;
}

// Initial "A" (2000, 1000); "B" (2100, 1100), 45° and 141.421 m from "A"; a distance A-B.
std::unique_ptr<CTestNetwork> PairNetwork() {
    // B lies 100 m north and 100 m east of A, so the side is sqrt(100² + 100²) = 141.421 m. The
    // measured 141.4 differs, which shows which of the two values a statement prints.
    auto net = std::make_unique<CTestNetwork>();
    net->AddCatalogPoint("A", 2000.0, 1000.0, point_flags::kInitial);
    net->AddCatalogPoint("B", 2100.0, 1100.0, 0);
    // The distance is the only link between the points, so each point's row names the other under
    // "На пункт".
    net->Net().AddDistance(net->P("A"), net->P("B"), 141.4, 0.01);
    return net;
}

// Each group gets a title, then a rule, header and rule as separate items. Each point is one item
// that joins the rule above it, its row and the spacer with "\n". Zero clears means the writer
// never empties the sink.
TEST(StatementItems, CoordinateStatementWritesOneItemPerLineAndOneBlockPerGroup) {
    auto net = PairNetwork();
    CRecordingSink sink;
    // Format 0 prints 45°00'00" as "45   0.0". The back direction B to A is 45 + 180 = 225°.
    WriteCoordinateStatement(net->Net(), sink, Settings(0));
    const std::vector<std::string> expected = {
        "Ведомость уравненных координат",
        "",
        "Исходные пункты:",
        kR82,
        kCoordinateHeader,
        kR82 + "\n|            A |  2000.000 |  1000.000 |            B |  45   0.0    |   141.421 |\n" + kSpacer,
        kR82,
        "\nОпределяемые пункты:\n",
        kR82,
        kCoordinateHeader,
        kR82 + "\n|            B |  2100.000 |  1100.000 |            A | 225   0.0    |   141.421 |\n" + kSpacer,
        kR82,
    };
    EXPECT_EQ(sink.m_Items, expected);
    EXPECT_EQ(sink.m_nClears, 0);
}

// B's X is changed after the catalogue point was added. The printed row and side length can only
// follow that change if the statement reads the network point.
TEST(StatementItems, CoordinateStatementPrintsTheNetworkCoordinatesNotTheCatalogue) {
    auto net = PairNetwork();
    CNetPoint* b = net->P("B");
    b->m_dX = 2100.5;  // as the adjustment leaves it
    CRecordingSink sink;
    WriteCoordinateStatement(net->Net(), sink, Settings(0));
    // Same 12 items as the previous test: item 10 is B's point item and item 5 is A's. A's
    // distance to B is now sqrt(100.5² + 100²) = 141.775.
    ASSERT_EQ(sink.m_Items.size(), 12u);
    EXPECT_NE(sink.m_Items[10].find("|            B |  2100.500 |  1100.000 |            A |"), std::string::npos)
        << sink.m_Items[10];
    EXPECT_NE(sink.m_Items[5].find("|   141.775 |"), std::string::npos) << sink.m_Items[5];
}

// The direction angle is measured as 45°00'10" while the coordinates give 45°00'00", so the
// correction is adjusted minus measured, -10.0". The distance correction is 141.421 - 141.4 =
// 0.021. With no angles in the network, the angles section still prints its frame: header and two
// rules, no rows.
TEST(StatementItems, MeasurementStatementItems) {
    auto net = std::make_unique<CTestNetwork>();
    net->AddCatalogPoint("A", 2000.0, 1000.0, point_flags::kInitial);
    net->AddCatalogPoint("B", 2100.0, 1100.0, 0);
    net->Net().AddDirectionAngle(net->P("A"), net->P("B"), Radians(45, 0, 10), 10.0);
    net->Net().AddDistance(net->P("A"), net->P("B"), 141.4, 0.01);
    CRecordingSink sink;
    // Format 1 makes the correction headers read "в сек.", and all measurement items end in "\n",
    // unlike the coordinate statement's.
    WriteMeasurementStatement(net->Net(), sink, Settings(1));
    const std::vector<std::string> expected = {
        "Ведомость уравненных измерений\n\n",
        "Горизонтальные Углы:\n",
        kR83 + "\n",
        "|   Пункт    |    Пункт   |   Пункт    |  Измеренный  |  Поправка  |  Уравненный  |\n",
        "|   Назад    |   Стояния  |   Вперед   |     угол     |   в сек.   |     угол     |\n",
        kR83 + "\n",
        kR83 + "\n\n",
        "Дирекционные углы:\n",
        kR70 + "\n",
        "|     От     |     До     |  Измеренный  |  Поправка  |  Уравненный  |\n",
        "|   пункта   |   пункта   |     угол     |    в сек.  |     угол     |\n",
        kR70 + "\n",
        "|          A |          B |  45  0  10.0 |      -10.0 |  45  0   0.0 |\n",
        kR70 + "\n\n",
        "Расстояния:\n",
        kR70 + "\n",
        "|     От     |      До    |  Измеренное  |  Поправка  |  Уравненное  |\n",
        "|   пункта   |   пункта   |  расстояние  |    в м.    |  расстояние  |\n",
        kR70 + "\n",
        "|          A |          B |      141.400 |      0.021 |      141.421 |\n",
        kR70 + "\n",
    };
    EXPECT_EQ(sink.m_Items, expected);
}

// Items 4 and 10 are the second header lines of the angle and direction-angle boxes. Format 0
// switches both to minutes.
TEST(StatementItems, MeasurementHeadersNameTheCorrectionUnitOfTheMode) {
    auto net = PairNetwork();
    CRecordingSink sink;
    WriteMeasurementStatement(net->Net(), sink, Settings(0));
    ASSERT_GE(sink.m_Items.size(), 11u);
    EXPECT_EQ(sink.m_Items[4], "|   Назад    |   Стояния  |   Вперед   |     угол     |   в мин.   |     угол     |\n");
    EXPECT_EQ(sink.m_Items[10], "|   пункта   |   пункта   |     угол     |    в мин.  |     угол     |\n");
}

// Only the name is set, which is all the precision rows print of a point.
CNetPoint NamedPoint(const std::string& name) {
    CNetPoint point;
    point.m_strName = name;
    return point;
}

// Rows point at the local points, so these must outlive the write. A row whose flag is false
// leaves the point columns blank. Only Ms, Ms/S, Ma and the target are printed for it, as the
// second expected line shows.
TEST(StatementItems, PrecisionStatementItems) {
    const CNetPoint p = NamedPoint("Т5");
    const CNetPoint a = NamedPoint("A");
    const CNetPoint b = NamedPoint("Б");
    CPrecisionEstimate estimate;
    estimate.m_dMu = 0.5;
    estimate.m_Rows = {{&p, &a, true, 0.005, 0.003, 0.004, 0.002, 100000.0, 1.5},
                       {&p, &b, false, 0.0, 0.0, 0.0, 0.004, 50000.0, 2.25}};
    CRecordingSink sink;
    WritePrecisionStatement(estimate, sink);
    const std::vector<std::string> expected = {
        "Ведомость оценки точности\n\n",
        "Ошибка единицы веса = 0.500000\n",
        kR107,
        "|   Название   |   Средние квадратические ошибки                                           |              |\n",
        "|    пункта    |---------------------------------------------------------------------------|   На пункт   |\n",
        "|              |     M      |    Mx     |    My     |    Ms     |    Ms/S   |      Ma      |              |\n",
        kR107,
        // Ms/S of 100000 and more keeps the box: fewer decimals, never a wider field.
        "|           Т5 |      0.005 |     0.003 |     0.004 |     0.002 | 100000.00 |        1.500 |            A |\n",
        "|                                                   |     0.004 | 50000.000 |        2.250 |            Б |\n",
        kR107,
    };
    EXPECT_EQ(sink.m_Items, expected);
}

// Eight items: title, unit-weight error, rule, three header lines, rule and the closing rule. With
// no rows the last two rules follow each other. The unit-weight error prints with six decimals
// even when zero.
TEST(StatementItems, PrecisionStatementWithoutRowsKeepsItsFrame) {
    CRecordingSink sink;
    WritePrecisionStatement(CPrecisionEstimate{}, sink);
    ASSERT_EQ(sink.m_Items.size(), 8u);
    EXPECT_EQ(sink.m_Items[1], "Ошибка единицы веса = 0.000000\n");
    EXPECT_EQ(sink.m_Items[7], kR107);
}

// ---------------------------------------------------------------------------------------------
// Decimals and modes: the first line of the initial points of a pair A -> B at 45°30'36",
// 250 m, under every role of the settings.

struct CDecimalsCase {
    const char* m_pszWhat;
    CObjectSettings m_Settings;
    const char* m_pszLine;
};

// gtest prints a parameter through this overload, so failures show the case name instead of raw
// bytes.
void PrintTo(const CDecimalsCase& c, std::ostream* os) { *os << c.m_pszWhat; }

class StatementCoordinateDecimals : public ::testing::TestWithParam<CDecimalsCase> {};

// B is placed by polar coordinates at 45°30'36" and 250 m from A. The sixth report line is A's row
// in the initial-points box, and each case checks how one setting shapes it.
TEST_P(StatementCoordinateDecimals, EachFormatTakesItsSetting) {
    auto net = std::make_unique<CTestNetwork>();
    net->AddCatalogPoint("A", 2000.0, 1000.0, point_flags::kInitial);
    const CPlanePoint b = PolarPoint(2000.0, 1000.0, Radians(45, 30, 36), 250.0);
    net->AddCatalogPoint("B", b.m_dX, b.m_dY, 0);
    net->Net().AddDistance(net->P("A"), net->P("B"), 250.0, 0.01);
    CReportText report;
    WriteCoordinateStatement(net->Net(), report, GetParam().m_Settings);
    ASSERT_GE(report.GetLines().size(), 6u);
    EXPECT_EQ(report.GetLines()[5], GetParam().m_pszLine);
}

// Worked values: 30'36" is 30.6' in minute mode. With no angle decimals, 30.6' rounds to 31.
// Coordinate decimals 0 print 2000 with no point, and linear decimals 0 print 250.
const CDecimalsCase kDecimals[] = {
    {"dms defaults", Settings(1), "|            A |  2000.000 |  1000.000 |            B |  45 30  36.0 |   250.000 |"},
    {"dm defaults", Settings(0), "|            A |  2000.000 |  1000.000 |            B |  45  30.6    |   250.000 |"},
    {"dms A2 L4 C0", Settings(1, 2, 4, 0),
     "|            A |      2000 |      1000 |            B |  45 30 36.00 |  250.0000 |"},
    {"dm A0 L1 C2", Settings(0, 0, 1, 2),
     "|            A |   2000.00 |   1000.00 |            B |  45    31    |     250.0 |"},
    {"dm A2 L0 C4", Settings(0, 2, 0, 4),
     "|            A | 2000.0000 | 1000.0000 |            B |  45 30.60    |       250 |"},
};

INSTANTIATE_TEST_SUITE_P(Cases, StatementCoordinateDecimals, ::testing::ValuesIn(kDecimals));

// ---------------------------------------------------------------------------------------------
// The run head.

struct CRunHeadCase {
    // The inclusive range of task numbers passed to WriteRunHead.
    const char* m_pszWhat;
    int32_t m_nFirst;
    int32_t m_nLast;
    // The items expected between the object header and the closing empty item.
    std::vector<std::string> m_TaskItems;
};

void PrintTo(const CRunHeadCase& c, std::ostream* os) { *os << c.m_pszWhat; }

class StatementRunHead : public ::testing::TestWithParam<CRunHeadCase> {};

// Tasks 1 "Сеть", 2 removed, 3 "50% готово", 4 without a name, and 5 "Ход" inserted at the
// head of the list, so the list order is not the order of the numbers.
TEST_P(StatementRunHead, ListsTheExistingTasksOfTheRangeByNumber) {
    const CRunHeadCase& c = GetParam();
    // The quotes in the object name must come out as they are, after "Объект: ".
    CSurveyObject object("Участок \"Юг\"");
    CPlanTaskList& tasks = object.m_PlanTasks;
    // Add numbers tasks 1 to 4 in this order. The "%" in a name must also come out unchanged.
    for (const char* name : {"Сеть", "удалить", "50% готово", ""})
        tasks.Add(std::make_unique<CPlanTask>())->m_strName = name;
    // Inserted at the head of the list but numbered 5, the next free id. The expectations list
    // tasks by number, not by list position.
    ASSERT_NE(tasks.InsertAt(0, std::make_unique<CPlanTask>()), nullptr);
    tasks.At(0)->m_strName = "Ход";
    ASSERT_EQ(tasks.At(0)->GetId(), 5);
    // Task 2 is removed, so every range covering 2 skips it.
    ASSERT_TRUE(tasks.Remove(tasks.FindById(2)));

    CRecordingSink sink;
    WriteRunHead(sink, object, c.m_nFirst, c.m_nLast);
    std::vector<std::string> expected = {"", "Объект: Участок \"Юг\"", ""};
    expected.insert(expected.end(), c.m_TaskItems.begin(), c.m_TaskItems.end());
    expected.push_back("");
    EXPECT_EQ(sink.m_Items, expected);
    EXPECT_EQ(sink.m_nClears, 0);
}

// A reversed range prints no tasks. The full int32 range must not overflow and lists all four
// remaining tasks.
const CRunHeadCase kRunHeads[] = {
    {"whole range", 1, 5, {"\nЗадача 1: Сеть", "\nЗадача 3: 50% готово", "\nЗадача 4: ", "\nЗадача 5: Ход"}},
    {"removed task only", 2, 2, {}},
    {"part of the range", 3, 4, {"\nЗадача 3: 50% готово", "\nЗадача 4: "}},
    {"beyond the tasks", 6, 9, {}},
    {"reversed range", 5, 1, {}},
    {"widest range", INT32_MIN, INT32_MAX,
     {"\nЗадача 1: Сеть", "\nЗадача 3: 50% готово", "\nЗадача 4: ", "\nЗадача 5: Ход"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, StatementRunHead, ::testing::ValuesIn(kRunHeads));

TEST(StatementRunHeadLines, EachTaskLineFollowsAnEmptyLine) {
    CSurveyObject object("Объект 1");
    for (const char* name : {"a", "b", "c"}) object.m_PlanTasks.Add(std::make_unique<CPlanTask>())->m_strName = name;
    CReportText report;
    // In CReportText, each task item's leading "\n" shows up as an empty line before the task
    // line.
    WriteRunHead(report, object, 1, 3);
    const std::vector<std::string> expected = {"Объект: Объект 1", "", "Задача 1: a", "", "Задача 2: b", "",
                                               "Задача 3: c"};
    EXPECT_EQ(report.GetLines(), expected);
}

}  // namespace
