#pragma once
// CControlPoint: one point of a catalogue (control points, or design points): name,
// coordinates, height, flag word, standard errors and code.

#include <cstdint>
#include <string>

// Bits of CControlPoint::m_nFlags.
namespace point_flags {
inline constexpr uint32_t kInitial = 0x001;     // X and Y given (a fixed point in plan)
inline constexpr uint32_t kHeightGiven = 0x002; // H given
inline constexpr uint32_t kComputed = 0x004;    // X and Y computed
inline constexpr uint32_t kOrienting = 0x020;   // orienting point
inline constexpr uint32_t kMarkF = 0x040;       // the "Ф" mark
inline constexpr uint32_t kHidden = 0x080;      // not drawn on the scheme
inline constexpr uint32_t kMark100 = 0x100;     // a further mark kept from the file
}  // namespace point_flags

class CControlPoint {
public:
    CControlPoint() = default;
    explicit CControlPoint(std::string name) : m_strName(std::move(name)) {}

    std::string m_strName;
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dH = 0.0;
    uint32_t m_nFlags = 0;
    double m_dMx = 0.0;
    double m_dMy = 0.0;
    double m_dMxy = 0.0;
    std::string m_strCode;

    // Coordinates usable by computations: given or computed.
    bool HasPlanCoordinates() const {
        return (m_nFlags & (point_flags::kInitial | point_flags::kComputed)) != 0;
    }
    bool IsInitial() const { return (m_nFlags & point_flags::kInitial) != 0; }

    bool operator==(const CControlPoint&) const = default;
};
