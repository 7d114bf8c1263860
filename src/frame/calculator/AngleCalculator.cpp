#include "frame/calculator/AngleCalculator.h"

#include <cmath>
#include <cstdlib>

#include "core/angles/AngleConstants.h"
#include "core/text/Format.h"
#include "frame/NumberInput.h"

namespace {

// The calculator counts the part of an angle below its degrees in hundredths of its last field:
// of a second in the seconds mode, of a minute without it. Whole numbers carry exactly.
constexpr long long kHundredthsPerMinute = 6000;  // of a second
constexpr long long kHundredthsPerField = 6000;   // 60.00 of a minute or of a second
constexpr long long kTurnDegrees = 360;
constexpr int kDegreeLimit = 9999;  // the widest number the degree field holds

long long HundredthsPerDegree(bool seconds) { return seconds ? 60 * kHundredthsPerMinute : kHundredthsPerField; }

long long Hundredths(double value) { return std::llround(value * 100.0); }

// The part below the degrees, in hundredths of the last field (never negative).
long long RestOf(const CCalcAngle& angle, bool seconds) {
    if (seconds) return std::llround(angle.m_dMinutes * kHundredthsPerMinute) + Hundredths(angle.m_dSeconds);
    return Hundredths(angle.m_dMinutes);
}

// Degrees and a part below them (which may exceed a degree) back into the three fields; the part
// carries into the degrees.
CCalcAngle Compose(long long degrees, long long rest, bool seconds) {
    const long long perDegree = HundredthsPerDegree(seconds);
    degrees += rest / perDegree;
    rest %= perDegree;
    CCalcAngle angle;
    // A carry must not make the degrees wider than their field; one turn more or less is the
    // same angle.
    if (degrees > kDegreeLimit || degrees < -kDegreeLimit) degrees %= kTurnDegrees;
    angle.m_nDegrees = static_cast<int>(degrees);
    if (seconds) {
        angle.m_dMinutes = static_cast<double>(rest / kHundredthsPerMinute);
        angle.m_dSeconds = static_cast<double>(rest % kHundredthsPerMinute) / 100.0;
    } else {
        angle.m_dMinutes = static_cast<double>(rest) / 100.0;
    }
    return angle;
}

// A count of hundredths from the start of the turn, reduced into one turn.
CCalcAngle ComposeWithinTurn(long long total, bool seconds) {
    const long long perDegree = HundredthsPerDegree(seconds);
    const long long turn = kTurnDegrees * perDegree;
    total %= turn;
    if (total < 0) total += turn;
    return Compose(total / perDegree, total % perDegree, seconds);
}

long long TotalOf(const CCalcAngle& angle, bool seconds) {
    return angle.m_nDegrees * HundredthsPerDegree(seconds) + RestOf(angle, seconds);
}

// The seconds folded into the minutes, to hundredths of a minute.
CCalcAngle Fold(const CCalcAngle& angle) {
    const long long seconds = RestOf(angle, true);
    return Compose(angle.m_nDegrees, (seconds + 30) / 60, false);
}

// The minutes' fractions split into seconds, to hundredths of a second.
CCalcAngle Split(const CCalcAngle& angle) {
    return Compose(angle.m_nDegrees, std::llround(angle.m_dMinutes * kHundredthsPerMinute), true);
}

std::string HundredthsText(double value) {
    const long long hundredths = Hundredths(value);
    std::string text = std::to_string(hundredths / 100);
    const long long fraction = std::llabs(hundredths % 100);
    if (fraction == 0) return text;
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    return text;
}

}  // namespace

int CalcFieldLimit(ECalcField field, bool secondsMode) {
    switch (field) {
    case ECalcField::Degrees: return 4;
    case ECalcField::Minutes: return secondsMode ? 2 : 5;
    case ECalcField::Seconds: return 5;
    }
    return 0;
}

const CCalcAngle& CAngleCalculator::Angle(ECalcAngle which) const {
    switch (which) {
    case ECalcAngle::A: return m_A;
    case ECalcAngle::B: return m_B;
    case ECalcAngle::R: break;
    }
    return m_R;
}

CCalcAngle& CAngleCalculator::Mutable(ECalcAngle which) { return const_cast<CCalcAngle&>(Angle(which)); }

std::string CAngleCalculator::FieldText(ECalcAngle which, ECalcField field) const {
    const CCalcAngle& angle = Angle(which);
    switch (field) {
    case ECalcField::Degrees: return std::to_string(angle.m_nDegrees);
    case ECalcField::Minutes: return HundredthsText(angle.m_dMinutes);
    case ECalcField::Seconds: return HundredthsText(angle.m_dSeconds);
    }
    return {};
}

bool CAngleCalculator::Enter(ECalcAngle which, ECalcField field, std::string_view text) {
    if (which == ECalcAngle::R) return false;
    if (Utf8Length(text) > static_cast<size_t>(CalcFieldLimit(field, m_bSeconds))) return false;
    const bool empty = text.find_first_not_of(" \t") == std::string_view::npos;
    CCalcAngle& angle = Mutable(which);
    if (field == ECalcField::Degrees) {
        const std::optional<int> degrees = empty ? std::optional<int>(0) : ReadWholeInteger(text);
        if (!degrees) return false;
        angle.m_nDegrees = *degrees;
        return true;
    }
    if (field == ECalcField::Seconds && !m_bSeconds) return false;
    const std::optional<double> value = empty ? std::optional<double>(0.0) : ReadWholeNumber(text);
    if (!value || *value < 0.0) return false;
    const long long hundredths = Hundredths(*value);
    if (hundredths >= kHundredthsPerField) return false;
    if (field == ECalcField::Minutes && m_bSeconds && hundredths % 100 != 0) return false;
    (field == ECalcField::Minutes ? angle.m_dMinutes : angle.m_dSeconds) = static_cast<double>(hundredths) / 100.0;
    return true;
}

void CAngleCalculator::Combine(int sign) {
    m_R = ComposeWithinTurn(TotalOf(m_A, m_bSeconds) + sign * TotalOf(m_B, m_bSeconds), m_bSeconds);
}

void CAngleCalculator::Add() { Combine(+1); }
void CAngleCalculator::Subtract() { Combine(-1); }

void CAngleCalculator::Clear() {
    m_A = CCalcAngle();
    m_B = CCalcAngle();
}

void CAngleCalculator::TakeResult() { m_A = m_R; }

double CAngleCalculator::ResultRadians() const {
    // R is always within one turn, so its degrees are never negative.
    return m_R.m_dSeconds * angle::kRadPerSecond + m_R.m_dMinutes * angle::kRadPerMinute +
           std::abs(m_R.m_nDegrees) * angle::kRadPerDegree;
}

void CAngleCalculator::SetFunctionValue(double value) {
    m_strValue = Format("%.6lf", value);
    // A value that rounds to zero is zero, whatever side it came from.
    if (m_strValue == "-0.000000") m_strValue = "0.000000";
}

void CAngleCalculator::Cos() { SetFunctionValue(std::cos(ResultRadians())); }
void CAngleCalculator::Sin() { SetFunctionValue(std::sin(ResultRadians())); }

void CAngleCalculator::Tan() {
    // At 90 and 270 degrees the radians are only near the pole, and the tangent would show as a
    // believable number of seventeen digits.
    if (m_R.m_dMinutes == 0.0 && m_R.m_dSeconds == 0.0 && m_R.m_nDegrees % 180 == 90) {
        m_strValue = kTangentUndefined;
        return;
    }
    SetFunctionValue(std::tan(ResultRadians()));
}

void CAngleCalculator::ToRadians() { SetFunctionValue(ResultRadians()); }

bool CAngleCalculator::FromRadians() {
    const std::optional<double> radians = ReadWholeNumber(m_strValue);
    if (!radians) return false;
    const double degrees = std::fabs(*radians) * angle::kDegreesPerRad;
    if (!std::isfinite(degrees)) return false;
    // fmod is exact: the whole degrees modulo 360 and the same fraction.
    const double reduced = std::fmod(degrees, static_cast<double>(kTurnDegrees));
    const double whole = std::floor(reduced);
    const long long rest = std::llround((reduced - whole) * static_cast<double>(HundredthsPerDegree(m_bSeconds)));
    m_R = ComposeWithinTurn(static_cast<long long>(whole) * HundredthsPerDegree(m_bSeconds) + rest, m_bSeconds);
    return true;
}

void CAngleCalculator::SetSecondsMode(bool on) {
    if (on == m_bSeconds) return;
    m_bSeconds = on;
    for (CCalcAngle* angle : {&m_A, &m_B, &m_R}) *angle = on ? Split(*angle) : Fold(*angle);
    // R stays within the turn: a fold may carry it to 360 degrees.
    m_R = ComposeWithinTurn(TotalOf(m_R, m_bSeconds), m_bSeconds);
}
