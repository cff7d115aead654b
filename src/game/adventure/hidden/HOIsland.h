#pragma once

#include "game/adventure/hidden/HOScene.h"

namespace game {

class HOMenu;
class Magnifier;

/// A hidden-object scene as the player meets it: the list of names, found objects that fly into it and, in the dark
/// scenes, the magnifier.
class HOIsland : public HOScene {
public:
    HOIsland(int mapId, int sceneId, bool masking, const SearchRules& rules = {});

    void dismantle() override;

protected:
    Ref<SceneMenu> createMenu() override;
    std::string hintAnimation() const override { return "ho_hint_anim"; }
    bool createItems(const Xml& data) override;
    void refreshMenu() override;
    DisplayObject* tappedObject(PointerEvent& click) override;
    bool clickedItem(DisplayObject* target) override;
    void dragBy(Point offset) override;
    void awaitResults() override;

private:
    bool createMask(const std::vector<Xml>& assets);
    bool maskingMode() const;
    void changeMaskingMode();

    bool _masking;
    Weak<HOMenu> _names;
    Ref<Magnifier> _magnifier;
};

} // namespace game
