/*
 * Implements planar record behaviour. It reduces measured distances to horizontal and builds
 * stations from stored standard errors. It stamps owner identifiers into the state words of
 * station and traverse parts, and switches a station and its observations off and on.
 */
#include "model/records/PlanTask.h"

#include <cmath>

#include "core/text/Format.h"
#include "model/settings/Profile.h"

void CDistanceMeasurement::Reduce() {
    // With reduction off, the horizontal length is the slope length as measured.
    if (!m_bReduce) {
        m_dHorizontal = m_dSlope;
        return;
    }
    double squared = 0.0;
    switch (m_nReduction) {
        case kFromHeightDifference:
            // A 100 m slope with a height difference of 6 m gives sqrt(10000 − 36) ≈ 99.82 m.
            squared = m_dSlope * m_dSlope - m_dReduction1 * m_dReduction1;
            break;
        case kFromHeights: {
            // Only the difference of the two heights matters, and squaring makes its sign
            // irrelevant.
            double dh = m_dReduction2 - m_dReduction1;
            squared = m_dSlope * m_dSlope - dh * dh;
            break;
        }
        case kFromVerticalAngle:
            // fabs keeps the length positive when the cosine of the angle is negative.
            m_dHorizontal = std::fabs(m_dSlope * std::cos(m_VerticalAngle.ToRadians()));
            return;
        default:
            return;
    }
    // A height difference longer than the measured line cannot be reduced; the horizontal
    // length stays as it was rather than becoming a non-number.
    if (!(squared >= 0.0)) return;
    m_dHorizontal = std::sqrt(squared);
}

std::string CDistanceMeasurement::GetInstrumentName() const {
    return m_nInstrument == kTape ? " ,Мерная лента" : " ,Светодальномер";
}

std::unique_ptr<CStation> CStation::FromProfile(const CProfile& profile) {
    auto station = std::make_unique<CStation>();
    station->m_dDirectionError = LoadStandardError(profile, kStdErrStation);
    station->m_dDistanceError = LoadStandardError(profile, kStdErrStationDistance);
    station->m_dAzimuthError = LoadStandardError(profile, kStdErrStationAzimuth);
    return station;
}

void CStation::SetId(int32_t id) {
    m_nState = WithStateOwnerId(m_nState, id);
    for (CObservation& observation : m_Observations) {
        observation.m_nDirectionState = WithStateOwnerId(observation.m_nDirectionState, id);
        observation.m_Distance.m_nState = WithStateOwnerId(observation.m_Distance.m_nState, id);
        observation.m_nAzimuthState = WithStateOwnerId(observation.m_nAzimuthState, id);
    }
}

namespace {

// The state words of an observation's parts: its direction, its distance, its direction angle.
template <class Observations, class F>
void ForEachPart(Observations& observations, F f) {
    for (auto& observation : observations) {
        f(observation.m_nDirectionState);
        f(observation.m_Distance.m_nState);
        f(observation.m_nAzimuthState);
    }
}

// The two bits together mark a part that is off only because its station is. SwitchOn clears
// exactly these bits, so parts switched off on their own stay off.
constexpr uint16_t kOffWithStationFlags = state_flags::kSwitchedOff | state_flags::kOffWithStation;

}  // namespace

void CStation::SwitchOff() {
    m_nState |= state_flags::kSwitchedOff;
    ForEachPart(m_Observations, [](uint16_t& state) {
        // A part already off keeps its state without the mark, so SwitchOn leaves it off.
        if (!::IsSwitchedOff(state)) state |= kOffWithStationFlags;
    });
}

void CStation::SwitchOn() {
    m_nState &= static_cast<uint16_t>(~state_flags::kSwitchedOff);
    ForEachPart(m_Observations, [](uint16_t& state) {
        if (IsOffWithStation(state)) state &= static_cast<uint16_t>(~kOffWithStationFlags);
    });
}

bool CStation::HasPartsOffWithStation() const {
    bool marked = false;
    // True when any part of any observation carries the with-station mark.
    ForEachPart(m_Observations, [&marked](uint16_t state) { marked = marked || IsOffWithStation(state); });
    return marked;
}

void CStation::TakePartsAsOffWithStation() {
    ForEachPart(m_Observations, [](uint16_t& state) {
        // Marks every part already off as off with the station, so the next SwitchOn turns them
        // all back on.
        if (::IsSwitchedOff(state)) state |= state_flags::kOffWithStation;
    });
}

void CTraverse::SetId(int32_t id) {
    m_nState = WithStateOwnerId(m_nState, id);
    auto stamp = [id](uint16_t& state) {
        // Unlike CStation::SetId, this also sets kFromTraverse on each part on every call.
        state = static_cast<uint16_t>(WithStateOwnerId(state, id) | state_flags::kFromTraverse);
    };
    for (CTraversePoint& point : m_Points) {
        stamp(point.m_nAngleState);
        stamp(point.m_Distance.m_nState);
        stamp(point.m_nAzimuthState);
    }
}

std::string CPlanTask::GetDisplayName() const {
    return m_strName.empty() ? "Задача без названия" : m_strName;
}

std::string TooManyStationsText(const std::string& name) {
    // An empty name selects the fixed text that carries no name.
    return name.empty() ? std::string(kTooManyUnnamedStations) : Format(kTooManyStations, name);
}
