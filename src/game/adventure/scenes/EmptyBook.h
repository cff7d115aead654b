#pragma once

#include "game/core/graphics/LibraryLease.h"

namespace game {

/// The page of the story book that introduces a scene of the Isle of Tall Tales. It raises `GameEvent::DATA_LOADED`
/// when it is built, and a tap anywhere on it opens the scene, which has already been paid for.
class EmptyBook : public Sprite {
public:
    EmptyBook(int mapId, int sceneId) : _mapId(mapId), _sceneId(sceneId) {}

    /// Asks for the page's pictures; listen first.
    void create();
    void addToParent(Sprite* parent) { parent->addChild(this); }
    void remove() { removeFromParent(); }

protected:
    void onDestroy() override;

private:
    void createPage();
    void openScene();

    int _mapId;
    int _sceneId;
    LibraryLease _library;
};

} // namespace game
