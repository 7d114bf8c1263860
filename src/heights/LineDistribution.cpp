// The distribution of one levelling line over its sections: the heights of its inner points.

#include <cmath>
#include <utility>

#include "heights/HeightComputations.h"
#include "heights/HeightNet.h"
#include "model/ControlPoint.h"
#include "model/records/HeightTask.h"
#include "model/PointCatalog.h"

// Fails without touching the catalogue when the line is unusable, its start point is missing, or,
// in Adjusted mode, its end point is missing or the misclosure per unit of length is not finite.
// On success the result, if given, receives the rows, and non-initial inner points receive their
// heights.
bool DistributeLine(const CHeightLine& line, CPointCatalog& catalogue, EDistributionMode mode,
                    CLineDistribution* result) {
    if (!IsUsableLine(line)) return false;
    const std::vector<CHeightSection>& sections = line.m_Sections;
    CControlPoint* start = catalogue.Lookup(sections.front().m_strPoint);
    if (!start) return false;
    CControlPoint* end = catalogue.Lookup(sections.back().m_strPoint);
    const bool adjusted = mode == EDistributionMode::Adjusted;
    if (adjusted && !end) return false;

    CLineDistribution run;
    run.m_strStart = start->m_strName;
    run.m_strEnd = sections.back().m_strPoint;
    run.m_dStartH = start->m_dH;
    run.m_dLength = LineLengthSum(line);
    run.m_dMeasured = LineHeightDiffSum(line);
    double misclosurePerUnit = 0.0;  // f / L, millimetres per unit of length
    if (adjusted) {
        run.m_dComputed = end->m_dH - start->m_dH;
        // Differences are in millimetres and heights in metres. Start 100.000 and end 100.010,
        // with differences 3 and 4 over lengths 1 and 1, give f = 0.010 - 0.007 = 0.003 m, 1.5 mm
        // per unit, corrections of 1.5 each and adjusted 4.5 and 5.5, which close on the end.
        run.m_dMisclosure = run.m_dComputed - run.m_dMeasured * 0.001;
        misclosurePerUnit = run.m_dMisclosure / run.m_dLength * 1000.0;
        // A zero total length gives an infinite or NaN quotient here, which refuses the line.
        if (!std::isfinite(misclosurePerUnit)) return false;
    }

    // The heights are worked out first and written only when every one of them is finite, so a
    // line with absurd numbers leaves the catalogue as it was.
    std::vector<std::pair<CControlPoint*, double>> writes;
    const size_t count = sections.size();
    double h = start->m_dH;
    for (size_t s = 1; s < count; ++s) {
        const CHeightSection& previous = sections[s - 1];
        CDistributedSection row;
        row.m_nNumber = static_cast<int>(s);
        // Row s takes the length and difference stored with point s-1, the leg that reaches point
        // s. In any mode but Adjusted the correction is zero and heights follow the measured
        // differences alone.
        row.m_dLength = previous.m_dLength;
        row.m_dMeasured = previous.m_dHeightDiff;
        row.m_dCorrection = adjusted ? previous.m_dLength * misclosurePerUnit : 0.0;
        row.m_dAdjusted = previous.m_dHeightDiff + row.m_dCorrection;
        h += row.m_dAdjusted * 0.001;
        if (!std::isfinite(h) || !std::isfinite(row.m_dAdjusted)) return false;
        // Only inner points get point rows and writes. A point missing from the catalogue gets
        // neither, but h still runs on through it.
        if (s < count - 1) {
            if (CControlPoint* point = catalogue.Lookup(sections[s].m_strPoint)) {
                if (!point->IsInitial()) writes.emplace_back(point, h);
                row.m_bPointRow = true;
                row.m_strPoint = point->m_strName;
                row.m_dPointH = point->IsInitial() ? point->m_dH : h;
            }
        }
        run.m_Sections.push_back(std::move(row));
    }

    for (const auto& [point, value] : writes) {
        point->m_dH = value;
        point->m_nFlags |= point_flags::kHeightGiven;
    }
    // The end points are marked as having a height only in Adjusted mode, and only when they carry
    // neither mark.
    if (adjusted) {
        for (CControlPoint* point : {start, end})
            if ((point->m_nFlags & (point_flags::kInitial | point_flags::kHeightGiven)) == 0)
                point->m_nFlags |= point_flags::kHeightGiven;
    }
    if (end) run.m_dEndH = end->m_dH;
    if (result) *result = std::move(run);
    return true;
}
