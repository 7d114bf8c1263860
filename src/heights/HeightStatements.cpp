/*
 * Prints the height reports: the run head, the table of line misclosures and the statement of
 * lines. MisclosureRows reads a solved network, taking each line's cofactor from EdgeCofactors and
 * the unit weight error from the network, and WriteMisclosureTable prints those rows.
 * WriteLineStatementHead prints the title and column heads that the blocks of WriteLineBlock,
 * built from DistributeLine results, do not repeat. Class numbers above the technical class count
 * as it.
 */
#include "heights/HeightStatements.h"

#include <cmath>

#include "core/text/Format.h"
#include "heights/HeightComputations.h"
#include "heights/HeightNet.h"
#include "heights/HeightSolve.h"
#include "model/SurveyObject.h"
#include "report/ReportSink.h"

using namespace height_text;

namespace {
constexpr uint16_t kClassII = 0;
constexpr uint16_t kTechnicalClass = 3;
// Tolerance coefficients in millimetres by class: by lengths in kilometres, by set-ups.
constexpr double kToleranceByLength[] = {5.0, 10.0, 20.0, 50.0};
constexpr double kToleranceBySetUps[] = {1.2, 2.6, 5.0, 10.0};

bool FourDecimals(uint16_t cls) { return HeightClass(cls) == kClassII; }
}  // namespace

// Classes above 3 fold into 3, e.g. 5 gives 3, keeping the table indices below within 0 to 3.
uint16_t HeightClass(uint16_t cls) { return cls <= kTechnicalClass ? cls : kTechnicalClass; }

const char* HeightClassLine(uint16_t cls) { return kClassLines[HeightClass(cls)]; }

double ToleranceCoefficient(uint16_t cls, uint16_t sectionMeasure) {
    // A zero section measure means lengths in kilometres; any other value means set-ups.
    return sectionMeasure == 0 ? kToleranceByLength[HeightClass(cls)] : kToleranceBySetUps[HeightClass(cls)];
}

void WriteHeightRunHead(CReportSink& report, const CSurveyObject& object, uint16_t cls,
                        const std::vector<CHeightTask*>& tasks) {
    // Object name, a blank line, the class line, then one line per task with its identifier and
    // name.
    report.AddText(Format(kObjectLine, object.m_strName));
    report.AddText("");
    report.AddText(HeightClassLine(cls));
    for (const CHeightTask* task : tasks)
        report.AddText(Format(kTaskLine, task->GetId()) + kTaskNameSeparator + task->m_strName);
}

std::vector<CMisclosureRow> MisclosureRows(const CHeightNet& network, uint16_t cls) {
    const std::vector<double> cofactors = EdgeCofactors(network);
    const std::optional<double> mu = network.UnitWeightError();
    const double t = ToleranceCoefficient(cls, network.GetSectionMeasure());
    std::vector<CMisclosureRow> rows;
    rows.reserve(network.Edges().size());
    for (size_t k = 0; k < network.Edges().size(); ++k) {
        const CHeightEdge& edge = network.Edges()[k];
        CMisclosureRow row;
        row.m_strStart = edge.m_pStart->m_strName;
        row.m_strEnd = edge.m_pEnd->m_strName;
        row.m_dLength = edge.m_dL;
        row.m_dMeasured = edge.m_dH;
        // Taken from the heights the nodes hold now, the adjusted ones after a solve; the
        // misclosure is computed minus measured, turned from metres into millimetres.
        row.m_dComputed = edge.m_pEnd->m_dH - edge.m_pStart->m_dH;
        row.m_dMisclosure = (row.m_dComputed - edge.m_dH) * 1000.0;
        // Allowed = t * sqrt(L): class 1 by lengths over 4 km gives 10 * 2 = 20 mm.
        row.m_dAllowed = t * std::sqrt(edge.m_dL);
        // Without a redundant line the line error stays as the row leaves it; otherwise mu *
        // sqrt(q), e.g. mu 2 mm and q 0.25 give 1 mm.
        if (mu) row.m_dLineError = *mu * std::sqrt(cofactors[k]);
        rows.push_back(std::move(row));
    }
    return rows;
}

void WriteMisclosureTable(CReportSink& report, const std::vector<CMisclosureRow>& rows,
                          uint16_t sectionMeasure, uint16_t cls) {
    const bool lengths = sectionMeasure == 0;
    report.AddText(kMisclosureRule);
    report.AddText(lengths ? kMisclosureHead1Lengths : kMisclosureHead1SetUps);
    report.AddText(lengths ? kMisclosureHead2Lengths : kMisclosureHead2SetUps);
    report.AddText(kMisclosureRule);
    // Only class 0 (class II) prints the four-decimal row format.
    const char* format = FourDecimals(cls) ? kMisclosureRowClass2 : kMisclosureRow;
    int number = 0;
    for (const CMisclosureRow& row : rows)
        report.AddText(Format(format, ++number, row.m_strStart, row.m_strEnd, row.m_dLength, row.m_dMeasured,
                              row.m_dComputed, row.m_dMisclosure, row.m_dAllowed, row.m_dLineError));
    report.AddText(kMisclosureRule);
}

void WriteLineStatementHead(CReportSink& report, uint16_t sectionMeasure) {
    const bool lengths = sectionMeasure == 0;
    report.AddText(kLineStatementTitle);
    report.AddText("");
    report.AddText(kLineRule);
    report.AddText(lengths ? kLineHead1Lengths : kLineHead1SetUps);
    report.AddText(lengths ? kLineHead2Lengths : kLineHead2SetUps);
    report.AddText(kLineRule);
}

void WriteLineBlock(CReportSink& report, const CLineDistribution& line, int position, double m,
                    std::optional<double> mu, uint16_t cls) {
    const bool four = FourDecimals(cls);
    const char* pointRow = four ? kPointRowClass2 : kPointRow;
    const char* sectionRow = four ? kSectionRowClass2 : kSectionRow;
    // The adjusted line error m * mu exists only when the network has a unit weight error;
    // otherwise the title gets an empty optional.
    const std::optional<double> adjustedError = mu ? std::optional(m * *mu) : std::nullopt;
    report.AddText(Format(kLineTitle, position, line.m_strStart, line.m_strEnd, m, adjustedError));
    report.AddText(kLineRule);
    report.AddText(Format(pointRow, line.m_strStart, line.m_dStartH));
    for (const CDistributedSection& section : line.m_Sections) {
        report.AddText(Format(sectionRow, section.m_nNumber, section.m_dLength, section.m_dMeasured,
                              section.m_dCorrection, section.m_dAdjusted));
        if (section.m_bPointRow) report.AddText(Format(pointRow, section.m_strPoint, section.m_dPointH));
    }
    report.AddText(Format(pointRow, line.m_strEnd, line.m_dEndH));
    report.AddText(kLineRule);
    // Misclosure and computed difference are held in metres and printed in millimetres.
    report.AddText(Format(four ? kLineTotalsClass2 : kLineTotals, line.m_dLength, line.m_dMeasured,
                          line.m_dMisclosure * 1000.0, line.m_dComputed * 1000.0));
    report.AddText("");
}
