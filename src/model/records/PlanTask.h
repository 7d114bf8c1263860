#pragma once
// The planar network records: a task (CPlanTask) holds stations with their observations and
// traverses with their points. Points are referred to by name. Every measured quantity keeps
// a 16-bit state word: low byte flags, high byte the identifier of its station or traverse.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/angles/AngleValue.h"
#include "core/angles/VerticalAngle.h"
#include "model/Collection.h"

class CProfile;

// Low-byte flags of the 16-bit state words.
namespace state_flags {
inline constexpr uint16_t kSwitchedOff = 0x01;
// Beside kSwitchedOff in a station's observation: off only because the station is; its own
// switch is on, and switching the station on brings it back.
inline constexpr uint16_t kOffWithStation = 0x02;
inline constexpr uint16_t kFromTraverse = 0x20;  // the measurement belongs to a traverse
}  // namespace state_flags

// The owner's identifier kept in the high byte of a state word.
inline int32_t StateOwnerId(uint16_t state) { return state >> 8; }
inline uint16_t WithStateOwnerId(uint16_t state, int32_t id) {
    return static_cast<uint16_t>((state & 0x00FF) | ((id & 0xFF) << 8));
}
inline bool IsSwitchedOff(uint16_t state) { return (state & state_flags::kSwitchedOff) != 0; }
inline bool IsOffWithStation(uint16_t state) {
    return IsSwitchedOff(state) && (state & state_flags::kOffWithStation) != 0;
}
// The measurement's own switch, set by the user: it no longer waits for its station.
inline void SetOwnSwitch(uint16_t& state, bool on) {
    state &= static_cast<uint16_t>(~(state_flags::kSwitchedOff | state_flags::kOffWithStation));
    if (!on) state |= state_flags::kSwitchedOff;
}

class CDistanceMeasurement {
public:
    enum EInstrument : uint16_t { kDistanceMeter = 1, kTape = 2 };
    enum EReduction : uint16_t { kFromHeightDifference = 0, kFromHeights = 1, kFromVerticalAngle = 2 };

    uint16_t m_nState = 0;
    uint16_t m_nInstrument = kDistanceMeter;
    double m_dSlope = 0.0;       // measured length D, metres
    double m_dHorizontal = 0.0;  // reduced to the horizontal d, metres
    uint16_t m_nReduction = kFromVerticalAngle;
    double m_dReduction1 = 0.0;  // height difference h, or height H1
    double m_dReduction2 = 0.0;  // height H2
    CVerticalAngle m_VerticalAngle;
    uint16_t m_bReduce = 0;      // reduce to the horizontal at all
    double m_dError = 0.01;      // standard error, metres

    // Sets m_dHorizontal from the measured length and the reduction mode.
    void Reduce();
    // " ,Светодальномер" or " ,Мерная лента": appended to measurement descriptions.
    std::string GetInstrumentName() const;

    bool operator==(const CDistanceMeasurement&) const = default;
};

class CObservation {
public:
    std::string m_strTarget;
    CAngleValue m_Direction;
    uint16_t m_nDirectionState = 0;
    bool m_bHasDistance = false;
    CDistanceMeasurement m_Distance;
    bool m_bHasAzimuth = false;
    CAngleValue m_Azimuth;
    double m_dAzimuthError = 10.0;  // seconds
    uint16_t m_nAzimuthState = 0;

    bool operator==(const CObservation&) const = default;
};

class CStation {
public:
    std::string m_strName;
    uint16_t m_nState = 0;
    double m_dDirectionError = 10.0;  // seconds
    double m_dDistanceError = 0.01;   // metres
    double m_dAzimuthError = 10.0;    // seconds
    std::vector<CObservation> m_Observations;

    // A station whose errors start from "Err PN Station", "Err PNS Dist", "Err PNS DU".
    static std::unique_ptr<CStation> FromProfile(const CProfile& profile);

    int32_t GetId() const { return StateOwnerId(m_nState); }
    // Sets the identifier, also in the state words of the observations.
    void SetId(int32_t id);
    bool IsSwitchedOff() const { return ::IsSwitchedOff(m_nState); }
    // Switches the station and every part of its observations off; a part that was on is
    // marked as off only with the station (kOffWithStation).
    void SwitchOff();
    // Switches the station on again and with it the parts it switched off; a part switched off
    // on its own (after a blunder search, say) stays off.
    void SwitchOn();
    // Whether a part carries the mark of being off only with the station.
    bool HasPartsOffWithStation() const;
    // For a station read switched off from a form that does not tell which parts were off on
    // their own: every part that is off is taken as off only with the station, so that
    // switching the station on brings all of them back, as it always did.
    void TakePartsAsOffWithStation();

    bool operator==(const CStation&) const = default;
};

class CTraversePoint {
public:
    std::string m_strName;
    bool m_bHasAngle = false;
    CAngleValue m_Angle;
    double m_dAngleError = 15.0;  // seconds
    uint16_t m_nAngleState = 0;
    bool m_bHasDistance = false;
    CDistanceMeasurement m_Distance;  // to the next point
    bool m_bHasAzimuth = false;
    CAngleValue m_Azimuth;
    double m_dAzimuthError = 30.0;  // seconds
    uint16_t m_nAzimuthState = 0;

    bool operator==(const CTraversePoint&) const = default;
};

class CTraverse {
public:
    uint16_t m_nState = 0;
    double m_dAngleError = 15.0;     // seconds
    double m_dDistanceError = 0.01;  // metres
    double m_dAzimuthError = 30.0;   // seconds
    bool m_bTraverseFlag = true;
    std::vector<CTraversePoint> m_Points;

    int32_t GetId() const { return StateOwnerId(m_nState); }
    // Sets the identifier, also in the state words of the points' measurements.
    void SetId(int32_t id);

    bool operator==(const CTraverse&) const = default;
};

class CPlanTask {
public:
    CPlanTask() = default;
    CPlanTask(const CPlanTask&) = delete;
    CPlanTask& operator=(const CPlanTask&) = delete;

    uint32_t m_nStatus = 0;  // low 16 bits: 0 nothing computed, 1 approximate, 2 adjusted
    int32_t m_nId = 0;
    std::string m_strName;
    bool m_bTaskFlag = true;  // drawn on the scheme
    CCollection<CStation> m_Stations{kMaxSmallId};
    CCollection<CTraverse> m_Traverses{kMaxSmallId};
    double m_dTraverseAngleError = 15.0;
    double m_dTraverseDistanceError = 0.01;
    double m_dTraverseAzimuthError = 30.0;

    int32_t GetId() const { return m_nId; }
    void SetId(int32_t id) { m_nId = id; }
    // "Задача без названия" for an empty name.
    std::string GetDisplayName() const;
};

class CPlanTaskList : public CCollection<CPlanTask> {
public:
    // Statements written after a planar adjustment: bit 0 precision, bit 1 coordinates, bit 2
    // adjusted measurements; 0 leaves the report as it was.
    uint16_t m_nStatements = 3;
};

// Messages given when a task cannot take another station, traverse or levelling line.
inline constexpr const char* kTooManyStations =
    "В задаче не может быть больше 255 станций. Станция %s не добавлена.";
inline constexpr const char* kTooManyUnnamedStations =
    "В задаче не может быть больше 255 станций. Станция не добавлена.";
// The station's message, naming the station when it has a name.
std::string TooManyStationsText(const std::string& name);
inline constexpr const char* kTooManyTraverses =
    "В задаче не может быть больше 255 ходов. Ход не добавлен.";
inline constexpr const char* kTooManyLines =
    "В задаче не может быть больше 255 ходов нивелирования. Ход не добавлен.";
// The same records named in a list of what a reading left out.
inline constexpr const char* kDroppedStation = "станция %s";
inline constexpr const char* kDroppedTraverse = "ход";
inline constexpr const char* kDroppedHeightLine = "ход нивелирования";
