/*
 * Converts byte strings to and from zlib streams, Base64 and length-prefixed blocks, and escapes
 * text for URLs. Both Base64 directions push bits through an integer and take them out from the
 * top, tracking how many are still unused. The block functions share a pair of variable-length
 * integer helpers, whose reader advances the caller's view past the header.
 */
#include "runtime/data/Codecs.h"

#include <fmt/core.h>
#include <zlib.h>

#include <cstdint>

namespace rt {

namespace {

constexpr std::string_view BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char BYTE_BLOCK = 0x0C;
constexpr unsigned MORE_FOLLOWS = 0x80;

/// Seven bits a byte, highest first; a fourth byte holds eight.
std::string encodeVariableInteger(std::uint32_t value) {
    // Three bytes of seven bits hold 21 bits; anything larger needs the four-byte form.
    const bool fourBytes = value >= 1U << 21;
    std::string bytes(1, static_cast<char>(value & (fourBytes ? 0xFF : 0x7F)));
    // Builds from the last byte to the first: 300 leaves 0x2C, then puts 0x82 before it. The
    // four-byte form is padded to full length, because the reader takes eight bits only from a
    // fourth byte: 1 << 21 becomes 80 C0 80 00.
    for (value >>= fourBytes ? 8 : 7; value > 0 || (fourBytes && bytes.size() < 4); value >>= 7)
        bytes.insert(bytes.begin(), static_cast<char>(MORE_FOLLOWS | (value & 0x7F)));
    return bytes;
}

std::optional<std::uint32_t> takeVariableInteger(std::string_view& bytes) {
    std::uint32_t value = 0;
    for (int taken = 1; !bytes.empty(); ++taken) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        // The fourth byte ends the number whatever its top bit, which is data here.
        if (taken == 4)
            return value << 8 | byte;
        value = value << 7 | (byte & 0x7F);
        if (!(byte & MORE_FOLLOWS))
            return value;
    }
    return std::nullopt;
}

} // namespace

std::string zlibCompress(std::string_view bytes) {
    // The bound covers the worst case, so the output has room; `size` then comes back as the real
    // length.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    packed.resize(size);
    return packed;
}

std::optional<std::string> zlibUncompress(std::string_view bytes, std::size_t maxSize) {
    // The full limit is allocated up front, and zlib reports an error when the result does not
    // fit.
    uLongf size = maxSize;
    std::string unpacked(size, '\0');
    if (uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                   bytes.size()) != Z_OK)
        return std::nullopt;
    unpacked.resize(size);
    return unpacked;
}

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (count += 8; count >= 6; count -= 6)
            text += BASE64[bits >> (count - 6) & 0x3F];
    }
    // Left-over bits are padded with zeros on the right. The single byte 0x4D gives "T" for 19,
    // then "Q" for 16, and two "=" fill the group.
    if (count > 0)
        text += BASE64[bits << (6 - count) & 0x3F];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> decodeBase64(std::string_view text) {
    while (text.ends_with('='))
        text.remove_suffix(1);
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char digit : text) {
        const std::size_t value = BASE64.find(digit);
        if (value == BASE64.npos)
            return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        for (count += 6; count >= 8; count -= 8)
            bytes += static_cast<char>(bits >> (count - 8));
    }
    // A lone last digit carries six bits, too few for a byte, so that length is refused.
    return text.size() % 4 == 1 ? std::nullopt : std::optional(bytes);
}

std::string encodeByteBlock(std::string_view bytes) {
    return BYTE_BLOCK + encodeVariableInteger(static_cast<std::uint32_t>(2 * bytes.size() + 1)).append(bytes);
}

std::optional<std::string> decodeByteBlock(std::string_view block) {
    if (!block.starts_with(BYTE_BLOCK))
        return std::nullopt;
    block.remove_prefix(1);
    const std::optional<std::uint32_t> header = takeVariableInteger(block);
    // The low bit must be set and the length must fit what remains; bytes after the block are
    // ignored.
    if (!header || *header % 2 == 0 || *header / 2 > block.size())
        return std::nullopt;
    return std::string(block.substr(0, *header / 2));
}

std::string percentEncode(std::string_view text) {
    // Drops the last two digits of the alphabet, "+" and "/", which must be escaped.
    constexpr std::string_view ALPHANUMERIC = BASE64.substr(0, 62);
    constexpr std::string_view MARKS = "-._~";
    std::string encoded;
    for (const char c : text) {
        if (ALPHANUMERIC.find(c) != text.npos || MARKS.find(c) != text.npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace rt
