/*
 * Converts between numbers and text without throwing: values out of range are cut to the nearest
 * limit, and unreadable text becomes nothing or 0. The integer parsers go through the parser for
 * reals, so they accept the same spellings.
 */
#include "runtime/base/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace rt {

namespace {

template <class Integer>
Integer cut(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    // Casting a double that does not fit is undefined, hence the limits. The test includes
    // equality because the largest 64-bit integer rounds up to 2^63 as a double, which no longer
    // fits.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Integer>(value);
}

template <class Number, class... Base>
std::optional<Number> parseWhole(std::string_view text, Base... base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // The whole text must be used up, so "12px" gives nothing rather than 12.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

int toInt(double value) {
    return cut<int>(value);
}

std::int64_t toInt64(double value) {
    return cut<std::int64_t>(value);
}

int roundToInt(double value) {
    // Halves go up: 2.5 gives 3 and -2.5 gives -2.
    return toInt(std::floor(value + 0.5));
}

std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
    // from_chars does not accept a leading plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const std::optional<double> value = parseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

double parseReal(std::string_view text) {
    return parseNumber(text).value_or(0);
}

int parseInt(std::string_view text) {
    // The fraction is cut off toward zero: "3.9" gives 3 and "-3.9" gives -3.
    return toInt(parseReal(text));
}

std::int64_t parseInt64(std::string_view text) {
    return toInt64(parseReal(text));
}

std::uint32_t parseHex(std::string_view text) {
    // Takes bare digits only: "ff" gives 255, but "0xff" stops at the x and gives 0.
    return parseWhole<std::uint32_t>(text, 16).value_or(0);
}

std::string toText(double value) {
    // Catches negative zero as well, which would otherwise come out as "-0".
    if (value == 0)
        return "0";
    char digits[400]; // The longest double has 309 whole digits or 324 decimals.
    return {digits, std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed).ptr};
}

} // namespace rt
