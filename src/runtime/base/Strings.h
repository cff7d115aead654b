#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

bool contains(std::string_view text, std::string_view part);

/// Keeps empty pieces; "" gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string trim(std::string_view text);

/// Only ASCII letters change.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// Each invalid byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

} // namespace rt
