#pragma once

#include "game/adventure/differences/FDScene.h"

namespace game {

class FDMenu;

/// A find-the-differences scene as the player meets it: a row of markers in the menu, two of which fly to the halves of
/// each difference that is found.
class FDIsland : public FDScene {
public:
    using FDScene::FDScene;

protected:
    Ref<SceneMenu> createMenu() override;
    std::string hintAnimation() const override { return hasHoLook() ? "ho_hint_anim" : "fd_hint_anim"; }
    bool createItems(const Xml& data) override;
    void refreshMenu() override;
    bool clickedItem(DisplayObject* target) override;

private:
    bool hasHoLook() const { return mapId() == 4 && sceneId() != 3; }
    void sendMarkerTo(FDItem* half);

    Weak<FDMenu> _markers;
};

} // namespace game
