#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// Cuts toward zero. NaN gives 0, and a value out of range the nearest limit.
int toInt(double value);
std::int64_t toInt64(double value);

/// Rounds to the nearest whole number, halves upward, with the same guards.
int roundToInt(double value);

/// The finite decimal number that makes up the whole text, blanks around it aside. The locale plays no part.
std::optional<double> parseNumber(std::string_view text);

/// Text as a number: 0 when it is none. The whole-number forms cut toward zero.
double parseReal(std::string_view text);
int parseInt(std::string_view text);
std::int64_t parseInt64(std::string_view text);

/// Hexadecimal digits without a prefix; 0 when the text is anything else.
std::uint32_t parseHex(std::string_view text);

/// The shortest plain decimal that reads back the same, never with an exponent: "960", "0.99".
std::string toText(double value);

} // namespace rt
