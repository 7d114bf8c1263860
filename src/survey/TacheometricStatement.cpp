/*
 * Writes the tacheometric statement of one polar station to a report: a header with station data
 * and orientation, then a fixed-width table with one row per reading. The row template is built at
 * run time from the object's decimal settings and angle form, either degrees and decimal minutes
 * or degrees, minutes and seconds. AddAngleArgs and NumberArg collect each row's arguments in
 * column order, turning undefined angles and non-finite numbers into blanks. WriteStatement also
 * reruns ComputeLimbZero, which rewrites the station's m_dLimbZero.
 */
#include "survey/TacheometricStatement.h"

#include <cmath>
#include <string>

#include "core/angles/PrintedAngle.h"
#include "core/text/Format.h"
#include "model/settings/ObjectSettings.h"
#include "model/records/SurveyRecords.h"
#include "report/ReportSink.h"
#include "survey/PolarSurvey.h"

namespace {

constexpr const char* kRule =
    "+---------------------------------------------------------------------------------------------------------------------------------------+";
constexpr const char* kHead[] = {
    "|            |     Отсчет    |          |       |    Отсчет     |        |               |          |                                   |",
    "| Название   |горизонтального|Измеренное|Высота | вертикального | Превы- |  Дирекционный |Расстояние|         Координаты  пункта        |",
    "| съемочной  |     круга     |расстояние|наводки|     круга     | шения  |      угол     |          |                                   |",
    "|  точки     |---------------|          |       |---------------|        |---------------|          |-----------------------------------|",
};
constexpr const char* kUnitsMinutes =
    "|            | гр. |   мин.  |    м.    |   м.  | гр. |   мин.  |   м.   | гр. |   мин.  |    м.    |     X     |     Y     |     H     |";
// The seconds form splits each angle column into three sub-columns instead of two.
constexpr const char* kUnitsSeconds =
    "|            | гр. |мин.|сек.|    м.    |   м.  | гр. |мин.|сек.|   м.   | гр. |мин.|сек.|    м.    |     X     |     Y     |     H     |";

// One sixtieth: 30 seconds add 0.5 to the minutes.
constexpr double kMinutesPerSecond = 0.016666666666666666;

// Angle format 1 selects seconds; any other value prints decimal minutes.
bool SecondsForm(const CObjectSettings& settings) { return settings.m_nAngleFormat == 1; }

// The printed components of an angle whose last one (seconds, or decimal minutes) takes the
// given decimals.
CPrintedAngle Printed(const CAngleValue& angle, bool seconds, int decimals) {
    if (seconds) return PrintedDms(angle.m_nDegrees, angle.m_nMinutes, angle.m_dSeconds, decimals);
    // Seconds are folded into the minutes, so 10 deg 20' 30" is passed as 10 deg 20.5' before
    // rounding to the decimals.
    return PrintedDm(angle.m_nDegrees, angle.m_nMinutes + angle.m_dSeconds * kMinutesPerSecond, decimals);
}

// The whole angle by Fa: degrees and decimal minutes, or degrees, minutes and seconds.
std::string AngleText(const std::string& fa, const CAngleValue& angle, bool seconds, int decimals) {
    const CPrintedAngle printed = Printed(angle, seconds, decimals);
    // The seconds form takes three values and the minutes form two, matching the two shapes of fa.
    if (seconds) return Format(fa, printed.m_nDegrees, printed.m_nMinutes, printed.m_dLast);
    return Format(fa, printed.m_nDegrees, printed.m_dLast);
}

// The arguments of one angle column of a row (degrees, then P's values); blanks for an angle
// that does not exist, so that no believable direction or circle reading is shown. Whole
// seconds are cut, never rounded; decimal minutes are rounded to the decimals.
void AddAngleArgs(std::vector<CFormatArg>& args, const CAngleValue& stored, bool seconds, int decimals) {
    const CAngleValue angle(stored);
    if (!angle.IsDefined()) {
        // Three blanks in seconds form and two otherwise, so the later columns keep their
        // positions.
        args.insert(args.end(), seconds ? 3 : 2, CFormatArg(kBlankValue));
        return;
    }
    if (seconds) {
        args.emplace_back(angle.m_nDegrees);
        args.emplace_back(static_cast<int>(angle.m_nMinutes));
        args.emplace_back(static_cast<int>(angle.m_dSeconds));
    } else {
        const CPrintedAngle printed = Printed(angle, false, decimals);
        args.emplace_back(printed.m_nDegrees);
        args.emplace_back(printed.m_dLast);
    }
}

// A value the reading could not give (0 / 0 on top of the station) is left blank, as its
// angles are, rather than printed as "nan".
CFormatArg NumberArg(double value) { return std::isfinite(value) ? CFormatArg(value) : CFormatArg(kBlankValue); }

// Codes 12 to 15 are the formats with D entered, so their rows print D in the distance column
// where all other formats print L.
bool IsDistanceFormat(uint32_t format) { return format >= 12 && format <= 15; }

}  // namespace

void WriteStatement(CPolarStation& station, const CObjectSettings& settings, CReportSink& report) {
    const bool seconds = SecondsForm(settings);
    const int angleDecimals = settings.m_nAngleDecimals;
    // The doubled percent signs survive this first Format: with 3 coordinate decimals fc becomes
    // "%.3lf", ready for a second Format.
    const std::string fc = Format("%%.%dlf", static_cast<int>(settings.m_nCoordDecimals));
    const std::string fl = Format("%%.%dlf", static_cast<int>(settings.m_nLinearDecimals));
    // With 1 angle decimal fm is "%-4.1lf" and fa is "%3dd %4.1lf'", or "%3dd %2d' %4.1lf\"" in
    // seconds form.
    const std::string fm = Format("%%-%d.%dlf", angleDecimals + 3, angleDecimals);
    const std::string fa = seconds ? Format("%%3dd %%2d' %%%d.%dlf", angleDecimals + 3, angleDecimals) + "\""
                                   : Format("%%3dd %%%d.%dlf'", angleDecimals + 3, angleDecimals);

    report.AddText("");
    report.AddText("Ведомость обработки тахеометрической съемки");
    report.AddText("");
    // The inner Format puts fc into the template twice, and the outer one fills in the name, X and
    // Y.
    report.AddText(Format(Format(" Пункт стояния: %%s \tXст=%s м.\tYст=%s м.", fc, fc), station.m_strName,
                          station.m_dX, station.m_dY));
    // The station height line appears only while the station's height flag is set.
    if (station.m_nFlags & CPolarStation::kStationHasHeight)
        report.AddText(Format(Format("\tHст=%s м.", fc), station.m_dH));
    report.AddText("");
    // Line modes other than 1 and 2 print no instrument line.
    if (station.m_nLineMode == 1) report.AddText(" Измерения проводились - Теодолитом.");
    else if (station.m_nLineMode == 2) report.AddText(" Измерения проводились - Тахеометром.");
    report.AddText(Format(Format(" Высота инструмента - %s м.  \tГоризонт инструмента - %s м.", fc, fc),
                          station.m_dInstrHeight, station.m_dHorizon));
    report.AddText(Format(Format(" Место нуля прибора - %s мин.  \tКоэффициент дальномера - %s", fm, fl),
                          station.m_dZeroPlace, station.m_dRangeCoef));

    double deviation = 0.0;
    int32_t index = 0;
    // Nothing about orientation is printed when the station has no orientation records.
    if (ComputeLimbZero(station, &deviation, &index) == 0) {
        CAngleValue zero;
        zero.SetRadians(station.m_dLimbZero);
        report.AddText(Format(" Дирекционный угол нулевого отсчета теодолита - %s",
                              AngleText(fa, zero, seconds, angleDecimals)));
        // index is -1 with fewer than two named records, or when no record deviates by more than
        // 1e-08; then the largest-error line is left out.
        if (index != -1) {
            CAngleValue error;
            error.SetRadians(deviation);
            // index counts every orientation record, unnamed ones included, so it indexes
            // m_Orientations directly.
            const std::string& name = station.m_Orientations[static_cast<size_t>(index)].m_strName;
            report.AddText(Format(" Максимальная ошибка ориентирования - %s - на пункт - %s.",
                                  AngleText(fa, error, seconds, angleDecimals), name));
        }
    }

    report.AddText(kRule);
    for (const char* line : kHead) report.AddText(line);
    report.AddText(seconds ? kUnitsSeconds : kUnitsMinutes);
    report.AddText(kRule);
    // Without readings the statement ends after the header, with no closing rule.
    if (station.m_Readings.empty()) return;

    // p is the part of an angle column after the degrees: integer minutes and seconds, or decimal
    // minutes such as " %5.1lf " for one decimal.
    const std::string p = seconds ? std::string("%2d | %2d") : Format(" %%5.%dlf ", angleDecimals);
    const std::string lin = Format(".%dlf", static_cast<int>(settings.m_nLinearDecimals));
    const std::string crd = Format(".%dlf", static_cast<int>(settings.m_nCoordDecimals));
    // The columns are name, R, distance, rod height, B, dH, A, S, X, Y, H. The arguments pushed
    // below must follow the same order and counts.
    const std::string row =
        Format("| %%-11s|%%4d | %s |%%9%s |%%6%s |%%4d | %s |%%7%s |%%4d | %s |%%9%s |%%10%s |%%10%s |%%10%s |\n",
               p, lin, lin, p, lin, p, lin, crd, crd, crd);
    for (const CPolarReading& reading : station.m_Readings) {
        std::vector<CFormatArg> args;
        args.emplace_back(reading.m_strName);
        AddAngleArgs(args, reading.m_angR, seconds, angleDecimals);
        args.push_back(NumberArg(IsDistanceFormat(reading.m_nFormat) ? reading.m_dD : reading.m_dL));
        args.push_back(NumberArg(reading.m_dV));
        AddAngleArgs(args, reading.m_angB, seconds, angleDecimals);
        args.push_back(NumberArg(reading.m_dDH));
        AddAngleArgs(args, reading.m_angA, seconds, angleDecimals);
        // S, X, Y and H go through NumberArg like the other numbers, so a reading that could not
        // be computed shows blanks there.
        for (double value : {reading.m_dS, reading.m_dX, reading.m_dY, reading.m_dH}) args.push_back(NumberArg(value));
        report.AddText(FormatArgs(row, args));
    }
    report.AddText(kRule);
}
