#pragma once
// CProfile: the program-wide settings store (the per-user INI file on disk, an in-memory map in
// tests). Every value is a 32-bit integer or a text kept under its value name in the section
// "TAV 5.0". The defaults of every known value live in one table here, so a store without any
// values (a new user) reads exactly the defaults.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

inline constexpr const char* kProfileSection = "TAV 5.0";

class CProfile {
public:
    virtual ~CProfile() = default;
    // The stored integer, or nullopt when the store holds no such value.
    virtual std::optional<int32_t> ReadInt(const std::string& name) const = 0;
    virtual void WriteInt(const std::string& name, int32_t value) = 0;
    virtual std::optional<std::string> ReadString(const std::string& name) const = 0;
    virtual void WriteString(const std::string& name, const std::string& value) = 0;

    // The stored integer, else the default of the table (0 for a name the table lacks).
    int32_t GetInt(const std::string& name) const;
    std::string GetString(const std::string& name, const std::string& fallback = {}) const;
};

// A store held in memory: tests, and the CLI when no store is wanted.
class CMemoryProfile : public CProfile {
public:
    std::optional<int32_t> ReadInt(const std::string& name) const override;
    void WriteInt(const std::string& name, int32_t value) override;
    std::optional<std::string> ReadString(const std::string& name) const override;
    void WriteString(const std::string& name, const std::string& value) override;
    const std::map<std::string, std::string>& Values() const { return m_Values; }

private:
    std::map<std::string, std::string> m_Values;
};

// The default of a known integer value name (nullopt for an unknown name).
std::optional<int32_t> ProfileDefault(const std::string& name);

// Value names of the store.
namespace profile {
inline constexpr const char* kAzimuthsEnabled = "DU Enabled";
inline constexpr const char* kImportMarks = "Import Marks";
inline constexpr const char* kZeroInput = "Zero Input";
inline constexpr const char* kCodeLength = "Code Length";
// 1: the planar adjustment repeats its linearised step until it converges; 0 (default): one step.
inline constexpr const char* kIterateAdjustment = "Iterate Adjustment";
inline constexpr const char* kErrMx = "Err Mx";
inline constexpr const char* kErrMy = "Err My";
inline constexpr const char* kErrMxy = "Err Mxy";
inline constexpr const char* kErrStation = "Err PN Station";
inline constexpr const char* kErrStationDistance = "Err PNS Dist";
inline constexpr const char* kErrStationAzimuth = "Err PNS DU";
inline constexpr const char* kErrTraverseAngle = "Err PNP Ang";
inline constexpr const char* kErrTraverseDistance = "Err PNP Dist";
inline constexpr const char* kErrTraverseAzimuth = "Err PNP DU";
inline constexpr const char* kErrDirection = "Err Direct";
inline constexpr const char* kErrLevelling = "Err NV H";
inline constexpr const char* kWndState = "Wnd State";
inline constexpr const char* kWndLeft = "Wnd Left";
inline constexpr const char* kWndTop = "Wnd Top";
inline constexpr const char* kWndWidth = "Wnd Width";
inline constexpr const char* kWndHeight = "Wnd Height";
inline constexpr const char* kSplitH = "Split H";
inline constexpr const char* kSplitV = "Split V";
inline constexpr const char* kTestSignificance = "Test Significance";
inline constexpr const char* kTestPower = "Test Power";
inline constexpr const char* kEllipseConfidence = "Ellipse Confidence";
}  // namespace profile

// Indices of LoadStandardError / SaveStandardError, in the store's order.
enum EStandardError {
    kStdErrMx = 0,
    kStdErrMy,
    kStdErrMxy,
    kStdErrStation,
    kStdErrStationDistance,
    kStdErrStationAzimuth,
    kStdErrTraverseAngle,
    kStdErrTraverseDistance,
    kStdErrTraverseAzimuth,
    kStdErrDirection,
    kStdErrLevelling,
    kStdErrCount
};

// Standard errors are stored in thousandths of their unit: read as value * 0.001.
double LoadStandardError(const CProfile& profile, int index);
// Stores value * 1000 truncated toward zero (0.0149 is stored as 14).
void SaveStandardError(CProfile& profile, int index, double value);
// The value name of a standard-error index.
const char* StandardErrorName(int index);

// A code number in decimal, zero-padded to "Code Length" digits (a longer code is kept whole).
std::string GetCodeText(const CProfile& profile, long long code);
