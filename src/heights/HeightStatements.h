#pragma once
// The statements of a height adjustment, written line by line into a report sink: the run
// head with the class line, the table of line misclosures with their tolerances, and the
// statement of the adjusted lines. Class II prints four decimals (three for the line error),
// every other class three (two). Every box line has the width of its rule, whatever the script
// of the point names.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CHeightNet;
class CHeightTask;
class CReportSink;
class CSurveyObject;
struct CLineDistribution;

namespace height_text {
inline constexpr const char* kObjectLine = "Объект: %s";
inline constexpr const char* kTaskLine = "\nЗадача %d";
inline constexpr const char* kTaskNameSeparator = ": ";
inline constexpr const char* kClassLines[] = {"Класс сети: II", "Класс сети: III", "Класс сети: IV",
                                              "Класс сети: Технический"};

inline constexpr const char* kMisclosureRule =
    "+-----------------------------------------------------------------------------------------------+";
inline constexpr const char* kMisclosureHead1Lengths =
    "| N |    Название хода        |   L    |       Превышение        |       Невязка       |   M    |";
inline constexpr const char* kMisclosureHead1SetUps =
    "| N |    Название хода        |   N    |       Превышение        |       Невязка       |   M    |";
inline constexpr const char* kMisclosureHead2Lengths =
    "|п/п|  (конечные пункты)      |  хода  |     изм.   |   расч.    |   факт.  |  допус.  |  хода  |";
inline constexpr const char* kMisclosureHead2SetUps =
    "|п/п|  (конечные пункты)      |  штат. |     изм.   |   расч.    |   факт.  |  допус.  |  хода  |";
inline constexpr const char* kMisclosureRowClass2 =
    "|%3d| %-10s - %-10s | %6.1lf |%11.4lf |%11.4lf |%9.4lf |%9.4lf |%7.3lf |\n";
inline constexpr const char* kMisclosureRow =
    "|%3d| %-10s - %-10s | %6.1lf |%11.3lf |%11.3lf |%9.3lf |%9.3lf |%7.2lf |\n";

inline constexpr const char* kLineStatementTitle = "Ведомость уравнивания ходов";
inline constexpr const char* kLineRule =
    "+--------------------------------------------------------------------------------------------+";
inline constexpr const char* kLineHead1Lengths =
    "|Номер| Название пункта |   Длина   |  Измеренное  |  Поправка  |  Уравненное  |   Отметка   |";
inline constexpr const char* kLineHead2Lengths =
    "|секц.|                 |   секции  |  превышение  |            |  превышение  |   пункта    |";
inline constexpr const char* kLineHead1SetUps =
    "|Номер| Название пункта |   Число   |  Измеренное  |  Поправка  |  Уравненное  |   Отметка   |";
inline constexpr const char* kLineHead2SetUps =
    "|секц.|                 |  штативов |  превышение  |            |  превышение  |   пункта    |";
inline constexpr const char* kLineTitle =
    " %2dход: %s - %s         M изм. = %8.3lf           М урав. = %8.3lf\n";
inline constexpr const char* kPointRow =
    "|     | %15s |           |              |            |              |%12.3lf |";
inline constexpr const char* kPointRowClass2 =
    "|     | %15s |           |              |            |              |%12.4lf |";
inline constexpr const char* kSectionRow =
    "| %3d -                 | %9.2lf | %12.3lf | %10.3lf | %12.3lf |             |";
inline constexpr const char* kSectionRowClass2 =
    "| %3d -                 | %9.2lf | %12.4lf | %10.4lf | %12.4lf |             |";
inline constexpr const char* kLineTotals =
    "                        | %9.2lf | %12.3lf | %10.3lf | %12.3lf |             ";
inline constexpr const char* kLineTotalsClass2 =
    "                        | %9.2lf | %12.4lf | %10.4lf | %12.4lf |             ";
}  // namespace height_text

// The class of m_nClass (0 II, 1 III, 2 IV, 3 technical); any other value counts as technical.
uint16_t HeightClass(uint16_t cls);
// "Класс сети: ..." of a class.
const char* HeightClassLine(uint16_t cls);
// Tolerance coefficient t in millimetres: the allowed misclosure of a line is t * sqrt(L).
double ToleranceCoefficient(uint16_t cls, uint16_t sectionMeasure);

// "Объект: %s", an empty text, the class line, then "\nЗадача %d" + ": " + name per task.
void WriteHeightRunHead(CReportSink& report, const CSurveyObject& object, uint16_t cls,
                        const std::vector<CHeightTask*>& tasks);

// One row of the misclosure table, per edge of the adjusted network.
struct CMisclosureRow {
    std::string m_strStart;
    std::string m_strEnd;
    double m_dLength = 0.0;
    double m_dMeasured = 0.0;    // h, metres
    double m_dComputed = 0.0;    // H_end - H_start, metres
    double m_dMisclosure = 0.0;  // (H_end - H_start - h) * 1000, millimetres
    double m_dAllowed = 0.0;     // t * sqrt(L), millimetres
    // mu * sqrt(Q_ss + Q_ee - 2 Q_se), millimetres; none when mu has no value (a blank cell)
    std::optional<double> m_dLineError;
};

// The rows of an adjusted network (its solver still holding the factorisation).
std::vector<CMisclosureRow> MisclosureRows(const CHeightNet& network, uint16_t cls);
void WriteMisclosureTable(CReportSink& report, const std::vector<CMisclosureRow>& rows,
                          uint16_t sectionMeasure, uint16_t cls);

// "Ведомость уравнивания ходов", an empty text and the box head.
void WriteLineStatementHead(CReportSink& report, uint16_t sectionMeasure);
// The block of one distributed line: position counts from 1 in its task. Without a unit weight
// error (mu none) the adjusted mean error m * mu is left blank.
void WriteLineBlock(CReportSink& report, const CLineDistribution& line, int position, double m,
                    std::optional<double> mu, uint16_t cls);
