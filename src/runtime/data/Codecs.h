#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes travel as `std::string`. Whatever decodes gives nothing for bad input.
namespace rt {

std::string zlibCompress(std::string_view bytes);
/// Also nothing when the result would be larger than `maxSize`.
std::optional<std::string> zlibUncompress(std::string_view bytes, std::size_t maxSize);

std::string encodeBase64(std::string_view bytes);
std::optional<std::string> decodeBase64(std::string_view text);

/// A serialised byte block: the type byte 0x0C, the length n as the variable-length integer 2n + 1, and the n bytes.
std::string encodeByteBlock(std::string_view bytes);
std::optional<std::string> decodeByteBlock(std::string_view block);

/// Escapes all but the unreserved characters of a URL.
std::string percentEncode(std::string_view text);

} // namespace rt
