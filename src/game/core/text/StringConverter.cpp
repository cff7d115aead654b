/*
 * Replaces numbered placeholders in texts by values. Two routes share fillingAt, which turns the
 * digits after a key into a position in a list. convertString copies the text once from left to
 * right, using the keys that init has loaded, while convertDynamicString edits the text in place
 * and scans what it inserts. Without init, convertString finds no keys and returns its text
 * unchanged.
 */
#include "game/core/text/StringConverter.h"

#include "game/core/Shortcuts.h"
#include "game/player/Player.h"

namespace game {
namespace {

constexpr std::string_view DYNAMIC_KEY = "#d_";
constexpr std::string_view LINE_BREAK = "#_n";

/// Inserted texts are scanned too, so a value that names itself would otherwise never end.
constexpr int MAX_DYNAMIC_REPLACEMENTS = 100;

/// What a placeholder stands for, and how many digits its number has.
struct Filling {
    // Points into the vector passed to fillingAt, so it must be used while that vector lives. Null
    // means that the placeholder cannot be filled.
    const std::string* value = nullptr;
    std::size_t digits = 0;
};

/// Reads the number at the start of `text` as a position in `values`, counted from 1.
Filling fillingAt(std::string_view text, const std::vector<std::string>& values) {
    // The whole run of digits is taken: "12 wood" asks for value 12, not for value 1 followed by a
    // 2.
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    const int number = parseInt(digits);
    if (number < 1 || number > std::ssize(values))
        return {};
    return {&values[number - 1], digits.size()};
}

} // namespace

bool StringConverter::Key::starts(std::string_view text) const {
    const std::string_view start = text.substr(0, prefix.size());
    return ignoreCase ? toLower(start) == toLower(prefix) : start == prefix;
}

void StringConverter::init() {
    auto& keys = service<StringConverter>()._keys;
    keys.clear();
    // The underscore separates a key from its number, so a row "#value" matches "#value_1" but not
    // "#values_1".
    for (const Xml& row : dataFile("conversionKeys.xml").children("key"))
        keys.push_back({row.attr("text") + "_", contains(row.attr("flag"), "i")});
}

std::string StringConverter::convertString(const Values& values, std::string_view text) {
    const auto& keys = service<StringConverter>()._keys;
    const auto valuesOf = [&values](const Key& key) {
        std::vector<std::string> texts;
        for (const ReplaceString& value : values)
            if (key.starts(value.key))
                texts.push_back(value.value);
        // The name comes last, so it takes the next free number: "#player_1" when no player values
        // were given, "#player_2" after one.
        if (key.starts("#player_0") && currentPlayer())
            texts.push_back(currentPlayer()->playerName());
        return texts;
    };

    // One pass for all keys, so that a value is never taken for a placeholder.
    std::string result;
    while (!text.empty()) {
        // The first matching key in file order wins, even if its number then has no value.
        const auto key = std::ranges::find_if(keys, [text](const Key& each) { return each.starts(text); });
        if (key != keys.end()) {
            const auto candidates = valuesOf(*key);
            if (const Filling filling = fillingAt(text.substr(key->prefix.size()), candidates); filling.value) {
                result += *filling.value;
                // For "#value_2" this skips the seven characters of the prefix and one digit.
                text.remove_prefix(key->prefix.size() + filling.digits);
                continue;
            }
        }
        // An unfilled placeholder loses just its first character to the result here. The rest
        // follows in later rounds, which leaves it as written.
        result += text.front();
        text.remove_prefix(1);
    }
    return result;
}

std::string StringConverter::prepareValuesFromLyrics(std::string_view description) {
    std::string result;
    for (const std::string& element : split(description, "-")) {
        if (!element.starts_with('#')) {
            result += textOf(element);
            continue;
        }
        const auto words = split(element, " ");
        // The values fill the sentence built so far, not the elements that follow. In
        // "r_collect-#value_0 4-wood" the 4 goes into the text of "r_collect", and then the text
        // of "wood" is appended.
        if (words.size() > 1)
            result = convertString(prepareValuesVector(words.front(), {words.begin() + 1, words.end()}), result);
    }
    return result;
}

std::string StringConverter::convertDynamicString(const std::vector<std::string>& list, std::string_view text) {
    std::string result(text);
    std::size_t position = result.find(DYNAMIC_KEY);
    for (int replaced = 0; position != std::string::npos && replaced < MAX_DYNAMIC_REPLACEMENTS;) {
        const Filling filling = fillingAt(std::string_view(result).substr(position + DYNAMIC_KEY.size()), list);
        if (filling.value) {
            // The position stays at the start of the inserted text, so a "#d_" inside it is found
            // by the next search. In the other branch the position moves on by one, or the same
            // placeholder would be found forever.
            result.replace(position, DYNAMIC_KEY.size() + filling.digits, *filling.value);
            ++replaced;
        } else {
            ++position;
        }
        position = result.find(DYNAMIC_KEY, position);
    }
    // Line breaks come last, so that a "#_n" brought in by an inserted value is converted too.
    return replaceAll(result, LINE_BREAK, "\n");
}

StringConverter::Values StringConverter::prepareValuesVector(const std::string& key,
                                                             const std::vector<std::string>& texts) {
    Values values;
    return appendValues(values, key, texts);
}

StringConverter::Values& StringConverter::appendValues(Values& values, const std::string& key,
                                                       const std::vector<std::string>& texts) {
    // The order of the texts sets their numbers: the first one fills number 1, unless values for
    // the same key are already in the list.
    for (const std::string& text : texts)
        values.push_back({text, key});
    return values;
}

StringConverter::Values StringConverter::prepareValuesVectorXML(const Xml& node) {
    Values values;
    return appendXMLValues(values, node);
}

StringConverter::Values& StringConverter::appendXMLValues(Values& values, const Xml& node) {
    for (const Xml& child : node.children())
        values.push_back({child.attr("value"), child.attr("key")});
    return values;
}

} // namespace game
