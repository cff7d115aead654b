#pragma once

#include "game/Prelude.h"

namespace game {

/// The nine display layers on which every screen, window and overlay is put, from the bottom to the top.
class Layers : public Sprite {
public:
    Layers();

    /// The home island.
    Sprite* gameLayer() const { return _gameLayer; }
    /// Adventure maps, playable scenes and the story book.
    Sprite* adventureLayer() const { return _adventureLayer; }
    /// The sea chart, and the loading overlay of a switch of screens.
    Sprite* mapLayer() const { return _mapLayer; }
    Sprite* hudLayer() const { return _hudLayer; }
    Sprite* miniGameLayer() const { return _miniGameLayer; }
    Sprite* popupLayer() const { return _popupLayer; }
    Sprite* tutorialLayer() const { return _tutorialLayer; }
    Sprite* menuLayer() const { return _menuLayer; }
    Sprite* advertiseLayer() const { return _advertiseLayer; }

private:
    // Made, and so stacked, in this order.
    Ref<Sprite> _gameLayer = add<Sprite>();
    Ref<Sprite> _adventureLayer = add<Sprite>();
    Ref<Sprite> _mapLayer = add<Sprite>();
    Ref<Sprite> _hudLayer = add<Sprite>();
    Ref<Sprite> _miniGameLayer = add<Sprite>();
    Ref<Sprite> _popupLayer = add<Sprite>();
    Ref<Sprite> _tutorialLayer = add<Sprite>();
    Ref<Sprite> _menuLayer = add<Sprite>();
    Ref<Sprite> _advertiseLayer = add<Sprite>();
};

} // namespace game
