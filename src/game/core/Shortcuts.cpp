/*
 * Forwards short calls to the text, graphics, sound, popup and game singletons, so that screens
 * need not name them. Nothing is cached here: each call asks the owner again, so a pointer to the
 * island or the HUD is current when it is given but may not outlive a new game.
 */
#include "game/core/Shortcuts.h"

#include "game/core/Core.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace game {

std::string textOf(std::string_view id) {
    return LyricsManager::getDescription(id);
}

std::string textOf(std::string_view id, const std::vector<std::string>& values) {
    return StringConverter::convertDynamicString(values, textOf(id));
}

Image imageOf(std::string_view name, std::string_view library) {
    return GraphicsManager::getGraphicAsBitmapData(name, library);
}

// Unlike `addBitmap`, this puts the picture on no parent, so the caller has to keep the reference
// or add it somewhere.
Ref<Bitmap> bitmapOf(std::string_view name, std::string_view library, Point position) {
    return make<Bitmap>(imageOf(name, library), position);
}

Ref<Bitmap> addBitmap(Sprite* parent, std::string_view name, std::string_view library, Point position) {
    return parent->add<Bitmap>(imageOf(name, library), position);
}

Ref<GameTextSprite> addText(Sprite* parent, std::string_view text, std::string_view style, Point position, int anchor,
                            TextAlign align, double width, double leading) {
    const auto sprite = parent->add<GameTextSprite>(text, anchor, style, align, width, leading);
    sprite->setXY(position);
    return sprite;
}

Ref<Button> addButton(Sprite* parent, std::string_view on, std::string_view off, std::string_view library,
                      Point position, const ButtonOptions& options) {
    const auto button = parent->add<Button>(imageOf(on, library), imageOf(off, library), options);
    button->setXY(position);
    return button;
}

Xml dataFile(std::string_view name) {
    return XMLContainer::instance().dictXmls(name);
}

Player* currentPlayer() {
    return GameManager::player();
}

// Goes through the `Game` that `Main::setUp` makes, so it must not be called before that.
GameScene* currentIsland() {
    return Main::instance().game().gameScene();
}

HUD* currentHud() {
    return GameManager::hud();
}

// Dereferences the layers of `Main`, which likewise exist from `setUp` on.
Layers& displayLayers() {
    return Main::instance().layers();
}

bool isTutorialRunning() {
    return TutorialManager::anyRunning();
}

void queuePopup(PopupWindow* window) {
    PopupManager::instance().addPopup(window);
}

// The false is what puts the window in front; `queuePopup` leaves that argument at its default.
void queuePopupInFront(PopupWindow* window) {
    PopupManager::instance().addPopup(window, false);
}

// There is one effect channel, so of two calls in quick succession the second cuts the first
// short.
void playEffect(const std::string& id, int loops) {
    SoundManager::instance().playSound(id, loops);
}

} // namespace game
