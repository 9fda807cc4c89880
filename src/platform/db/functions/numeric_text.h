// Numbers read from and written to text the way the server converts varchar,
// independent of the C locale (Qt sets it from the environment).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace db::numeric {

// Blank text reads as 0 for all of these, as the server converts ''.
// int: optional sign and digits only ('12.5' is not an int).
std::optional<std::int64_t> parseInteger(std::string_view text);
// float / numeric: sign, digits, one point, optional exponent (float only).
std::optional<double> parseFloat(std::string_view text, bool allowExponent = true);
// money: also a leading currency sign and thousands separators.
std::optional<double> parseMoney(std::string_view text);
// ISNUMERIC's generous notion, quirks included ('$', '.', '-' alone count).
bool looksNumeric(std::string_view text);

// Decimal rounding of the value as written (2.675 -> 2.68), half away from zero.
// Negative places round to tens, hundreds...; truncate drops digits instead.
double roundPlaces(double value, int places, bool truncate = false);

// Shortest text for a double, up to 15 significant digits ("0.1", "12.5").
std::string formatReal(double value);
// Fixed places, rounded half away from zero; commas every thousand when asked.
std::string formatFixed(double value, int places, bool thousands = false);

}  // namespace db::numeric
