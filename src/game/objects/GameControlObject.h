#pragma once

#include "game/objects/GameObject.h"

namespace game {

/// The second, separately placed part of an object, such as the shipyard's gate. Taps and work on it act on the main
/// object.
class GameControlObject : public GameObject {
public:
    using GameObject::GameObject;

    GameObject* mainObject() const { return _mainObject; }
    void setMainObject(GameObject* object) { _mainObject = object; }
    /// Follows an upgrade of the main object.
    using GameObject::becomeCatalogueRow;

    GameObjectSprite* partnerView() const override;
    bool selectedBehaviour() override;
    int countSelectionLimit() const override;
    Ref<ToolTip> generateToolTip() override;
    Ref<ProgressBar> generateProgressBar(const Image& skin, const Image& background) override;
    void actionComplete() override;

private:
    Weak<GameObject> _mainObject;
};

} // namespace game
