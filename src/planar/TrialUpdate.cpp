/*
 * Estimates how the unit weight error of an adjustment changes when one measurement is left out,
 * without forming and factorizing the normal equations again. CImpl prepares everything once. It
 * builds the traced network, factorizes its normal system, solves the full correction, and maps
 * every set position and station direction to the record and network part it fed. For each trial,
 * EditNetwork changes the affected station or side and collects its observation rows before and
 * after the change. CorrectionChange turns those rows into a change of the corrections with the
 * Woodbury identity, and OutcomeAt evaluates the error at the changed coordinates. CNetworkEdit
 * undoes the network change when the trial ends, and running out of memory gives a not-ready
 * updater or an empty outcome.
 */
#include "planar/TrialUpdate.h"

#include <cmath>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include <Eigen/Dense>

#include "model/SurveyObject.h"
#include "planar/MeasureList.h"
#include "planar/NetworkTrace.h"
#include "planar/NormalSystem.h"
#include "planar/PlanNetwork.h"

namespace {

// Columns of N^-1 are kept while they take no more than this many values (64 MB).
constexpr size_t kInverseCacheLimit = size_t{8} << 20;
// A trial network whose update is this close to singular is built and solved the ordinary way,
// so that it is refused or solved exactly as the adjustment would.
constexpr double kSmallestCapacitanceValue = 1e-6;

// Where the measurements of one task went: the record of each set position, and of each
// station position.
struct CTaskRecords {
    CMeasureSet m_Set;
    // Each vector is indexed by set position, or by station position in m_StationRecord, and holds
    // the index of the record in the trace; -1 marks a position that fed no record.
    std::vector<int32_t> m_DistanceRecord;
    std::vector<int32_t> m_AzimuthRecord;
    std::vector<int32_t> m_AngleRecord;
    std::vector<int32_t> m_StationRecord;
};

// Compares the names exactly, both ways around. MakeGroupRecord must return the same two points as
// the original record, or the trial is declined.
bool SameUnorderedPair(const CMeasureRecord& a, const CMeasureRecord& b) {
    return (a.m_strName1 == b.m_strName1 && a.m_strName2 == b.m_strName2) ||
           (a.m_strName1 == b.m_strName2 && a.m_strName2 == b.m_strName1);
}

bool SameTriple(const CMeasureRecord& a, const CMeasureRecord& b) {
    return a.m_strName1 == b.m_strName1 && a.m_strName2 == b.m_strName2 && a.m_strName3 == b.m_strName3;
}

// The rows of an edited station or side must be finite throughout. A single non-finite weight,
// free term or coefficient would spoil the whole Woodbury update.
bool AllFinite(const std::vector<CLinearObservation>& rows) {
    for (const CLinearObservation& row : rows) {
        if (!std::isfinite(row.m_dWeight) || !std::isfinite(row.m_dFree)) return false;
        for (int t = 0; t < row.m_nTerms; ++t)
            if (!std::isfinite(row.m_Coefficient[t])) return false;
    }
    return true;
}

// A change of the network made for one trial and taken back when the trial ends.
class CNetworkEdit {
public:
    CNetworkEdit() = default;
    CNetworkEdit(const CNetworkEdit&) = delete;
    CNetworkEdit& operator=(const CNetworkEdit&) = delete;
    // Runs Undo when the trial's scope ends, so every exit from EvaluateTrial, including a thrown
    // exception, puts the network back.
    ~CNetworkEdit() { Undo(); }

    // Saves a copy of the whole side before it changes, so Undo can write back its values and its
    // flags together.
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
        // Clearing the pointers makes a second Undo, such as the destructor's after an explicit
        // one, do nothing.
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
    // Running out of memory while preparing leaves the updater not ready, and every later Evaluate
    // returns no outcome.
    CImpl(CSurveyObject& object, int32_t first, int32_t last) {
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
        // A system that cannot be formed or factorized leaves m_bReady false. m_FullCorrection is
        // the correction of the full network, and every trial adds its change to it.
        if (!FormAndFactorize(*m_pNetwork, false, m_System, failure) || !m_System.m_pSolver) return;
        m_FullCorrection = m_System.m_pSolver->Solve(m_System.m_Rhs);
        // Stores the coordinates the points hold before any correction, in Points() order.
        // OutcomeAt moves the points from these and puts them back.
        for (const CNetPoint* point : m_pNetwork->Points()) m_Approximate.emplace_back(point->m_dX, point->m_dY);
        const size_t m = static_cast<size_t>(m_FullCorrection.size());
        if (m * m <= kInverseCacheLimit) m_InverseColumns.resize(m);
        // With zero change this is the outcome of the full network. EvaluateTrial returns it when
        // a trial does not change the network.
        m_FullOutcome = OutcomeAt(Eigen::VectorXd::Zero(static_cast<Eigen::Index>(m)));
        m_bReady = true;
    }

    void IndexRecords(CSurveyObject& object, int32_t first, int32_t last) {
        for (CPlanTask& task : object.m_PlanTasks) {
            // Takes only the first task holding a number, in the same way CollectMeasurements
            // does, so the set positions line up with the records of the trace.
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
                    // A station record is tied to its station position and not to set members.
                    if (record.m_nStation >= 0) task->second.m_StationRecord[record.m_nStation] = static_cast<int32_t>(r);
                    break;
            }
            if (owner)
                for (uint32_t member : record.m_Members) (*owner)[member] = static_cast<int32_t>(r);

            const CRecordTrace& trace = m_Trace.m_Traces[r];
            // m_Entries counts, for each point, how many records entered it. A point's count tells
            // whether anything else would still enter it once a record is taken away.
            for (const CNetPoint* point : trace.m_Entered) ++m_Entries[point];
            // Writers are listed in trace order. The last writer of a side is the one whose value
            // the side holds.
            if (trace.m_pSide && record.m_nKind == CMeasureRecord::kDistance)
                m_DistanceWriters[trace.m_pSide].push_back(r);
            if (trace.m_pSide && record.m_nKind == CMeasureRecord::kAzimuth)
                m_AzimuthWriters[trace.m_pSide].push_back(r);
        }
    }

    // The record a measurement went into, or -1.
    int32_t RecordOf(const CTrialMeasurement& trial, const CTaskRecords& records) const {
        // A position past the end of the list counts as feeding no record, as -1 does.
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
        // Counts how many times this record entered each point. For example, a point entered twice
        // in all, both times by this record, would be entered by nothing once the record is gone.
        for (const CNetPoint* point : trace.m_Entered) ++lost[point];
        for (const auto& [point, count] : lost)
            if (m_Entries.at(point) <= count) return false;
        return true;
    }

    enum class EEdit { None, Done, Declined };

    // Changes the network to the trial's; None when the trial's network is the full one.
    EEdit EditNetwork(const CTrialMeasurement& trial, CNetworkEdit& edit, std::vector<CLinearObservation>& oldRows,
                      std::vector<CLinearObservation>& newRows) {
        auto task = m_Tasks.find(trial.m_nTask);
        if (task == m_Tasks.end()) return EEdit::Declined;
        const int32_t r = RecordOf(trial, task->second);
        if (r < 0) return EEdit::Declined;
        const CMeasureRecord& record = m_Trace.m_Records[r];
        const CRecordTrace& trace = m_Trace.m_Traces[r];

        // A station trial removes one direction. m_nPosition is looked up among the record's
        // members to find its place, and m_DirectionOf then gives the index of that direction in
        // the station.
        if (record.m_nKind == CMeasureRecord::kStation) {
            size_t j = 0;
            while (j < record.m_Members.size() && record.m_Members[j] != trial.m_nPosition) ++j;
            if (j == record.m_Members.size()) return EEdit::Declined;
            const int32_t d = trace.m_DirectionOf[j];
            if (d < 0) return EEdit::None;  // the direction never entered the network
            CNetStation* station = trace.m_pStation;
            const CNetPoint* target = station->Target(station->m_Directions[d]);
            // Declines when this direction is the only entry of its target point, since removing
            // it would leave that point undetermined.
            if (m_Entries.at(target) <= 1) return EEdit::Declined;
            // The old rows must be formed before the edit and the new rows after it; the Woodbury
            // update takes out the first and puts in the second.
            AppendStationObservations(*m_pNetwork, *station, oldRows);
            edit.SaveStation(station);
            station->m_Directions.erase(station->m_Directions.begin() + d);
            AppendStationObservations(*m_pNetwork, *station, newRows);
            return EEdit::Done;
        }

        // Removes the trial's member from the group. The remaining members are merged again, and
        // their names must match the record's, or the trial is declined.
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
            AppendStationObservations(*m_pNetwork, *station, oldRows);
            edit.SaveStation(station);
            if (remaining) {
                // The angle is carried by the station's second direction, with the station's
                // error. With no members left, the station loses its directions.
                station->m_Directions[1].m_dValue = remaining->m_dValue;
                station->m_dError = remaining->m_dError;
            } else {
                station->m_Directions.clear();
            }
            AppendStationObservations(*m_pNetwork, *station, newRows);
            return EEdit::Done;
        }

        CNetSide* side = trace.m_pSide;
        if (side == nullptr) return EEdit::None;
        const bool distance = record.m_nKind == CMeasureRecord::kDistance;
        const std::vector<size_t>& writers = (distance ? m_DistanceWriters : m_AzimuthWriters).at(side);
        // A later record overwrites this one's value: the side does not change.
        if (writers.back() != static_cast<size_t>(r)) return EEdit::None;
        const CMeasureRecord* source = remaining ? &*remaining : nullptr;
        // With no member left, the side falls back to the previous writer's value. With no
        // previous writer either, the measured flag is cleared.
        if (!source && writers.size() >= 2) source = &m_Trace.m_Records[writers[writers.size() - 2]];

        AppendSideObservations(*side, oldRows);
        edit.SaveSide(side);
        if (distance) {
            if (source) {
                side->m_dDistance = source->m_dValue;
                side->m_dDistanceError = source->m_dError;
            } else {
                side->m_nFlags &= ~CNetSide::kDistanceMeasured;
            }
        } else if (source) {
            const CNetPoint* from = m_pNetwork->FindPoint(source->m_strName1, false);
            // The direction angle is set from the source's first named point, which must be one of
            // the side's two ends.
            if (from != side->m_pFirst && from != side->m_pSecond) return EEdit::Declined;
            side->SetAzimuthFrom(from, source->m_dValue);
            side->m_dAzimuthError = source->m_dError;
        } else {
            side->m_nFlags &= ~CNetSide::kAzimuthMeasured;
        }
        AppendSideObservations(*side, newRows);
        return EEdit::Done;
    }

    // Solves N x = e_unknown only on the first request and keeps the column in the cache for later
    // trials.
    const Eigen::VectorXd& InverseColumn(int unknown) {
        Eigen::VectorXd& column = m_InverseColumns[unknown];
        if (column.size() == 0) column = m_System.m_pSolver->Solve(Eigen::VectorXd::Unit(m_FullCorrection.size(), unknown));
        return column;
    }

    // N^-1 a for one row a.
    Eigen::VectorXd ApplyInverse(const CLinearObservation& row) {
        const Eigen::Index m = m_FullCorrection.size();
        // Without the cache, one solve per row. With it, the row's few terms combine the cached
        // columns of N^-1.
        if (m_InverseColumns.empty()) {
            Eigen::VectorXd a = Eigen::VectorXd::Zero(m);
            for (int t = 0; t < row.m_nTerms; ++t) a[row.m_Unknown[t]] += row.m_Coefficient[t];
            return m_System.m_pSolver->Solve(a);
        }
        Eigen::VectorXd z = Eigen::VectorXd::Zero(m);
        for (int t = 0; t < row.m_nTerms; ++t) z += row.m_Coefficient[t] * InverseColumn(row.m_Unknown[t]);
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

    // The change of the corrections when the old rows leave the normal equations and the new
    // ones enter them (Woodbury identity on the scaled rows); nothing when the trial network is
    // too close to singular for the update to be trusted.
    std::optional<Eigen::VectorXd> CorrectionChange(const std::vector<CLinearObservation>& oldRows,
                                                    const std::vector<CLinearObservation>& newRows) {
        // p is the number of rows: the old rows come first and count negatively, then the new rows
        // count positively.
        const Eigen::Index p = static_cast<Eigen::Index>(oldRows.size() + newRows.size());
        const Eigen::Index m = m_FullCorrection.size();
        std::vector<const CLinearObservation*> rows;
        for (const CLinearObservation& row : oldRows) rows.push_back(&row);
        for (const CLinearObservation& row : newRows) rows.push_back(&row);
        // No row changed, so the corrections do not change.
        if (p == 0) return Eigen::VectorXd::Zero(m);

        // Row k scaled by sqrt(w): N' = N + sum sign_k a_k a_k^T, L' = L + sum sign_k sqrt(w) l a_k.
        Eigen::VectorXd sign(p), scale(p), free(p);
        Eigen::MatrixXd z(m, p);
        for (Eigen::Index k = 0; k < p; ++k) {
            sign[k] = k < static_cast<Eigen::Index>(oldRows.size()) ? -1.0 : 1.0;
            scale[k] = std::sqrt(rows[k]->m_dWeight);
            free[k] = sign[k] * scale[k] * rows[k]->m_dFree;
            // Column k of Z is N^-1 times the scaled row, sqrt(w) a_k.
            z.col(k) = scale[k] * ApplyInverse(*rows[k]);
        }
        // I + S U'^T N^-1 U' with S the signs, and U'^T x_full.
        Eigen::MatrixXd capacitance = Eigen::MatrixXd::Identity(p, p);
        Eigen::VectorXd projected(p);
        for (Eigen::Index i = 0; i < p; ++i) {
            capacitance.row(i) += sign[i] * scale[i] * RowTimes(*rows[i], z);
            projected[i] = scale[i] * Dot(*rows[i], m_FullCorrection);
        }
        // The singular values come sorted in decreasing order, so values[p - 1] is the smallest
        // one.
        const Eigen::JacobiSVD<Eigen::MatrixXd> svd(capacitance);
        const Eigen::VectorXd& values = svd.singularValues();
        if (!values.allFinite() || values[p - 1] < kSmallestCapacitanceValue) return std::nullopt;

        // U'^T y with y = x_full + Z' b'.
        const Eigen::VectorXd zb = z * free;
        Eigen::VectorXd t = projected;
        for (Eigen::Index i = 0; i < p; ++i) t[i] += scale[i] * Dot(*rows[i], zb);
        // From the Woodbury identity: with y = x_full + Z b' and t = U'^T y, the new correction is
        // y - Z C^-1 S t, so the change is Z (b' - C^-1 S t).
        const Eigen::VectorXd s = free - capacitance.fullPivLu().solve(sign.cwiseProduct(t));
        return z * s;
    }

    // The outcome with the corrections x_full + change: the coordinates set, the unit weight
    // error at them, the coordinates put back.
    CTrialOutcome OutcomeAt(const Eigen::VectorXd& change) {
        const std::vector<CNetPoint*>& points = m_pNetwork->Points();
        CTrialOutcome outcome;
        bool finite = true;
        for (size_t k = 0; k < points.size(); ++k) {
            CNetPoint* point = points[k];
            const int i = point->m_nUnknown;
            // Initial points have no unknown and keep their coordinates.
            if (i < 0) continue;
            point->m_dX = m_Approximate[k].first + (m_FullCorrection[2 * i] + change[2 * i]);
            point->m_dY = m_Approximate[k].second + (m_FullCorrection[2 * i + 1] + change[2 * i + 1]);
            finite = finite && std::isfinite(point->m_dX) && std::isfinite(point->m_dY);
        }
        // Non-finite coordinates, or a divisor of zero, leave the outcome at its defaults with no
        // unit weight error.
        if (finite) {
            const CResidualSums sums = ComputeResidualSums(*m_pNetwork);
            if (sums.Divisor() != 0.0) {
                outcome.m_dMu = std::sqrt(sums.m_dSum / sums.Divisor());
                outcome.m_bAdjusted = std::isfinite(outcome.m_dMu);
            }
        }
        // Puts the approximate coordinates back, so that every trial starts from the coordinates
        // the system was formed at.
        for (size_t k = 0; k < points.size(); ++k) {
            points[k]->m_dX = m_Approximate[k].first;
            points[k]->m_dY = m_Approximate[k].second;
        }
        return outcome;
    }

    std::optional<CTrialOutcome> EvaluateTrial(const CTrialMeasurement& trial) {
        // Declared first so that it is destroyed last. The outcome is computed on the edited
        // network, and the network is restored only after OutcomeAt returns.
        CNetworkEdit edit;
        std::vector<CLinearObservation> oldRows;
        std::vector<CLinearObservation> newRows;
        switch (EditNetwork(trial, edit, oldRows, newRows)) {
            case EEdit::Declined: return std::nullopt;
            case EEdit::None: return m_FullOutcome;
            case EEdit::Done: break;
        }
        if (!AllFinite(oldRows) || !AllFinite(newRows)) return std::nullopt;
        const std::optional<Eigen::VectorXd> change = CorrectionChange(oldRows, newRows);
        if (!change) return std::nullopt;
        return OutcomeAt(*change);
    }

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
    std::vector<Eigen::VectorXd> m_InverseColumns;  // empty when not kept
    CTrialOutcome m_FullOutcome;
};

// Prepares everything at construction. IsReady tells whether that worked.
CTrialUpdater::CTrialUpdater(CSurveyObject& object, int32_t first, int32_t last)
    : m_pImpl(std::make_unique<CImpl>(object, first, last)) {}

CTrialUpdater::~CTrialUpdater() = default;

bool CTrialUpdater::IsReady() const { return m_pImpl->IsReady(); }

// Forwards to the implementation. No outcome means the trial was declined, was too close to
// singular, was not finite, or ran out of memory.
std::optional<CTrialOutcome> CTrialUpdater::Evaluate(const CTrialMeasurement& trial) {
    return m_pImpl->Evaluate(trial);
}
