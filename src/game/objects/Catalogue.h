#pragma once

#include "game/Prelude.h"
#include "game/island/Item.h"

namespace game {

/// The data files that describe island objects, and the lookups that many kinds of object share.
struct Catalogue {
    Xml buildings;
    Xml decors;
    Xml specialItems;
    Xml shipyards;
    Xml shipyardActions;
    Xml resources;

    static Catalogue& instance() { return service<Catalogue>(); }

    /// Stores the first document that a table is given, and answers with the stored one.
    static Xml keepFirst(Xml& table, const Xml& document);

    /// A row of "objectsList.xml"; null when there is none.
    static Xml objectRow(std::string_view name);
    /// The offset of a picture from its anchor square, in whole pixels.
    static Point offsetOf(std::string_view name);
    /// The lines of a row of "Prices.xml": gold, or else guineas, and then the materials.
    static Price price(const std::string& name, double multiple = 1);
    static bool hasPrice(std::string_view name);

    /// The digit at a place in an id, such as a level; 0 for any other character and past the end.
    static int digitAt(std::string_view id, std::size_t place);
    /// The digit after the first "_": 3 for "sp_3_7x8".
    static int levelOf(std::string_view id);
};

} // namespace game
