#include "planar/blunders/TrialUpdate.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include <Eigen/Dense>

#include "model/SurveyObject.h"
#include "planar/network/MeasureList.h"
#include "planar/network/NetworkTrace.h"
#include "planar/adjustment/NormalSystem.h"
#include "planar/network/PlanNetwork.h"
#include "planar/blunders/PairChanges.h"
#include "planar/blunders/TrialResiduals.h"

namespace {

// A trial network whose update is this close to singular is built and solved the ordinary way,
// so that it is refused or solved exactly as the adjustment would.
constexpr double kSmallestCapacitanceValue = 1e-6;

// Where the measurements of one task went: the record of each set position, and of each
// station position.
struct CTaskRecords {
    CMeasureSet m_Set;
    std::vector<int32_t> m_DistanceRecord;
    std::vector<int32_t> m_AzimuthRecord;
    std::vector<int32_t> m_AngleRecord;
    std::vector<int32_t> m_StationRecord;
};

bool SameUnorderedPair(const CMeasureRecord& a, const CMeasureRecord& b) {
    return (a.m_strName1 == b.m_strName1 && a.m_strName2 == b.m_strName2) ||
           (a.m_strName1 == b.m_strName2 && a.m_strName2 == b.m_strName1);
}

bool SameTriple(const CMeasureRecord& a, const CMeasureRecord& b) {
    return a.m_strName1 == b.m_strName1 && a.m_strName2 == b.m_strName2 && a.m_strName3 == b.m_strName3;
}

bool AllFinite(const std::vector<CLinearObservation>& rows) {
    for (const CLinearObservation& row : rows)
        if (!IsFinite(row)) return false;
    return true;
}

// A change of the network made for one trial and taken back when the trial ends.
class CNetworkEdit {
public:
    CNetworkEdit() = default;
    CNetworkEdit(const CNetworkEdit&) = delete;
    CNetworkEdit& operator=(const CNetworkEdit&) = delete;
    ~CNetworkEdit() { Undo(); }

    void SaveSide(CNetSide* side) {
        m_pSide = side;
        m_SavedSide = *side;
    }
    void SaveStation(CNetStation* station) {
        m_pStation = station;
        m_SavedDirections = station->m_Directions;
        m_dSavedError = station->m_dError;
    }
    void Undo() {
        if (m_pSide) *m_pSide = m_SavedSide;
        if (m_pStation) {
            m_pStation->m_Directions = m_SavedDirections;
            m_pStation->m_dError = m_dSavedError;
        }
        m_pSide = nullptr;
        m_pStation = nullptr;
    }

private:
    CNetSide* m_pSide = nullptr;
    CNetSide m_SavedSide;
    CNetStation* m_pStation = nullptr;
    std::vector<CNetDirection> m_SavedDirections;
    double m_dSavedError = 0.0;
};

}  // namespace

class CTrialUpdater::CImpl {
public:
    CImpl(CSurveyObject& object, int32_t first, int32_t last, size_t wholeInverseLimit)
        : m_nWholeInverseLimit(wholeInverseLimit) {
        try {
            Prepare(object, first, last);
        } catch (const std::bad_alloc&) {
            m_bReady = false;
        }
    }

    bool IsReady() const { return m_bReady; }

    std::optional<CTrialOutcome> Evaluate(const CTrialMeasurement& trial) {
        if (!m_bReady) return std::nullopt;
        try {
            return EvaluateTrial(trial);
        } catch (const std::bad_alloc&) {
            return std::nullopt;
        }
    }

private:
    void Prepare(CSurveyObject& object, int32_t first, int32_t last) {
        m_pNetwork = BuildTracedPlanNetwork(object, first, last, m_Trace);
        if (!m_pNetwork) return;
        IndexRecords(object, first, last);

        CAdjustmentFailure failure;
        if (!FormAndFactorize(*m_pNetwork, false, m_System, failure) || !m_System.m_pSolver) return;
        m_FullCorrection = m_System.m_pSolver->Solve(m_System.m_Rhs);
        for (const CNetPoint* point : m_pNetwork->Points()) m_Approximate.emplace_back(point->m_dX, point->m_dY);
        const size_t m = static_cast<size_t>(m_FullCorrection.size());
        if (m * m <= m_nWholeInverseLimit) m_Inverse = m_System.m_pSolver->Inverse();
        m_FullOutcome = FullOutcome();
        MoveTo(Eigen::VectorXd::Zero(static_cast<Eigen::Index>(m)));
        m_pResiduals = std::make_unique<CTrialResiduals>(*m_pNetwork);
        MoveBack();
        m_bReady = true;
    }

    void IndexRecords(CSurveyObject& object, int32_t first, int32_t last) {
        for (CPlanTask& task : object.m_PlanTasks) {
            if (task.GetId() < first || task.GetId() > last || m_Tasks.count(task.GetId())) continue;
            CTaskRecords& records = m_Tasks[task.GetId()];
            records.m_Set = CMeasureSet::FromTask(task);
            records.m_DistanceRecord.assign(records.m_Set.m_Distances.size(), -1);
            records.m_AzimuthRecord.assign(records.m_Set.m_Azimuths.size(), -1);
            records.m_AngleRecord.assign(records.m_Set.m_Angles.size(), -1);
            records.m_StationRecord.assign(task.m_Stations.GetCount(), -1);
        }
        for (size_t r = 0; r < m_Trace.m_Records.size(); ++r) {
            const CMeasureRecord& record = m_Trace.m_Records[r];
            auto task = m_Tasks.find(record.m_nTask);
            if (task == m_Tasks.end()) continue;
            std::vector<int32_t>* owner = nullptr;
            switch (record.m_nKind) {
                case CMeasureRecord::kDistance: owner = &task->second.m_DistanceRecord; break;
                case CMeasureRecord::kAzimuth: owner = &task->second.m_AzimuthRecord; break;
                case CMeasureRecord::kAngle: owner = &task->second.m_AngleRecord; break;
                default:
                    if (record.m_nStation >= 0) task->second.m_StationRecord[record.m_nStation] = static_cast<int32_t>(r);
                    break;
            }
            if (owner)
                for (uint32_t member : record.m_Members) (*owner)[member] = static_cast<int32_t>(r);

            const CRecordTrace& trace = m_Trace.m_Traces[r];
            for (const CNetPoint* point : trace.m_Entered) ++m_Entries[point];
            if (trace.m_pSide && record.m_nKind == CMeasureRecord::kDistance)
                m_DistanceWriters[trace.m_pSide].push_back(r);
            if (trace.m_pSide && record.m_nKind == CMeasureRecord::kAzimuth)
                m_AzimuthWriters[trace.m_pSide].push_back(r);
        }
    }

    // The record a measurement went into, or -1.
    int32_t RecordOf(const CTrialMeasurement& trial, const CTaskRecords& records) const {
        auto at = [&](const std::vector<int32_t>& list, uint32_t position) {
            return position < list.size() ? list[position] : -1;
        };
        switch (trial.m_nKind) {
            case CMeasureRecord::kDistance: return at(records.m_DistanceRecord, trial.m_nPosition);
            case CMeasureRecord::kAzimuth: return at(records.m_AzimuthRecord, trial.m_nPosition);
            case CMeasureRecord::kAngle: return at(records.m_AngleRecord, trial.m_nPosition);
            default: return at(records.m_StationRecord, trial.m_nStation);
        }
    }

    // False when a point the record entered would be entered by nothing else.
    bool PointsStayWithout(const CRecordTrace& trace) const {
        std::unordered_map<const CNetPoint*, int> lost;
        for (const CNetPoint* point : trace.m_Entered) ++lost[point];
        for (const auto& [point, count] : lost)
            if (m_Entries.at(point) <= count) return false;
        return true;
    }

    enum class EEdit { None, Done, Declined };

    // What a trial changed: one station (its old direction list, and which of those directions
    // it keeps) or one side's rows, with the rows before and after the change at the
    // approximate coordinates.
    struct CEdit {
        CNetStation* m_pStation = nullptr;
        CNetSide* m_pSide = nullptr;
        std::vector<uint32_t> m_Kept;  // station: positions in the old direction list
        std::vector<CLinearObservation> m_OldRows;
        std::vector<CLinearObservation> m_NewRows;
        bool m_bDistance = false;  // side: which of its rows changed
    };

    // Changes the network to the trial's; None when the trial's network is the full one.
    EEdit EditNetwork(const CTrialMeasurement& trial, CNetworkEdit& undo, CEdit& edit) {
        auto task = m_Tasks.find(trial.m_nTask);
        if (task == m_Tasks.end()) return EEdit::Declined;
        const int32_t r = RecordOf(trial, task->second);
        if (r < 0) return EEdit::Declined;
        const CMeasureRecord& record = m_Trace.m_Records[r];
        const CRecordTrace& trace = m_Trace.m_Traces[r];

        if (record.m_nKind == CMeasureRecord::kStation) {
            size_t j = 0;
            while (j < record.m_Members.size() && record.m_Members[j] != trial.m_nPosition) ++j;
            if (j == record.m_Members.size()) return EEdit::Declined;
            const int32_t d = trace.m_DirectionOf[j];
            if (d < 0) return EEdit::None;  // the direction never entered the network
            CNetStation* station = trace.m_pStation;
            const CNetPoint* target = station->Target(station->m_Directions[d]);
            if (m_Entries.at(target) <= 1) return EEdit::Declined;
            for (uint32_t k = 0; k < station->m_Directions.size(); ++k)
                if (k != static_cast<uint32_t>(d)) edit.m_Kept.push_back(k);
            BeginStationEdit(station, undo, edit);
            station->m_Directions.erase(station->m_Directions.begin() + d);
            AppendStationObservations(*m_pNetwork, *station, edit.m_NewRows);
            return EEdit::Done;
        }

        std::vector<uint32_t> members;
        for (uint32_t member : record.m_Members)
            if (member != trial.m_nPosition) members.push_back(member);
        std::optional<CMeasureRecord> remaining;
        if (!members.empty()) {
            remaining = MakeGroupRecord(task->second.m_Set, record.m_nKind, members);
            const bool sameNames = record.m_nKind == CMeasureRecord::kAngle ? SameTriple(*remaining, record)
                                                                             : SameUnorderedPair(*remaining, record);
            if (!sameNames) return EEdit::Declined;
        } else if (!PointsStayWithout(trace)) {
            return EEdit::Declined;
        }

        if (record.m_nKind == CMeasureRecord::kAngle) {
            CNetStation* station = trace.m_pStation;
            if (station == nullptr) return EEdit::None;
            if (remaining) edit.m_Kept = {0, 1};
            BeginStationEdit(station, undo, edit);
            if (remaining) {
                station->m_Directions[1].m_dValue = remaining->m_dValue;
                station->m_dError = remaining->m_dError;
            } else {
                station->m_Directions.clear();
            }
            AppendStationObservations(*m_pNetwork, *station, edit.m_NewRows);
            return EEdit::Done;
        }

        CNetSide* side = trace.m_pSide;
        if (side == nullptr) return EEdit::None;
        const bool distance = record.m_nKind == CMeasureRecord::kDistance;
        const std::vector<size_t>& writers = (distance ? m_DistanceWriters : m_AzimuthWriters).at(side);
        // A later record overwrites this one's value: the side does not change.
        if (writers.back() != static_cast<size_t>(r)) return EEdit::None;
        const CMeasureRecord* source = remaining ? &*remaining : nullptr;
        if (!source && writers.size() >= 2) source = &m_Trace.m_Records[writers[writers.size() - 2]];

        edit.m_pSide = side;
        edit.m_bDistance = distance;
        AppendSideObservations(*side, edit.m_OldRows);
        undo.SaveSide(side);
        if (distance) {
            if (source) {
                side->m_dDistance = source->m_dValue;
                side->m_dDistanceError = source->m_dError;
            } else {
                side->m_nFlags &= ~CNetSide::kDistanceMeasured;
            }
        } else if (source) {
            const CNetPoint* from = m_pNetwork->FindPoint(source->m_strName1, false);
            if (from != side->m_pFirst && from != side->m_pSecond) return EEdit::Declined;
            side->SetAzimuthFrom(from, source->m_dValue);
            side->m_dAzimuthError = source->m_dError;
        } else {
            side->m_nFlags &= ~CNetSide::kAzimuthMeasured;
        }
        AppendSideObservations(*side, edit.m_NewRows);
        return EEdit::Done;
    }

    void BeginStationEdit(CNetStation* station, CNetworkEdit& undo, CEdit& edit) {
        edit.m_pStation = station;
        AppendStationObservations(*m_pNetwork, *station, edit.m_OldRows);
        if (m_pGeneratorStation != station) {
            m_pGeneratorStation = nullptr;
            m_StationGenerators = DirectionGradients(*station);
            m_StationInverse = InverseTimes(m_StationGenerators);
            m_pGeneratorStation = station;
        }
        undo.SaveStation(station);
    }

    // The gradient of each direction of the station at the approximate coordinates: the pair
    // rows of the station are differences of these.
    static std::vector<CLinearObservation> DirectionGradients(const CNetStation& station) {
        std::vector<CLinearObservation> gradients;
        const CNetPoint& from = *station.m_pPoint;
        for (const CNetDirection& direction : station.m_Directions) {
            const CNetPoint& to = *station.Target(direction);
            const double x = to.m_dX - from.m_dX;
            const double y = to.m_dY - from.m_dY;
            const double s2 = x * x + y * y;
            CLinearObservation gradient;
            auto add = [&](const CNetPoint& point, double ax, double ay) {
                if (point.m_nUnknown < 0) return;
                gradient.m_Unknown[gradient.m_nTerms] = 2 * point.m_nUnknown;
                gradient.m_Coefficient[gradient.m_nTerms++] = ax;
                gradient.m_Unknown[gradient.m_nTerms] = 2 * point.m_nUnknown + 1;
                gradient.m_Coefficient[gradient.m_nTerms++] = ay;
            };
            add(to, -y / s2, x / s2);
            add(from, y / s2, -x / s2);
            gradients.push_back(gradient);
        }
        return gradients;
    }

    // N^-1 G for generators G.
    Eigen::MatrixXd InverseTimes(const std::vector<CLinearObservation>& generators) const {
        const Eigen::Index p = static_cast<Eigen::Index>(generators.size());
        Eigen::MatrixXd z(m_FullCorrection.size(), p);
        for (Eigen::Index k = 0; k < p; ++k) z.col(k) = ApplyInverse(generators[k]);
        return z;
    }

    // The change of the corrections when N becomes N + G B G^T and L becomes L + G b (Woodbury
    // identity), with z = N^-1 G; nothing when the trial network is too close to singular for
    // the update to be trusted.
    std::optional<Eigen::VectorXd> CorrectionChange(const Eigen::MatrixXd& z,
                                                    const std::vector<CLinearObservation>& generators,
                                                    const Eigen::MatrixXd& b, const Eigen::VectorXd& rhs) {
        const Eigen::Index p = b.rows();
        Eigen::MatrixXd h(p, p);  // G^T N^-1 G
        for (Eigen::Index i = 0; i < p; ++i) h.row(i) = RowTimes(generators[i], z);
        // The eigenvalues of I + B H are those of N^-1/2 (N + G B G^T) N^-1/2 on the span of G:
        // how much of N the trial keeps in each direction it changes.
        const Eigen::MatrixXd capacitance = Eigen::MatrixXd::Identity(p, p) + b * h;
        const Eigen::EigenSolver<Eigen::MatrixXd> eigen(capacitance, false);
        if (!capacitance.allFinite() || eigen.info() != Eigen::Success ||
            eigen.eigenvalues().real().minCoeff() < kSmallestCapacitanceValue)
            return std::nullopt;
        Eigen::VectorXd projected(p);  // G^T x_full
        for (Eigen::Index i = 0; i < p; ++i) projected[i] = Dot(generators[i], m_FullCorrection);
        const Eigen::VectorXd s = rhs - capacitance.partialPivLu().solve(b * (projected + h * rhs));
        return z * s;
    }

    // The update over the generators of the directions whose pairs change only: its rank stays
    // that of the change, not the size of the station.
    std::optional<Eigen::VectorXd> StationChange(const CEdit& edit) {
        const std::vector<CPairChange> changes =
            ChangedPairs(edit.m_OldRows, edit.m_NewRows, edit.m_Kept, m_StationGenerators.size());
        // A direction that gave no pair (the station's only one) leaves the solution as it is.
        if (changes.empty()) return Eigen::VectorXd::Zero(m_FullCorrection.size());
        std::vector<uint32_t> touched;
        for (const CPairChange& change : changes) touched.insert(touched.end(), {change.m_nBack, change.m_nFore});
        std::sort(touched.begin(), touched.end());
        touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
        const Eigen::Index p = static_cast<Eigen::Index>(touched.size());
        auto local = [&](uint32_t position) {
            return static_cast<Eigen::Index>(std::lower_bound(touched.begin(), touched.end(), position) -
                                             touched.begin());
        };
        // Each pair adds w e e^T to B and w l e to b, e = the fore generator minus the back one.
        Eigen::MatrixXd b = Eigen::MatrixXd::Zero(p, p);
        Eigen::VectorXd rhs = Eigen::VectorXd::Zero(p);
        for (const CPairChange& change : changes) {
            const Eigen::Index back = local(change.m_nBack);
            const Eigen::Index fore = local(change.m_nFore);
            const double w = change.m_dWeight;
            b(fore, fore) += w;
            b(back, back) += w;
            b(fore, back) -= w;
            b(back, fore) -= w;
            rhs[fore] += w * change.m_dFree;
            rhs[back] -= w * change.m_dFree;
        }
        std::vector<CLinearObservation> generators;
        Eigen::MatrixXd z(m_StationInverse.rows(), p);
        for (Eigen::Index k = 0; k < p; ++k) {
            generators.push_back(m_StationGenerators[touched[k]]);
            z.col(k) = m_StationInverse.col(touched[k]);
        }
        return CorrectionChange(z, generators, b, rhs);
    }

    std::optional<Eigen::VectorXd> SideChange(const CEdit& edit) {
        const CNetSide& side = *edit.m_pSide;
        // A side's rows are its direction angle, then its length; one of them changed, and a
        // row keeps its coefficients (they depend on the coordinates only).
        const size_t row = edit.m_bDistance && side.Has(CNetSide::kAzimuthMeasured) ? 1 : 0;
        const bool stays = side.Has(edit.m_bDistance ? CNetSide::kDistanceMeasured : CNetSide::kAzimuthMeasured);
        if (row >= edit.m_OldRows.size()) return std::nullopt;
        const CLinearObservation& before = edit.m_OldRows[row];
        const CLinearObservation* after = stays && row < edit.m_NewRows.size() ? &edit.m_NewRows[row] : nullptr;
        const std::vector<CLinearObservation> generators = {before};
        Eigen::MatrixXd b(1, 1);
        Eigen::VectorXd rhs(1);
        b(0, 0) = -before.m_dWeight;
        rhs[0] = -before.m_dWeight * before.m_dFree;
        if (after) {
            b(0, 0) += after->m_dWeight;
            rhs[0] += after->m_dWeight * after->m_dFree;
        }
        return CorrectionChange(InverseTimes(generators), generators, b, rhs);
    }

    // N^-1 a for one row a.
    Eigen::VectorXd ApplyInverse(const CLinearObservation& row) const {
        const Eigen::Index m = m_FullCorrection.size();
        if (m_Inverse.size() == 0) {
            Eigen::VectorXd a = Eigen::VectorXd::Zero(m);
            for (int t = 0; t < row.m_nTerms; ++t) a[row.m_Unknown[t]] += row.m_Coefficient[t];
            return m_System.m_pSolver->Solve(a);
        }
        Eigen::VectorXd z = Eigen::VectorXd::Zero(m);
        for (int t = 0; t < row.m_nTerms; ++t) z += row.m_Coefficient[t] * m_Inverse.col(row.m_Unknown[t]);
        return z;
    }

    static double Dot(const CLinearObservation& row, const Eigen::VectorXd& vector) {
        double sum = 0.0;
        for (int t = 0; t < row.m_nTerms; ++t) sum += row.m_Coefficient[t] * vector[row.m_Unknown[t]];
        return sum;
    }

    // a^T Z for one row a.
    static Eigen::RowVectorXd RowTimes(const CLinearObservation& row, const Eigen::MatrixXd& z) {
        Eigen::RowVectorXd product = Eigen::RowVectorXd::Zero(z.cols());
        for (int t = 0; t < row.m_nTerms; ++t) product += row.m_Coefficient[t] * z.row(row.m_Unknown[t]);
        return product;
    }

    // Puts every point at its approximate coordinates moved by the corrections x_full + change;
    // false when a coordinate is not finite.
    bool MoveTo(const Eigen::VectorXd& change) {
        const std::vector<CNetPoint*>& points = m_pNetwork->Points();
        bool finite = true;
        for (size_t k = 0; k < points.size(); ++k) {
            CNetPoint* point = points[k];
            const int i = point->m_nUnknown;
            if (i < 0) continue;
            point->m_dX = m_Approximate[k].first + (m_FullCorrection[2 * i] + change[2 * i]);
            point->m_dY = m_Approximate[k].second + (m_FullCorrection[2 * i + 1] + change[2 * i + 1]);
            finite = finite && std::isfinite(point->m_dX) && std::isfinite(point->m_dY);
        }
        return finite;
    }

    void MoveBack() {
        const std::vector<CNetPoint*>& points = m_pNetwork->Points();
        for (size_t k = 0; k < points.size(); ++k) {
            points[k]->m_dX = m_Approximate[k].first;
            points[k]->m_dY = m_Approximate[k].second;
        }
    }

    static CTrialOutcome OutcomeOf(const CResidualSums& sums) {
        CTrialOutcome outcome;
        if (sums.Divisor() != 0.0) {
            outcome.m_dMu = std::sqrt(sums.m_dSum / sums.Divisor());
            outcome.m_bAdjusted = std::isfinite(outcome.m_dMu);
        }
        return outcome;
    }

    // The outcome of the full network: its adjusted coordinates, evaluated by the adjustment's
    // own walk.
    CTrialOutcome FullOutcome() {
        const Eigen::VectorXd none = Eigen::VectorXd::Zero(m_FullCorrection.size());
        CTrialOutcome outcome;
        if (MoveTo(none)) outcome = OutcomeOf(ComputeResidualSums(*m_pNetwork));
        MoveBack();
        return outcome;
    }

    // The sums at the trial's coordinates: every unchanged observation through the kept free
    // terms, the changed station or side through the walk at its own points' new coordinates.
    CResidualSums TrialSums(const CEdit& edit, const Eigen::VectorXd& change) {
        CResidualSums sums = m_pResiduals->Sums(change, edit.m_pStation, edit.m_pSide);
        std::vector<CLinearObservation> rows;
        MoveTo(change);
        if (edit.m_pStation)
            AppendStationObservations(*m_pNetwork, *edit.m_pStation, rows);
        else
            AppendSideObservations(*edit.m_pSide, rows);
        MoveBack();
        for (const CLinearObservation& row : rows) sums.Add(row);
        return sums;
    }

    std::optional<CTrialOutcome> EvaluateTrial(const CTrialMeasurement& trial) {
        CNetworkEdit undo;
        CEdit edit;
        switch (EditNetwork(trial, undo, edit)) {
            case EEdit::Declined: return std::nullopt;
            case EEdit::None: return m_FullOutcome;
            case EEdit::Done: break;
        }
        if (!AllFinite(edit.m_OldRows) || !AllFinite(edit.m_NewRows)) return std::nullopt;
        const std::optional<Eigen::VectorXd> change = edit.m_pStation ? StationChange(edit) : SideChange(edit);
        if (!change) return std::nullopt;
        if (!change->allFinite()) return CTrialOutcome{};  // the corrections are not numbers
        return OutcomeOf(TrialSums(edit, *change));
    }

    size_t m_nWholeInverseLimit;
    bool m_bReady = false;
    CNetworkTrace m_Trace;
    std::unique_ptr<CPlanNetwork> m_pNetwork;
    std::unordered_map<int32_t, CTaskRecords> m_Tasks;
    std::unordered_map<const CNetPoint*, int> m_Entries;  // how many times records entered each point
    std::unordered_map<const CNetSide*, std::vector<size_t>> m_DistanceWriters;  // records, in order
    std::unordered_map<const CNetSide*, std::vector<size_t>> m_AzimuthWriters;
    CNormalSystem m_System;
    Eigen::VectorXd m_FullCorrection;
    std::vector<std::pair<double, double>> m_Approximate;  // in the network's point order
    Eigen::MatrixXd m_Inverse;  // N^-1 while it is small enough to keep; empty otherwise
    CTrialOutcome m_FullOutcome;
    std::unique_ptr<CTrialResiduals> m_pResiduals;  // at the full network's adjusted coordinates
    // The generators G of the station whose trials run now, and N^-1 G.
    const CNetStation* m_pGeneratorStation = nullptr;
    std::vector<CLinearObservation> m_StationGenerators;
    Eigen::MatrixXd m_StationInverse;
};

CTrialUpdater::CTrialUpdater(CSurveyObject& object, int32_t first, int32_t last, size_t wholeInverseLimit)
    : m_pImpl(std::make_unique<CImpl>(object, first, last, wholeInverseLimit)) {}

CTrialUpdater::~CTrialUpdater() = default;

bool CTrialUpdater::IsReady() const { return m_pImpl->IsReady(); }

std::optional<CTrialOutcome> CTrialUpdater::Evaluate(const CTrialMeasurement& trial) {
    return m_pImpl->Evaluate(trial);
}
