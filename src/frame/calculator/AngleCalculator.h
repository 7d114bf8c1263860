#pragma once
// CAngleCalculator: the angle calculator of the window ("Калькулятор угловых величин"). It adds
// and subtracts angles given in degrees, minutes and seconds, gives the cosine, sine and
// tangent of the result and converts between radians and degrees. The dialog shows its fields
// and forwards what is typed and pressed; every rule lives here.
//
// Minutes and seconds are kept to hundredths, the precision the fields show: a result is
// rounded there and carried, so 59.999 seconds never shows as "60" and minutes never fold to
// 60. Every text of a field fits the field's character limit.

#include <optional>
#include <string>
#include <string_view>

// One angle as its three fields hold it. Minutes and seconds lie in 0 <= value < 60; the
// degrees of the result R lie in 0..359, those typed into A and B may be negative.
struct CCalcAngle {
    int m_nDegrees = 0;
    double m_dMinutes = 0.0;  // whole in the seconds mode, to hundredths without it
    double m_dSeconds = 0.0;  // to hundredths; 0 without the seconds mode

    bool operator==(const CCalcAngle&) const = default;
};

enum class ECalcAngle { A, B, R };
enum class ECalcField { Degrees, Minutes, Seconds };

// The longest text a field takes: degrees 4 characters; minutes 2 with the seconds mode (whole
// minutes) and 5 without it (decimal minutes "59.99"); seconds 5 ("59.99").
int CalcFieldLimit(ECalcField field, bool secondsMode);

class CAngleCalculator {
public:
    // All values 0, the seconds mode on.
    CAngleCalculator() = default;

    const CCalcAngle& Angle(ECalcAngle which) const;
    bool SecondsMode() const { return m_bSeconds; }
    // The value field V: the result of Cos, Sin, Tg and Rad, the radians read by Deg.
    const std::string& Value() const { return m_strValue; }
    void SetValue(std::string text) { m_strValue = std::move(text); }

    // The text a field shows: the degrees as "%d", minutes and seconds with up to two decimals
    // and no trailing zeros ("30.5", "0").
    std::string FieldText(ECalcAngle which, ECalcField field) const;
    // A field of A or B typed: true when taken. An emptied field reads as 0. Refused (false, the
    // value kept, so the field shows its previous value again): a text longer than the field's
    // limit, a degree text that is not a whole number, a minute or second text that is not a
    // number or lies outside 0 <= value < 60 (at hundredths), a minute with a fraction in the
    // seconds mode, the seconds while the seconds mode is off, and any field of R.
    bool Enter(ECalcAngle which, ECalcField field, std::string_view text);

    // " + ": R = A + B, the degrees reduced into 0..359.
    void Add();
    // " ---  ": R = A - B, the degrees reduced into 0..359.
    void Subtract();
    // " C ": A and B back to 0.
    void Clear();
    // "Аргумент": A = R.
    void TakeResult();
    // "Cos", "Sin", "Tg": V = the function of R, "%.6lf". The tangent of 90 and 270 degrees does
    // not exist: V then says so (kTangentUndefined) instead of showing a huge number.
    void Cos();
    void Sin();
    void Tan();
    // "Rad": V = R in radians, "%.6lf".
    void ToRadians();
    // "Deg": R = the angle of |V| radians. False (R kept) when V is not a number.
    bool FromRadians();
    // "Секунды": off folds the seconds into the minutes of A, B and R (to hundredths of a minute),
    // on splits the minutes' fractions into seconds (to hundredths of a second).
    void SetSecondsMode(bool on);

    // R in radians as the functions take it.
    double ResultRadians() const;

private:
    CCalcAngle& Mutable(ECalcAngle which);
    void Combine(int sign);
    void SetFunctionValue(double value);

    CCalcAngle m_A, m_B, m_R;
    std::string m_strValue = "0";
    bool m_bSeconds = true;
};

// V after "Tg" of 90 or 270 degrees.
inline constexpr const char* kTangentUndefined = "не определен";
