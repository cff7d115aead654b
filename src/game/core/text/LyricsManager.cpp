/*
 * Loads the text table into the shared service instance and looks texts up by id. An id counts as
 * present when its text is not empty.
 */
#include "game/core/text/LyricsManager.h"

#include "game/core/data/DataManager.h"

namespace game {

void LyricsManager::init() {
    auto& texts = service<LyricsManager>()._texts;
    for (const Xml& row : DataManager::loadXML(DataManager::xmlDir() + "lyrics.xml").children())
        texts[row.attr("id")] = row.attr("text");
}

std::string LyricsManager::getDescription(std::string_view id) {
    auto& texts = service<LyricsManager>()._texts;
    if (hasDescription(id))
        return texts.find(id)->second;
    log::fault("There is no text \"{}\"", id);
    // Indexing adds an empty entry when "default" is absent, so the caller then gets an empty
    // string.
    return texts["default"];
}

bool LyricsManager::hasDescription(std::string_view id) {
    const auto& texts = service<LyricsManager>()._texts;
    const auto found = texts.find(id);
    return found != texts.end() && !found->second.empty();
}

} // namespace game
