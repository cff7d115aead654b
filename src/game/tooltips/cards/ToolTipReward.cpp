/*
 * Shows the reward card with a replaceable picture. One bitmap is kept, and each new image is
 * fitted into the same box.
 */
#include "game/tooltips/cards/ToolTipReward.h"

#include "game/core/Shortcuts.h"

namespace game {

namespace {

constexpr Rect ICON{93, 66, 52, 52};

} // namespace

void ToolTipReward::create() {
    buildCard(WORK_LOOK);
    setHintText(textOf("reward"));
    _ico = add<Bitmap>();
    setIcoName("tt_reward");
    forwardTaps();
}

void ToolTipReward::setIcoName(const std::string& name) {
    _ico->setImage(imageOf(name, "gui"));
    fitInto(*_ico, ICON);
}

} // namespace game
