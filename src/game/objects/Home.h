#pragma once

#include "game/Prelude.h"

namespace game {

class ClickAction;
class GameScene;
class Player;
class PlayerObject;
class ToolTipManager;

/// Short ways to the neighbours that island objects and tooltips talk to all the time. Each gives null while its
/// subject does not exist.
namespace home {

GameScene* scene();
Player* player();
PlayerObject* avatar();
ToolTipManager* toolTips();
ClickAction* clicks();

/// A text of the text table.
std::string text(const std::string& id);
/// A picture of a loaded library.
Image picture(const std::string& name, const std::string& library = "gui");

/// The tutorial's state; no tutorial runs while there is no manager.
bool inTutorial(const std::string& tutorial);
bool atTutorialStep(const std::string& tutorial, const std::string& step);
void completeTutorialStep(const std::string& tutorial, const std::string& step);
/// Points the tutorial's arrow at a point of the island.
void pointTutorialArrowAt(Point point);

} // namespace home

} // namespace game
