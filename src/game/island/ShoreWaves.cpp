/*
 * Chooses random shore squares that face water on one side and runs a wave animation on each.
 * makeWaves replaces the whole set, while startWave finds a square's wave in the current set and
 * attaches it to its layer again. Both respect an open window: a held wave stops the replacement,
 * and is not resumed when it is attached.
 */
#include "game/island/ShoreWaves.h"

#include "game/core/Constants.h"
#include "game/core/graphics/AnimatedObject.h"
#include "game/core/popups/PopupManager.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/views/Waves.h"

namespace game {

namespace {

constexpr int WAVE_FRAMES = 17;
constexpr int WAVE_FRAMES_IN_LINE = 15;
constexpr int CENTERED = 5;

/// A window suspends the animations beneath it, and neither a new set of waves nor a redraw may undo that.
bool isHeldByWindow(const Waves* wave) {
    return wave->animatedObject() && wave->animatedObject()->paused() && !PopupManager::instance().isEmptyQueue();
}

} // namespace

ShoreWaves::ShoreWaves(GameScene* scene) : _scene(scene) {}

void ShoreWaves::onDestroy() {
    removeWaves();
    Object::onDestroy();
}

void ShoreWaves::makeWaves() {
    // One held wave is enough to keep the whole set as it is.
    if (std::ranges::any_of(_waves, isHeldByWindow))
        return;
    removeWaves();
    std::vector<GridPoint> alongI = placesFacing({1, 0});
    std::vector<GridPoint> alongJ = placesFacing({0, 1});
    // Each side's chance follows its number of places: with 6 along i and 2 along j, draws from 0
    // to 5 choose i, and 6 and 7 choose j.
    const bool fromI = randomBelow(static_cast<int>(alongI.size() + alongJ.size())) < std::ssize(alongI);

    std::vector<GridPoint>& places = fromI ? alongI : alongJ;
    shuffle(places);
    // The smaller of the two sizes is used, so the list is only ever cut, never padded with
    // default points. The shuffle before it makes the choice random.
    places.resize(std::min<std::size_t>(places.size(), Constants::MAX_WAVES));
    for (const GridPoint square : places)
        addWave(square, fromI ? "wave_1" : "wave_0");
}

std::vector<GridPoint> ShoreWaves::placesFacing(GridPoint towardWater) const {
    std::vector<GridPoint> places = _scene->visibleSquares();
    // With water beside it too, the square is a step in a coast that runs across the wave.
    const GridPoint beside{towardWater.j, towardWater.i};
    const auto isWater = [this](GridPoint square) { return _scene->getSector(square)->isWater(); };
    std::erase_if(places, [&](GridPoint square) {
        return _scene->getSector(square)->groundType() != Constants::SHORELINE || !isWater(square + towardWater) ||
               isWater(square + beside) || isWater(square - beside);
    });
    return places;
}

void ShoreWaves::addWave(GridPoint square, const std::string& sheet) {
    const auto animation = make<AnimatedObject>(FRAMES_PER_SECOND, false, _scene->surfaceObjects());
    animation->setBitmapOrientation(CENTERED);
    // If the sheet cannot be set up, the square goes without a wave and nothing is added to the
    // set.
    if (!animation->createFromBitmapData(sheet, WAVE_FRAMES, WAVE_FRAMES_IN_LINE, Constants::WAVE_TIME,
                                         Constants::WAVE_LOOPS, 0, AnimatedObject::ANIM_TIME_LOOP))
        return;
    const auto wave = make<Waves>(animation, square, _scene->getSector(square)->worldPosition());
    wave->addToParent(_scene->surfaceObjects());
    wave->start();
    _waves.push_back(wave);
}

void ShoreWaves::startWave(GridPoint square) {
    // Waves whose animation is gone are dropped first, because the loop resumes the animation
    // without testing it.
    std::erase_if(_waves, [](const auto& wave) { return !wave->animatedObject(); });
    for (const auto& wave : _waves)
        if (wave->position() == square) {
            if (!isHeldByWindow(wave))
                wave->animatedObject()->resume();
            wave->addToParent(_scene->surfaceObjects());
        }
}

void ShoreWaves::removeWaves() {
    // The member is emptied before the first wave is destroyed, so code that runs meanwhile finds
    // no wave that is being taken down.
    for (const auto& wave : std::exchange(_waves, {}))
        wave->destroy();
}

} // namespace game
