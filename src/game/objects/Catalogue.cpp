/*
 * Looks up rows of the object and price tables, and reads single digits out of ids.
 */
#include "game/objects/Catalogue.h"

#include "game/core/Core.h"

namespace game {

Xml Catalogue::keepFirst(Xml& table, const Xml& document) {
    if (!table)
        table = document;
    return table;
}

Xml Catalogue::objectRow(std::string_view name) {
    return dataFile("objectsList.xml").find("asset", "name", name);
}

Point Catalogue::offsetOf(std::string_view name) {
    const Xml row = objectRow(name);
    return Point(row.intAttr("x"), row.intAttr("y"));
}

Price Catalogue::price(const std::string& name, double multiple) {
    const Xml row = XMLContainer::instance().pricesDictXML(name);
    // An empty name is a legitimate way to ask for no price, so only a named row that is missing
    // gets logged.
    if (!row && !name.empty())
        log::fault("no price row \"{}\"", name);

    Price lines;
    // Money is read only when gold is 0, so a row that has both is charged in gold.
    if (const int gold = row.intAttr("gold"); gold != 0)
        lines.emplace_back(Constants::MARKET_GOLD, gold * multiple);
    else if (const int money = row.intAttr("money"); money != 0)
        lines.emplace_back(Constants::MARKET_MONEY, money * multiple);
    for (const Xml& material : row.children())
        lines.emplace_back(material.attr("type"), material.intAttr("value") * multiple);
    return lines;
}

bool Catalogue::hasPrice(std::string_view name) {
    return bool(XMLContainer::instance().pricesDictXML(name));
}

int Catalogue::digitAt(std::string_view id, std::size_t place) {
    // The length is tested first because substr throws for a start beyond the end.
    return place < id.size() ? parseInt(id.substr(place, 1)) : 0;
}

int Catalogue::levelOf(std::string_view id) {
    const std::size_t underscore = id.find('_');
    // An id without "_" gives 0, and so does one that ends in it. Only one digit is read: "sp_12"
    // gives 1.
    return underscore == std::string_view::npos ? 0 : digitAt(id, underscore + 1);
}

} // namespace game
