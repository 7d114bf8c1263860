// The statements of a height adjustment: whole reports against their expected files
// (tests/data/heights/<case>/expected.txt), the widths of the box lines with Cyrillic names,
// the class lines and the tolerances.
//
// Each expected file was checked line by line against the statement formats when it was first
// written (by a separate script that parsed every line by its format and recomputed every value
// from the network with its own least-squares solution):
//  - run head: "Объект: %s", the class line ("Класс сети: II" / "Класс сети: IV"), then per task
//    an empty line and "Задача %d: name"; then "Ошибка единицы веса: %lf." (its two line feeds
//    vanish);
//  - misclosure table: rule of 97, the two header lines ("L"/"хода" by lengths, "N"/"штат." by
//    set-ups), rule, one row per edge "|%3d| %-10s - %-10s | %6.1lf |%11.Dlf |%11.Dlf |%9.Dlf
//    |%9.Dlf |%7.Elf |" (D = 4, E = 3 for class II; D = 3, E = 2 otherwise), rule;
//  - statement of lines: "Ведомость уравнивания ходов", rule of 94, the two header lines, rule;
//    per distributed line " %2dход: %s - %s         M изм. = %8.3lf           М урав. = %8.3lf",
//    rule, the start point row "|     | %15s |  ...  |%12.Dlf |", per section
//    "| %3d -                 | %9.2lf | %12.Dlf | %10.Dlf | %12.Dlf |             |" followed by
//    the row of its point when that point is in the catalogue ("X9" is not, so it has no row),
//    the end point row, rule, and the totals "                        | %9.2lf | ... |" + 13
//    blanks (93 characters, no right edge).
// The lengths case has a switched-off line (position 4 of task 1, so task 2's lines count from
// 1 again and task 1 has no block 4), a line between the two initial points (line error 0.000,
// misclosure -3.0000 mm: the measured -1.497 m is above the computed -1.500 m), an initial inner
// point "Гр 12" that keeps its height, and a last section with the default length 1.0, which
// counts in L but is not distributed (so that line's point rows do not end on the adjusted end
// height). The set-ups case is class IV: its first line of 4 set-ups has the tolerance 10.000.
// The hanging case has as many lines as new points: "Ошибка единицы веса: не определяется (нет
// избыточных измерений)." stands for the mu line, the line errors ("M хода", 7 blanks) and the
// adjusted mean errors ("М урав. =" and 8 blanks) are blank, and every misclosure is 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "heights/HeightComputations.h"
#include "heights/HeightNet.h"
#include "heights/HeightSolve.h"
#include "heights/HeightStatements.h"
#include "heights/HeightTestModel.h"

using namespace height_test;

namespace {

void LengthsNetwork(CSurveyObject& object) {
    object.m_strName = "Нивелирование IV";
    AddPoint(object, "Rp1", 100.0, kInitial | kHeightGiven);
    AddPoint(object, "Rp2", 101.5, kInitial);
    AddPoint(object, "Гр 12", 101.2, kInitial);
    AddPoint(object, "Репер 1045", 101.243);
    AddPoint(object, "Т1", 101.05);
    AddPoint(object, "ПК1", 0.0);
    CHeightTask& main = AddTask(object, "Магистраль", 1);
    AddLine(main, {{"Rp1", 812.0, 1.2}, {"ПК1", 431.0, 0.9}, {"Репер 1045", 0.0, 0.0}});
    AddLine(main, {{"Репер 1045", -305.0, 0.8}, {"X9", 112.0, 0.7}, {"Т1", 0.0, 0.0}});
    AddLine(main, {{"Т1", 452.0, 1.1}, {"Гр 12", 9.5, 0.3}, {"Rp2", 0.0, 0.0}});
    AddLine(main, {{"Rp1", 100.0, 1.0}, {"Т1", 0.0, 0.0}}, 1.0, true);
    CHeightTask& insert = AddTask(object, "Вставка", 1);
    AddLine(insert, {{"Rp2", -1497.0, 2.5}, {"Rp1", 0.0, 0.0}});
    AddLine(insert, {{"Репер 1045", -189.0, 1.0}, {"Т1", 0.0, 0.0}}, 2.0);
    AddLine(insert, {{"Т1", 190.0, 0.6}, {"Репер 1045", 0.0, 1.0}});
    object.m_HeightTasks.m_nClass = 0;
    object.m_HeightTasks.m_nSectionMeasure = 0;
}

void SetUpsNetwork(CSurveyObject& object) {
    object.m_strName = "Поселок";
    AddPoint(object, "Рп7", 56.78, kInitial);
    AddPoint(object, "А", 0.0);
    AddPoint(object, "Б", 0.0);
    AddPoint(object, "Пикет 100", 0.0);
    AddPoint(object, "Водомерный пост", 0.0);
    CHeightTask& task = AddTask(object, "Полигон №3", 0);
    AddLine(task, {{"Рп7", 1234.0, 2.0}, {"Пикет 100", -211.0, 2.0}, {"А", 0.0, 0.0}});
    AddLine(task, {{"А", 2046.0, 6.0}, {"Б", 0.0, 0.0}});
    AddLine(task, {{"Б", -1500.0, 3.0}, {"Водомерный пост", -1580.0, 2.0}, {"Рп7", 0.0, 0.0}});
    AddLine(task, {{"Рп7", 3063.0, 8.0}, {"Б", 0.0, 0.0}}, 1.5);
    object.m_HeightTasks.m_nClass = 2;
    object.m_HeightTasks.m_nSectionMeasure = 1;
}

// Lines hanging from a benchmark, a chain with a branch: as many lines as new points, so the
// heights are determined but the unit weight error is not; the cells that are multiples of it
// stay blank.
void HangingNetwork(CSurveyObject& object) {
    object.m_strName = "Висячие ходы";
    AddPoint(object, "Рп3", 150.0, kInitial);
    for (const char* name : {"Т1", "Т2", "Т3", "Т4", "а", "б", "в", "г"}) AddPoint(object, name, 0.0);
    CHeightTask& task = AddTask(object, "Ходы на площадку", 1);
    AddLine(task, {{"Рп3", 1520.0, 0.8}, {"а", -310.0, 0.6}, {"Т1", 0.0, 0.0}});
    AddLine(task, {{"Т1", 442.0, 1.3}, {"б", 18.0, 0.4}, {"Т2", 0.0, 0.0}}, 2.0);
    AddLine(task, {{"Т2", -1205.0, 0.9}, {"в", -77.0, 1.1}, {"Т3", 0.0, 0.0}});
    AddLine(task, {{"Т4", 634.0, 0.5}, {"г", 251.0, 0.7}, {"Т1", 0.0, 0.0}});
}

struct CGoldenCase {
    const char* m_pName;
    std::function<void(CSurveyObject&)> m_Build;
    int32_t m_nLast;
};

const CGoldenCase kGoldenCases[] = {
    {"lengths_class2", LengthsNetwork, 2},
    {"setups_class4", SetUpsNetwork, 1},
    {"hanging_lines", HangingNetwork, 1},
};

std::string Report(const CGoldenCase& c, CRecordingSink& report) {
    CSurveyObject object;
    c.m_Build(object);
    CRecordingPrompt prompt;
    EXPECT_EQ(AdjustHeights(object, 1, c.m_nLast, prompt, report), 0);
    return report.m_Lines.JoinedLines();
}

TEST(HeightStatements, WholeReportsMatchTheirExpectedFiles) {
    for (const CGoldenCase& c : kGoldenCases) {
        SCOPED_TRACE(c.m_pName);
        CRecordingSink report;
        const std::string actual = Report(c, report);
        if (std::getenv("TAV_UPDATE_GOLDEN")) {
            std::ofstream(TestDataPath(std::string("heights/") + c.m_pName + "/expected.txt"), std::ios::binary)
                << actual;
        }
        EXPECT_TRUE(MatchesExpectedFile(actual, c.m_pName));
    }
}

// Every box line is as wide as its rule in characters, whatever the script of the names; the
// totals line of a block is one character shorter (it has no right edge).
TEST(HeightStatements, BoxLinesHaveTheWidthOfTheirRule) {
    for (const CGoldenCase& c : kGoldenCases) {
        SCOPED_TRACE(c.m_pName);
        CRecordingSink report;
        Report(c, report);
        size_t width = 0;
        int boxLines = 0;
        int totals = 0;
        for (const std::string& line : report.m_Lines.GetLines()) {
            if (line.empty()) continue;
            if (line[0] == '+') width = Utf8Length(line);
            if (line[0] == '+' || line[0] == '|') {
                EXPECT_EQ(Utf8Length(line), width) << line;
                ++boxLines;
            }
            if (line.rfind("                        |", 0) == 0) {
                EXPECT_EQ(Utf8Length(line), 93u) << line;
                ++totals;
            }
        }
        EXPECT_GT(boxLines, 30);
        EXPECT_GT(totals, 3);
    }
}

TEST(HeightStatements, RunHeadItems) {
    CRecordingSink report;
    Report(kGoldenCases[0], report);
    const std::vector<std::string> head(report.m_Items.begin(), report.m_Items.begin() + 6);
    EXPECT_EQ(head, (std::vector<std::string>{"Объект: Нивелирование IV", "", "Класс сети: II",
                                              "\nЗадача 1: Магистраль", "\nЗадача 2: Вставка",
                                              report.m_Items[5]}));
    EXPECT_EQ(report.m_Items[5].rfind("Ошибка единицы веса: ", 0), 0u);
    EXPECT_EQ(report.m_Items[5].substr(report.m_Items[5].size() - 3), ".\n\n");
}

TEST(HeightStatements, ClassLinesAndTolerances) {
    struct CCase {
        uint16_t m_nClass;
        const char* m_pLine;
        double m_dByLength;  // t * sqrt(4)
        double m_dBySetUps;
    };
    const CCase cases[] = {
        {0, "Класс сети: II", 10.0, 2.4},
        {1, "Класс сети: III", 20.0, 5.2},
        {2, "Класс сети: IV", 40.0, 10.0},
        {3, "Класс сети: Технический", 100.0, 20.0},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_pLine);
        EXPECT_STREQ(HeightClassLine(c.m_nClass), c.m_pLine);
        for (uint16_t measure : {0, 1}) {
            CSurveyObject object;
            AddPoint(object, "A", 10.0, kInitial);
            AddPoint(object, "B", 0.0);
            CHeightTask& task = AddTask(object, "", 1);
            AddLine(task, {{"A", 1000.0, 4.0}, {"B", 0.0, 0.0}});
            AddLine(task, {{"A", 1001.0, 1.0}, {"B", 0.0, 0.0}});
            object.m_HeightTasks.m_nClass = c.m_nClass;
            object.m_HeightTasks.m_nSectionMeasure = measure;
            object.m_HeightTasks.m_nStatements = kMisclosureStatement;
            CRecordingPrompt prompt;
            CRecordingSink report;
            ASSERT_EQ(AdjustHeights(object, 1, 1, prompt, report), 0);
            const double allowed = measure == 0 ? c.m_dByLength : c.m_dBySetUps;
            const std::string column = Format(c.m_nClass == 0 ? "|%9.4lf |" : "|%9.3lf |", allowed);
            const std::vector<std::string>& lines = report.m_Lines.GetLines();
            ASSERT_GE(lines.size(), 2u);
            EXPECT_EQ(lines[1], c.m_pLine);
            std::string row;
            for (const std::string& line : lines)
                if (line.rfind("|  1|", 0) == 0) row = line;
            EXPECT_NE(row.find(column), std::string::npos) << row << " lacks " << column;
        }
    }
}

// The class IV tolerances of the edge cases, and the four decimals of class II, by row values.
TEST(HeightStatements, MisclosureRowValues) {
    CSurveyObject object;
    AddPoint(object, "A", 10.0, kInitial);
    AddPoint(object, "B", 12.0, kInitial);
    AddPoint(object, "P", 0.0);
    CHeightTask& task = AddTask(object, "", 1);
    AddLine(task, {{"A", 1002.0, 4.0}, {"P", 0.0, 0.0}});
    AddLine(task, {{"P", 1000.0, 4.0}, {"B", 0.0, 0.0}});
    AddLine(task, {{"A", 2004.0, 4.0}, {"B", 0.0, 0.0}});  // between the initial points
    auto network = BuildHeightNet(object, 1, 1);
    CHeightSolveFailure failure;
    ASSERT_EQ(SolveHeightNet(*network, failure), EHeightSolveResult::Done);
    const std::vector<CMisclosureRow> rows = MisclosureRows(*network, 2);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(rows[0].m_dAllowed, 40.0);
    // P = 11.001: each line through P is 1 mm short, the line between A and B by 4 mm.
    EXPECT_NEAR(rows[0].m_dMisclosure, -1.0, 1e-9);
    EXPECT_NEAR(rows[1].m_dMisclosure, -1.0, 1e-9);
    EXPECT_NEAR(rows[2].m_dMisclosure, -4.0, 1e-9);  // measured above computed: negative
    EXPECT_NEAR(rows[2].m_dComputed, 2.0, 1e-12);
    EXPECT_EQ(rows[2].m_dLineError, 0.0);
    EXPECT_GT(rows[0].m_dLineError, 0.0);
    ASSERT_TRUE(rows[0].m_dLineError.has_value());
    EXPECT_NEAR(*rows[0].m_dLineError, network->m_dMu * std::sqrt(2.0), 1e-9);  // Q_PP = 1 / (0.25 + 0.25)
}

}  // namespace
