/*
 * Keeps unlocked items and acquired unique buildings as two lists of ids, where the presence of an
 * entry is the whole answer; one parser creates both lists directly under the root.
 */
#include "game/player/save/MarketBuffor.h"

namespace game {

namespace {

struct MarketUnlockParser : Writable {
    void prepareSourceXML(const Xml& root) override {
        root.append("unlock");
        root.append("unique").set("aquired", 0);
    }
};

} // namespace

MarketBuffor::MarketBuffor(std::string folder) : SaveBuffor(std::move(folder), FILE_NAME, "market") {
    addParser<MarketUnlockParser>();
}

bool MarketBuffor::isSound(const Xml& document) const {
    // Both lists are looked up by name, so their order does not matter.
    return document.child("unlock") && document.child("unique");
}

bool MarketBuffor::isUnlocked(std::string_view id) const {
    return static_cast<bool>(sourceXML().child("unlock").find("item", "id", id));
}

void MarketBuffor::unlockItem(std::string_view id) {
    if (!isUnlocked(id))
        sourceXML().child("unlock").append("item").set("id", id);
}

bool MarketBuffor::getAquired(std::string_view id) const {
    return static_cast<bool>(sourceXML().child("unique").find("asset", "id", id));
}

// The flag defaults to false, so a call with only an id clears the mark.
void MarketBuffor::setAquired(std::string_view id, bool aquired) {
    const Xml unique = sourceXML().child("unique");
    if (aquired)
        unique.append("asset").set("id", id);
    else
        unique.find("asset", "id", id).remove();
}

} // namespace game
