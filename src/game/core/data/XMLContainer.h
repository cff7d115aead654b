#pragma once

#include "game/Prelude.h"

namespace game {

/// The registry of the data files that are read once at the start, with indexes of the price rows and sell values.
/// The documents are shared and used in place.
class XMLContainer {
public:
    static XMLContainer& instance() { return service<XMLContainer>(); }

    /// False, after asking the application to stop, when a file that the indexes need is missing.
    bool init();

    /// The root of a file by its bare name, such as "Buildings.xml"; null when it is missing.
    Xml dictXmls(std::string_view key) const;
    /// Replaces an entry, as a profile's own rows replace "worldMap.xml".
    void setDictXml(const std::string& key, const Xml& document);

    /// The row of "Prices.xml" with that name; null for none.
    Xml pricesDictXML(std::string_view name) const;
    /// The gold that one unit is worth, by price type id or "food" or "energy".
    std::optional<double> conversionsDictXML(std::string_view type) const;

private:
    std::map<std::string, Xml, std::less<>> _documents;
    std::map<std::string, Xml, std::less<>> _prices;
    std::map<std::string, double, std::less<>> _conversions;
};

} // namespace game
