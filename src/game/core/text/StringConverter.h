#pragma once

#include "game/Prelude.h"

namespace game {

/// One value for a placeholder, with the key it belongs to, such as "#value_0" (the digits play no part).
struct ReplaceString {
    std::string value;
    std::string key;
};

/// Fills the placeholders of texts. A placeholder is its key and its digits only, and one that cannot be filled stays
/// as written.
class StringConverter {
public:
    using Values = std::vector<ReplaceString>;

    /// Reads the keys from "conversionKeys.xml".
    static void init();

    /// Fills "#value_1", "#player_1" and so on. The player's name follows the given "#player" values.
    static std::string convertString(const Values& values, std::string_view text = {});

    /// Builds a sentence from text ids and values: "r_collect-#value_0 4-wood".
    static std::string prepareValuesFromLyrics(std::string_view description);

    /// Fills "#d_1" and so on from the list, and turns "#_n" into a line break.
    static std::string convertDynamicString(const std::vector<std::string>& list, std::string_view text = {});

    /// One value for each text, all with the same key.
    static Values prepareValuesVector(const std::string& key, const std::vector<std::string>& texts);
    static Values& appendValues(Values& values, const std::string& key, const std::vector<std::string>& texts);

    /// One value for each child, from its attributes "value" and "key".
    static Values prepareValuesVectorXML(const Xml& node);
    static Values& appendXMLValues(Values& values, const Xml& node);

private:
    struct Key {
        std::string prefix;
        bool ignoreCase = false;

        bool starts(std::string_view text) const;
    };

    std::vector<Key> _keys;
};

} // namespace game
