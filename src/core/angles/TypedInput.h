#pragma once
// What a user types for a number or an angle, read strictly: a field is a number as a whole
// (blanks at its ends aside) or empty, never the number its text happens to begin with ("50O0"
// is no 50), and an angle must mean an angle. Each refusal names its own reason.

#include <string>
#include <string_view>

inline constexpr const char* kNotNumberMessage = "Значение должно быть числом";
inline constexpr const char* kNotFiniteMessage = "Значение должно быть конечным числом";
inline constexpr const char* kDegreesTooLargeMessage = "Градусы должны быть меньше 360";
inline constexpr const char* kMinutesTooLargeMessage = "Минуты должны быть меньше 60";
inline constexpr const char* kSecondsTooLargeMessage = "Секунды должны быть меньше 60";
inline constexpr const char* kMinutesNegativeMessage = "Минуты не могут быть отрицательными";
inline constexpr const char* kSecondsNegativeMessage = "Секунды не могут быть отрицательными";
inline constexpr const char* kTooManyAnglePartsMessage =
    "Угол задается не более чем тремя числами: градусы, минуты, секунды";

enum class ENumberInput { Empty, Number, NotNumber, NotFinite };

// A typed number. Blanks only: Empty. A decimal number as a whole (optional sign, digits, point,
// digits, optional exponent; blanks at both ends allowed): Number. "nan", "inf", "infinity" (any
// case, any sign) and numbers beyond the range of a double ("1e999"): NotFinite. Anything else
// ("abc", "50O0", "1.2.3", "-"): NotNumber. value is the number, 0 unless Number.
ENumberInput ReadNumberInput(std::string_view text, double& value);
// The message for a refused reading (NotNumber, NotFinite); "" for Empty and Number.
std::string NumberInputMessage(ENumberInput result);

// The fields of a typed angle, in the order the editor shows them.
enum class EAngleField { Degrees, Minutes, Seconds };

// One field of a typed angle: a number as ReadNumberInput reads it, within its meaning. The
// degrees carry the sign of the angle and may have a fraction (12.5 is 12°30'); their magnitude
// is below 360. Minutes and seconds are from 0 up to, not including, 60. Returns "" when the
// field can be taken (empty is set for a field of blanks, whose value is 0), else the message.
std::string ReadAngleField(EAngleField field, std::string_view text, double& value, bool& empty);

// The angle of three field values in radians: (|degrees| + minutes/60 + seconds/3600) * pi/180,
// negative when negative is set. Refused with the degrees message when that makes a full turn
// or more (a fraction of the degrees with minutes can: 359.9° 10'). "" when taken.
std::string JoinAngleFields(bool negative, double degrees, double minutes, double seconds, double& radians);

// True when the degrees field, as typed, makes the angle negative (it begins with "-").
bool IsNegativeDegreesText(std::string_view text);

// An angle typed as one text: up to three numbers (degrees, minutes, seconds) separated by
// blanks, commas or the signs ° ' " of the cell text ("12°05'07.3\"", "12 5 7.3", "12,5,7.3"),
// each read as ReadAngleField; a leading "-" makes the angle negative. "" when taken (empty is
// set for a text of blanks), else the message.
std::string ReadAngleText(std::string_view text, double& radians, bool& empty);
