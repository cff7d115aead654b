#pragma once

#include "game/Prelude.h"
#include "game/core/Constants.h"
#include "game/core/GameEvent.h"

/// Short names for what every screen asks of the core.
namespace game {

class Button;
class GameScene;
class GameTextSprite;
class HUD;
class Layers;
class Player;
class PopupWindow;
struct ButtonOptions;

/// The text of an id, and the same with its "#d_" placeholders and "#_n" line breaks filled.
std::string textOf(std::string_view id);
std::string textOf(std::string_view id, const std::vector<std::string>& values);

/// A picture of a loaded library, and a new bitmap of one.
Image imageOf(std::string_view name, std::string_view library);
Ref<Bitmap> bitmapOf(std::string_view name, std::string_view library, Point position = {});

/// Each makes the thing, puts it on top of `parent` at `position` and gives it. A text with a width wraps at it.
Ref<Bitmap> addBitmap(Sprite* parent, std::string_view name, std::string_view library, Point position = {});
Ref<GameTextSprite> addText(Sprite* parent, std::string_view text, std::string_view style, Point position,
                            int anchor = 5, TextAlign align = TextAlign::Center, double width = 0, double leading = 0);
Ref<Button> addButton(Sprite* parent, std::string_view on, std::string_view off, std::string_view library,
                      Point position, const ButtonOptions& options);

/// A data file of the registry by its bare name, such as "Buildings.xml".
Xml dataFile(std::string_view name);

/// Each is null while there is none.
Player* currentPlayer();
GameScene* currentIsland();
HUD* currentHud();

Layers& displayLayers();

/// Whether there is a tutorial manager and it runs a tutorial.
bool isTutorialRunning();

/// Queues a window behind the others, or in front of them.
void queuePopup(PopupWindow* window);
void queuePopupInFront(PopupWindow* window);

void playEffect(const std::string& id, int loops = 1);

} // namespace game
