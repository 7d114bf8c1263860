/*
 * Reads typed numbers and angles strictly and returns the message of the first rule a text breaks,
 * instead of throwing. ReadNumberInput classifies a single field, and ReadAngleField adds the
 * range of the degrees, minutes or seconds. JoinAngleFields turns three accepted values into
 * radians. ReadAngleText splits one text into at most three pieces, runs each through
 * ReadAngleField and then joins them. The sign of an angle comes from its leading '-', never from
 * the degrees value, so "-0 30" stays negative.
 */
#include "core/angles/TypedInput.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/angles/AngleConstants.h"
#include "core/angles/AngleText.h"
#include "core/text/NameText.h"

namespace {

constexpr double kTurnDegrees = 360.0;
constexpr double kSixty = 60.0;

// Only ASCII capitals of text are folded, so word must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// The pieces of an angle typed as one text, split at blanks, commas and the signs of the cell
// text.
std::vector<std::string_view> AngleTextPieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    // '-' and '+' are not separators, so a sign stays with the degrees piece.
    const std::string_view separators = " \t,'\"";
    // The degree sign is several bytes in UTF-8, so it is matched as a substring and skipped
    // whole.
    const std::string_view degreeSign = "°";
    size_t start = 0;
    // pos runs up to text.size() inclusive so that the last piece is flushed. Runs of separators
    // yield no empty pieces: "12°05'" gives "12" and "05".
    for (size_t pos = 0; pos <= text.size();) {
        const bool atDegree = text.substr(pos, degreeSign.size()) == degreeSign;
        if (pos == text.size() || atDegree || separators.find(text[pos]) != std::string_view::npos) {
            if (pos > start) pieces.push_back(text.substr(start, pos - start));
            pos += atDegree ? degreeSign.size() : 1;
            start = pos;
        } else {
            ++pos;
        }
    }
    return pieces;
}

}  // namespace

ENumberInput ReadNumberInput(std::string_view text, double& value) {
    value = 0.0;
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty()) return ENumberInput::Empty;
    std::string_view unsignedText = trimmed;
    if (unsignedText.front() == '+' || unsignedText.front() == '-') unsignedText.remove_prefix(1);
    // The sign is stripped first so that "-inf" is also refused by its spelling, before any number
    // is read.
    if (StartsWithNoCase(unsignedText, "nan") || StartsWithNoCase(unsignedText, "inf")) return ENumberInput::NotFinite;
    size_t length = 0;
    const double number = ReadNumberField(trimmed, length);
    // Anything left after the number makes the whole field no number: "50O0" stops after 50.
    if (length != trimmed.size()) return ENumberInput::NotNumber;
    // The field reader gives the largest double for a number beyond the range.
    if (!std::isfinite(number) || std::fabs(number) == std::numeric_limits<double>::max())
        return ENumberInput::NotFinite;
    value = number;
    return ENumberInput::Number;
}

std::string NumberInputMessage(ENumberInput result) {
    switch (result) {
    case ENumberInput::NotNumber: return kNotNumberMessage;
    case ENumberInput::NotFinite: return kNotFiniteMessage;
    case ENumberInput::Empty:
    case ENumberInput::Number: break;
    }
    return {};
}

std::string ReadAngleField(EAngleField field, std::string_view text, double& value, bool& empty) {
    const ENumberInput result = ReadNumberInput(text, value);
    empty = result == ENumberInput::Empty;
    if (result != ENumberInput::Number) return NumberInputMessage(result);
    switch (field) {
    case EAngleField::Degrees:
        // Degrees may be signed and fractional; only their magnitude is bounded.
        if (std::fabs(value) >= kTurnDegrees) return kDegreesTooLargeMessage;
        break;
    case EAngleField::Minutes:
        if (value < 0.0) return kMinutesNegativeMessage;
        if (value >= kSixty) return kMinutesTooLargeMessage;
        break;
    case EAngleField::Seconds:
        if (value < 0.0) return kSecondsNegativeMessage;
        if (value >= kSixty) return kSecondsTooLargeMessage;
        break;
    }
    return {};
}

std::string JoinAngleFields(bool negative, double degrees, double minutes, double seconds, double& radians) {
    // Example: 359.9° with 10' gives 359.9 + 0.1667 = 360.07, which is refused even though each
    // field passed on its own.
    const double magnitude = std::fabs(degrees) + minutes / 60.0 + seconds / 3600.0;
    if (magnitude >= kTurnDegrees) return kDegreesTooLargeMessage;
    radians = negative ? -magnitude * angle::kRadPerDegree : magnitude * angle::kRadPerDegree;
    return {};
}

bool IsNegativeDegreesText(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    // The text decides, not the value: "-0" reads as zero degrees but still makes the angle
    // negative.
    return !trimmed.empty() && trimmed.front() == '-';
}

std::string ReadAngleText(std::string_view text, double& radians, bool& empty) {
    const std::string_view trimmed = TrimBlanks(text);
    radians = 0.0;
    empty = trimmed.empty();
    if (empty) return {};
    const std::vector<std::string_view> pieces = AngleTextPieces(trimmed);
    // A text of separators only, such as "°'", has content but no number.
    if (pieces.empty()) return kNotNumberMessage;  // signs and separators only
    if (pieces.size() > 3) return kTooManyAnglePartsMessage;
    double parts[3] = {0.0, 0.0, 0.0};
    for (size_t i = 0; i < pieces.size(); ++i) {
        bool blank = false;
        // The piece index picks the field, which relies on the enum order Degrees, Minutes,
        // Seconds; the count check above keeps the index below three.
        const std::string message = ReadAngleField(static_cast<EAngleField>(i), pieces[i], parts[i], blank);
        if (!message.empty()) return message;
    }
    return JoinAngleFields(IsNegativeDegreesText(trimmed), parts[0], parts[1], parts[2], radians);
}
