#pragma once
// Numbers typed into the window's small dialogs (the calculator, the settings list). Unlike the
// tables' field rule, which takes the leading number of a text, these read the whole text or
// nothing: "12abc" and "inf" are refused rather than taken as something the user did not type.

#include <optional>
#include <string_view>

// Blanks around are ignored; a leading "+" or "-" and a decimal point "." or "," are accepted;
// an exponent is accepted. Empty text, anything left over and non-finite values give nullopt.
std::optional<double> ReadWholeNumber(std::string_view text);
// The same for an integer in the 32-bit range: optional sign and decimal digits only.
std::optional<int> ReadWholeInteger(std::string_view text);
