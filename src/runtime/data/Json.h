#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

// Slow to compile: include this only from the source files that need it. Headers take <nlohmann/json_fwd.hpp>.
namespace rt {

using Json = nlohmann::ordered_json;

/// Nothing for anything malformed or absurdly nested.
std::optional<Json> parseJson(std::string_view text);

/// Compact, and never throwing: invalid UTF-8 is replaced.
std::string writeJson(const Json& value);

} // namespace rt
