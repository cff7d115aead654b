/*
 * Handles text as bytes, with a pair of conversions between UTF-8 and code points. Replacing is a
 * split followed by a join, so it inherits how the split treats an empty separator. Decoding eats
 * a view from the front, one character or one bad byte at a time.
 */
#include "runtime/base/Strings.h"

namespace rt {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Bytes of multi-byte UTF-8 characters lie outside both letter ranges, so they pass through
// unchanged.
std::string shiftCase(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result)
        if (c >= from && c < from + 26)
            c = static_cast<char>(c - from + to);
    return result;
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Bytes 0x80 to 0xC1 cannot begin a valid character. Only the lead is gone at this point, so
    // after a failure the bytes behind it are examined afresh.
    if (lead < 0xC2 || lead > 0xF4 || text.size() < following)
        return REPLACEMENT;
    // The mask keeps the lead's payload bits. E2 82 AC starts with 2, grows to 0x82 and ends as
    // 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80)
            return REPLACEMENT;
        character = character << 6 | (byte & 0x3F);
    }

    constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses overlong forms: E0 80 80 would yield 0, below the 0x800 that three bytes must reach.
    if (character < SMALLEST[following] || character > 0x10FFFF || surrogate)
        return REPLACEMENT;
    text.remove_prefix(following);
    return character;
}

} // namespace

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match without ever shortening the text, so it leaves one whole
    // piece. "a,,b" cut at "," gives "a", "" and "b".
    while (!separator.empty() && contains(text, separator)) {
        pieces.emplace_back(text.substr(0, text.find(separator)));
        text.remove_prefix(pieces.back().size() + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) + 1 - first));
}

std::string toUpper(std::string_view text) {
    return shiftCase(text, 'a', 'A');
}

std::string toLower(std::string_view text) {
    return shiftCase(text, 'A', 'a');
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    constexpr unsigned char LEAD[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // For 0x20AC two bytes follow: the lead takes the bits above the lowest twelve, giving E2,
        // and the loop adds 82 and AC.
        int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        text += static_cast<char>(LEAD[following] | character >> 6 * following);
        while (following-- > 0)
            text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return text;
}

} // namespace rt
