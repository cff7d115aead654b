#pragma once

#include "game/adventure/scenes/SceneMenu.h"

namespace game {

class GameTextSprite;

/// The menu of a hidden-object scene, with the names to find in two rows of three. In a magnifier scene it has one more
/// button, which raises `GameEvent::MAGNIFIER`.
class HOMenu : public SceneMenu {
public:
    explicit HOMenu(bool masking);

    /// Name i goes into slot i.
    void setTextList(const std::vector<std::string>& names);

protected:
    void setUp() override;
    void createMenuComponents() override;

private:
    bool _masking;
    std::vector<Ref<GameTextSprite>> _slots;
};

} // namespace game
