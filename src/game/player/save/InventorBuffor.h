#pragma once

#include "game/island/GridPoint.h"
#include "game/player/save/SaveBuffor.h"

namespace game {

/// What the player owns beyond plain numbers: finished buildings and decorations with their squares, tools with their
/// wear, and packs of food and energy. Quest tasks hear of new tools from it.
class InventorBuffor : public SaveBuffor {
public:
    static constexpr char FILE_NAME[] = "inventor.xml";

    explicit InventorBuffor(std::string folder);

    /// The square that an entry records.
    static GridPoint squareOf(const Xml& entry) { return {entry.intAttr("i"), entry.intAttr("j")}; }
    /// The lists "residential", "special", "shipyardObjects" and "unique".
    Xml objects() const { return sourceXML().child("objects"); }
    /// One list of tools for each of the player's slots.
    Xml items() const { return sourceXML().child("items"); }
    Xml consumables() const { return sourceXML().child("consumables"); }

    /// Both replace whatever was recorded on the square. Ship objects have both flags set.
    void addBuilding(std::string_view name, GridPoint square, bool special = false, bool shipObject = false);
    void addGameUniqueBuilding(std::string_view name, GridPoint square);
    /// True when something was recorded there.
    bool deleteBuilding(GridPoint square);
    /// Removes one entry of the object lists.
    void deleteEntry(const Xml& entry);
    void addDecor(std::string_view name, GridPoint square);
    /// The placed objects of that name, at most `limit` of them unless that is negative.
    std::vector<Xml> searchObjects(std::string_view name, int limit = -1) const;
    /// How many entries anywhere have that id. Unique buildings are "building" elements.
    int getAmountByName(std::string_view id, std::string_view element = "item") const;

    /// `kind` is "food" or "energy".
    void addConsumable(std::string_view id, int quantity, std::string_view kind);
    void deleteConsumable(int nr);

    /// Adds a tool from its row of "Items.xml". The first of its kind is put in use.
    void addItem(const Xml& row);
    /// The list that holds a tool of that id, or null.
    Xml searchItem(std::string_view id) const;
    /// How many tools of the kind that `idPart` names have it in their id.
    int getItemsQuantity(std::string_view idPart) const;
    /// Numbers the entries of a list from 1 and counts them.
    static void renumber(const Xml& list);

protected:
    bool isSound(const Xml& document) const override;
};

} // namespace game
