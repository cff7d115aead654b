#pragma once

#include "game/Prelude.h"

namespace game {

class PlayerObject;
class ToolTipManager;

/// Short ways to the neighbours that island objects and tooltips talk to all the time.
namespace home {

/// Each is null while there is none.
PlayerObject* avatar();
ToolTipManager* toolTips();

/// Points the tutorial's arrow at a point of the island.
void pointTutorialArrowAt(Point point);

} // namespace home

} // namespace game
