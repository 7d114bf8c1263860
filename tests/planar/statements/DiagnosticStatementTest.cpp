// "Ведомость статистического анализа уравнивания" from diagnostics set by hand, so that every
// printed value is known: the lines of the network test, the rows of both boxes, the marks
// and the line naming the most probable blunder; every box line as wide as its rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/Format.h"
#include "model/settings/ObjectSettings.h"
#include "planar/diagnostics/NetworkDiagnostics.h"
#include "planar/statements/PlanStatements.h"
#include "planar/StatementTestSupport.h"

using namespace statement_test;

namespace {

constexpr double kSecond = kRadPerSecond;

struct CHandMade {
    CNetPoint m_Points[4];
    CNetworkDiagnostics m_Diagnostics;
};

CObservationDiagnostics Row(EObservationKind kind, const CNetPoint* from, const CNetPoint* at, const CNetPoint* to,
                            double v, double mv, double r, std::optional<double> w, std::optional<double> tau,
                            std::optional<double> bias, bool flagged) {
    CObservationDiagnostics row;
    row.m_eKind = kind;
    row.m_pFrom = from;
    row.m_pAt = at;
    row.m_pTo = to;
    row.m_dResidual = v;
    row.m_dResidualError = mv;
    row.m_dRedundancy = r;
    row.m_dW = w;
    row.m_dTau = tau;
    row.m_dMinimalBias = bias;
    row.m_bFlagged = flagged;
    return row;
}

// Points "Рп 1" (initial), "12", "Опора 3", "Б"; an angle with a blunder, a weak distance, a
// direction angle nothing controls; the global test rejected at 5 %.
void MakeDiagnostics(CHandMade& made, const std::string names[4]) {
    for (int k = 0; k < 4; ++k) made.m_Points[k].m_strName = names[k];
    const CNetPoint* p = made.m_Points;
    CNetworkDiagnostics& d = made.m_Diagnostics;
    d.m_dCriticalW = 1.959963984540054;
    d.m_dNonCentrality = 2.801585218;
    d.m_dConfidenceScale = 2.447746830680816;
    d.m_Test = {5, 2, 3, 1.5, 6.75, 0.2157952826, 9.348403604, false};
    CPointEllipse ellipse;
    ellipse.m_pPoint = &p[1];
    ellipse.m_dA = 0.01234;
    ellipse.m_dB = 0.0056;
    ellipse.m_dTheta = (45 * 3600 + 30 * 60 + 36) * kSecond;
    ellipse.m_dConfidenceA = 0.03020;
    ellipse.m_dConfidenceB = 0.01371;
    d.m_Ellipses = {ellipse};
    d.m_Observations = {
        Row(EObservationKind::Angle, &p[0], &p[1], &p[2], 12.34 * kSecond, 3.1 * kSecond, 0.523, 4.1234, 2.7489, 19.56 * kSecond, true),
        Row(EObservationKind::Angle, &p[2], &p[1], &p[3], -1.5 * kSecond, 2.9 * kSecond, 0.41, -0.5, -0.3333, 20.1 * kSecond, false),
        Row(EObservationKind::Azimuth, &p[1], nullptr, &p[3], 0.0, 0.0, 0.0, std::nullopt, std::nullopt, std::nullopt, false),
        Row(EObservationKind::Distance, &p[0], nullptr, &p[1], -0.0123, 0.0011, 0.05, -2.5, -1.6667, 0.0627, true),
    };
    d.m_nLargestW = 0;
}

std::vector<std::string> Written(const CNetworkDiagnostics& diagnostics, const CObjectSettings& settings) {
    CReportText report;
    WriteDiagnosticStatement(diagnostics, report, settings);
    return report.GetLines();
}

TEST(DiagnosticStatement, LinesOfTheHandMadeDiagnostics) {
    const std::string names[4] = {"Рп 1", "12", "Опора 3", "Б"};
    CHandMade made;
    MakeDiagnostics(made, names);
    CObjectSettings settings;
    settings.m_nAngleFormat = 1;
    const std::vector<std::string> expected = {
        "Ведомость статистического анализа уравнивания",
        "Число измерений n = 5",
        "Число неизвестных u = 2",
        "Число избыточных измерений f = n - u = 3",
        "Ошибка единицы веса mu = 1.500000",
        "Априорная ошибка единицы веса = 1",
        "Статистика mu^2 * f = 6.750",
        "Критические значения хи-квадрат(f) при уровне значимости 5 %: 0.216 и 9.348",
        "Гипотеза отвергается",
        "",
        "Эллипсы ошибок пунктов (полуоси в м, доверительная вероятность 95 %):",
        "+-----------------------------------------------------------------------------+",
        "|   Название   |      Стандартный эллипс ошибок       |  Доверительный эллипс |",
        "|    пункта    |--------------------------------------|-----------------------|",
        "|              |     a     |     b     | Дир.угол оси |     a     |     b     |",
        "+-----------------------------------------------------------------------------+",
        "|           12 |     0.012 |     0.006 |  45 30  36.0 |     0.030 |     0.014 |",
        "+-----------------------------------------------------------------------------+",
        "",
        "Измерения (поправки и ошибки углов в секундах, расстояний в метрах):",
        "+" + std::string(125, '-') + "+",
        "|  Вид   |   Назад    |  Стояния   |   Вперед   |  Поправка  |  Ошибка   |   r   |    w    |   tau   | Мин.обн.  |  Отметка   |",
        "|        |    /От     |            |    /До     |     v      |    mv     |       |         |         |  ошибка   |            |",
        "+" + std::string(125, '-') + "+",
        "| Угол   |       Рп 1 |         12 |    Опора 3 |       12.3 |       3.1 | 0.523 |    4.12 |    2.75 |      19.6 | *          |",
        "| Угол   |    Опора 3 |         12 |          Б |       -1.5 |       2.9 | 0.410 |   -0.50 |   -0.33 |      20.1 |            |",
        "| Д.угол |         12 |            |          Б |        0.0 |       0.0 | 0.000 |         |         |           | неконтр.   |",
        "| Расст. |       Рп 1 |            |         12 |     -0.012 |     0.001 | 0.050 |   -2.50 |   -1.67 |     0.063 | * неконтр. |",
        "+" + std::string(125, '-') + "+",
        "*: |w| > 1.960 (уровень значимости 5 %)",
        "неконтр.: r < 0.1, измерение практически не контролируется",
        "Мин.обн. ошибка: при мощности теста 80 % (параметр нецентральности 2.802)",
        "",
        "Наиболее вероятная грубая ошибка: угол Рп 1 - 12 - Опора 3 (w = 4.12)",
    };
    EXPECT_EQ(Written(made.m_Diagnostics, settings), expected);
}

struct CConclusionCase {
    const char* m_pszName;
    std::optional<size_t> m_nLargest;
    bool m_bFlagged;
    const char* m_pszLine;
};

TEST(DiagnosticStatement, TheLastLineNamesTheLargestW) {
    const CConclusionCase cases[] = {
        {"Flagged", 3, true, "Наиболее вероятная грубая ошибка: расстояние Рп 1 - 12 (w = -2.50)"},
        {"NotFlagged", 3, false, "Грубых ошибок не обнаружено; наибольшее |w| = 2.50: расстояние Рп 1 - 12"},
        {"NoneControlled", std::nullopt, false, "Ни одно измерение не контролируется другими"},
    };
    const std::string names[4] = {"Рп 1", "12", "Опора 3", "Б"};
    for (const CConclusionCase& c : cases) {
        SCOPED_TRACE(c.m_pszName);
        CHandMade made;
        MakeDiagnostics(made, names);
        made.m_Diagnostics.m_nLargestW = c.m_nLargest;
        made.m_Diagnostics.m_Observations[3].m_bFlagged = c.m_bFlagged;
        EXPECT_EQ(Written(made.m_Diagnostics, CObjectSettings()).back(), c.m_pszLine);
    }
}

TEST(DiagnosticStatement, WithoutRedundancyTheHypothesisIsNotTested) {
    const std::string names[4] = {"A", "B", "C", "D"};
    CHandMade made;
    MakeDiagnostics(made, names);
    made.m_Diagnostics.m_Test = {2, 2, 0, 0.0, 0.0, std::nullopt, std::nullopt, std::nullopt};
    const std::vector<std::string> lines = Written(made.m_Diagnostics, CObjectSettings());
    EXPECT_EQ(lines[6], "Избыточных измерений нет: гипотеза не проверяется");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8].rfind("Эллипсы ошибок пунктов", 0), 0u);
}

TEST(DiagnosticStatement, BoxLinesHaveTheRuleWidthForAnyNamesAndSettings) {
    const char* letters[2][4] = {{"W", "Q", "M", "Z"}, {"Ж", "Щ", "Ё", "ы"}};
    for (const auto& script : letters)
        for (size_t length = 1; length <= 10; ++length)
            for (uint16_t format : {0, 1})
                for (uint16_t decimals : {0, 2}) {
                    std::string names[4];
                    for (int k = 0; k < 4; ++k)
                        for (size_t i = 0; i < length; ++i) names[k] += script[k];
                    CHandMade made;
                    MakeDiagnostics(made, names);
                    CObjectSettings settings;
                    settings.m_nAngleFormat = format;
                    settings.m_nAngleDecimals = decimals;
                    settings.m_nLinearDecimals = static_cast<uint16_t>(2 * decimals);
                    size_t width = 0;
                    size_t boxLines = 0;
                    for (const std::string& line : Written(made.m_Diagnostics, settings)) {
                        if (line.rfind("+", 0) == 0) width = Utf8Length(line);
                        if (line.rfind("|", 0) != 0) continue;
                        EXPECT_EQ(Utf8Length(line), width) << line;
                        ++boxLines;
                    }
                    EXPECT_EQ(boxLines, 4u + 6u);  // headers and rows of both boxes
                }
}

}  // namespace
