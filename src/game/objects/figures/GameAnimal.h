#pragma once

#include "game/objects/views/GameDisplayObject.h"

namespace game {

/// A creature that shows up somewhere in view, does its short act and leaves. Animals are scenery: they block nothing
/// and are never saved.
class GameAnimal : public GameDisplayObject {
public:
    /// Places the animal and starts its act; where it cannot be placed it hides at once.
    virtual void show() = 0;
    /// Leaves the pool for good.
    void hide();

    /// Whether it is drawn among the objects, sorted by depth, rather than above them.
    virtual bool rendered() const { return true; }
    Rect getCollisionRect() const { return {x(), y(), width(), height()}; }

protected:
    static constexpr double FADE_SECONDS = 0.5;

    void setUp() override;
    /// Gives the animation its frames.
    virtual void create() = 0;

    void useStillPicture(const std::string& name);
    /// Takes the sheet that "Animations.xml" describes under that id.
    void useSheet(const std::string& id, int passes);

    /// Stands on a random square in view, invisibly.
    void takeRandomSquare();
    /// Land that is bare, or has only nature or a road on it.
    static bool isWildLand(const IsometricSquare& square);
    /// After a random wait on wild land, fades in and starts the animation and `act`. Hides anywhere else.
    void appearOnLand(std::function<void()> act);
    void leave();
};

} // namespace game
