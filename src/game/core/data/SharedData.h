#pragma once

#include "game/Prelude.h"

namespace game {

/// A scrambled second copy of the premium currency, kept in the user's shared storage. It seeds a configuration file
/// that has to be made anew. Values are held as six decimal digits.
class SharedData {
public:
    /// Reads the file; one that is missing or damaged is replaced by an empty one.
    static void init();

    /// Writes the whole file at once, also during a tutorial.
    static void setValue(const std::string& key, const std::string& value);
    static std::optional<std::string> getValue(const std::string& key);

    static std::string filePath();

private:
    Xml _document = Xml::element("data");
};

} // namespace game
