#pragma once
// The blunder search's trials without building a network for each. The network of the range is
// built, formed and factorised once with every measurement as it is. A trial leaves one
// measurement out, which changes only a few observations: one side's distance or direction
// angle (a merged mean, or the value of an earlier record, or nothing), one angle, or one
// station's direction pairs and their weight. Those rows are taken out of and put into the
// normal equations by a low-rank update of the solution, of the rank of the rows that differ
// (a few, however many directions the station has), the trial's corrected coordinates are set,
// and the unit weight error is evaluated there exactly as the adjustment does it.
//
// A trial the update cannot reproduce faithfully — a point that would leave the network, names
// that differ only in letter case, a nearly singular trial network — is declined, and the
// caller builds that trial's network the ordinary way.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

class CSurveyObject;

// The measurement a trial leaves out: a distance, direction angle or angle by its position in
// the task's measure set lists, or a direction by its station's position in the task and its
// position among the station's observations.
struct CTrialMeasurement {
    int32_t m_nTask = 0;
    uint16_t m_nKind = 0;  // CMeasureRecord::EKind
    uint32_t m_nPosition = 0;
    uint32_t m_nStation = 0;  // directions only
};

struct CTrialOutcome {
    bool m_bAdjusted = false;
    double m_dMu = 0.0;
};

class CTrialUpdater {
public:
    // N^-1 is kept whole while it has at most this many entries (64 MB); a larger network
    // solves for each station's directions instead.
    static constexpr size_t kWholeInverseLimit = size_t{8} << 20;

    // Prepares the updates over the tasks first..last as they are now. The object must not
    // change until the updater is gone, except for the switched-off marks of trials.
    CTrialUpdater(CSurveyObject& object, int32_t first, int32_t last, size_t wholeInverseLimit = kWholeInverseLimit);
    ~CTrialUpdater();
    CTrialUpdater(const CTrialUpdater&) = delete;
    CTrialUpdater& operator=(const CTrialUpdater&) = delete;

    // False when the network of the range cannot be adjusted as it is; every trial then needs
    // its own network.
    bool IsReady() const;
    // The trial's outcome, or nothing when the trial needs its own network.
    std::optional<CTrialOutcome> Evaluate(const CTrialMeasurement& trial);

private:
    class CImpl;
    std::unique_ptr<CImpl> m_pImpl;
};
