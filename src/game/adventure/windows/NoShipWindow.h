#pragma once

#include "game/core/popups/PopupWindow.h"

namespace game {

class Button;

/// Says that the ship is too small for the island just tapped, and names the one that is needed. Its pictures are the
/// sea chart's.
class NoShipWindow : public PopupWindow {
public:
    /// The name is a ship object's, such as "sh_3_4x1", which is also the id of its text.
    NoShipWindow(int stageWidth, int stageHeight, std::string requiredShipName);

    const std::string& requiredShipName() const { return _requiredShipName; }

    void show() override;
    void close(Delay closeTime = {}) override;
    void activate() override;
    void deactivate() override;

private:
    void eventOkay();

    std::string _requiredShipName;
    Ref<Button> _okBtn;
};

} // namespace game
