/*
 * Holds what the animals share: the animation child, the choice of a random starting square, and
 * the ways of fading in and out. setUp makes the animation and then calls the subclass's create,
 * which gives it frames. A subclass's show places the animal later and runs its act, and leave
 * fades it out and ends in hide, which has AnimalsManager remove it.
 */
#include "game/objects/figures/GameAnimal.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/GameObject.h"
#include "game/objects/figures/AnimalsManager.h"
#include "game/objects/figures/AnimatedObjectParams.h"
#include "game/objects/views/GameObjectSprite.h"

namespace game {

void GameAnimal::setUp() {
    setChildrenTakeInput(false);
    setSortPos(FIGURE_SORT_POS);
    _objectAnimation = add<AnimatedObject>();
    _objectAnimation->setBitmapOrientation(2);
    _objectAnimation->setBitmapOffsetY(FIGURE_FOOT_OFFSET);
    // Comes last because create loads frames into _objectAnimation, and may replace the sort
    // position set above.
    create();
}

void GameAnimal::hide() {
    AnimalsManager::removeRenderedAnimal(this);
}

void GameAnimal::useStillPicture(const std::string& name) {
    _objectAnimation->createFromBitmapData(name, 1, 1);
}

void GameAnimal::useSheet(const std::string& id, int passes) {
    const Xml row = dataFile("Animations.xml").child("animals").find("asset", "id", id);
    _objectAnimation->createFromBitmapData(id, row.intAttr("frames"), row.intAttr("framesInLine"),
                                           AnimatedObject::ANIM_SWAP_EVERY_FRAME, passes);
}

void GameAnimal::takeRandomSquare() {
    const GameScene* scene = currentIsland();
    // The point is drawn in stage coordinates and then converted to the scene's, so the square
    // lies in the part of the island now on screen.
    const Point onScreen{randomReal() * scene->stageWidth(), randomReal() * scene->stageHeight()};
    setSector(scene->getSector(scene->getSectorByPos(scene->globalToLocal(onScreen))));
    setXY(sector()->worldPosition());
    setAlpha(0);
}

bool GameAnimal::isWildLand(const IsometricSquare& square) {
    using namespace Constants;
    // Water is ruled out before the object is looked at, so nothing built on water can count as
    // land.
    if (square.groundType() == WATER)
        return false;
    if (!square.object())
        return true;
    const std::string& type = square.object()->gameObject()->type();
    return type == PLANTS || type == TREES || type == STONES || type == ROADS;
}

void GameAnimal::appearOnLand(std::function<void()> act) {
    takeRandomSquare();
    if (!isWildLand(*sector())) {
        hide();
        return;
    }
    // A transparent figure would still take the taps meant for whatever lies behind it.
    setTakesInput(false);
    // Waits between 10 and 30 seconds; a draw of 0.5 gives 20.
    after(this, 10 + 20 * randomReal(), [this, act = std::move(act)] {
        setTakesInput(true);
        tween(this, this, FADE_SECONDS, Ease::Linear).alpha(1).onComplete([this, act] {
            _objectAnimation->start();
            act();
        });
    });
}

void GameAnimal::leave() {
    tween(this, this, FADE_SECONDS, Ease::Linear).alpha(0).onComplete([this] { hide(); });
}

} // namespace game
