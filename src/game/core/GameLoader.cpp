/*
 * Builds the overlay and lets its one text line show either a message or a percentage, each in its
 * own format.
 */
#include "game/core/GameLoader.h"

#include "game/core/graphics/GraphicsManager.h"
#include "game/core/text/GameTextSprite.h"

namespace game {

GameLoader::GameLoader() {
    addChild(GraphicsManager::getGraphicAsFrameClip("game_loader", "startMenu"));
    // Uses the fixed HEIGHT, by which `GameManager` also centres the overlay, and not the clip's
    // own height.
    const Point middle{width() / 2, HEIGHT / 2};
    _text = add<GameTextSprite>("", 5, "LOADER_PROGRESS", TextAlign::Center);
    _text->setXY(middle);
}

void GameLoader::setText(std::string_view text) {
    _text->setNewTextFormat("LOADER_TEXT");
    _text->changeText(text);
}

void GameLoader::setProgressText(int percent) {
    _text->setNewTextFormat("LOADER_PROGRESS");
    _text->changeText(fmt::format("{}%", percent));
}

} // namespace game
