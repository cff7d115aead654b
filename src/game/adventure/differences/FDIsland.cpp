/*
 * Connects finding a difference with what the player sees. The base scene decides whether a tap is
 * a find; only then do two markers leave the bottom of the screen, one for each half, and each
 * half shows its own marker once its flight finishes. The menu's markers are rebuilt from the
 * count of differences that remain.
 */
#include "game/adventure/differences/FDIsland.h"

#include "game/adventure/differences/FDMenu.h"
#include "game/adventure/particles/ParticleEvent.h"
#include "game/adventure/particles/ParticleSystem.h"
#include "game/core/Shortcuts.h"

namespace game {
namespace {

constexpr Point MARKER_START{Constants::DEFAULT_WIDTH / 2.0, Constants::DEFAULT_HEIGHT};
constexpr double FLIGHT_STEP = 0.02;

} // namespace

Ref<SceneMenu> FDIsland::createMenu() {
    const Ref<FDMenu> menu = make<FDMenu>(hasHoLook());
    _markers = menu;
    return menu;
}

bool FDIsland::createItems(const Xml& data) {
    // Above the differences, whose pictures may reach the edge of their half.
    const Ref<Bitmap> divider = addBitmap(_effectsLayer, "fd_divider", "gui");
    divider->setX((Constants::DEFAULT_WIDTH - divider->width()) / 2);
    return FDScene::createItems(data);
}

void FDIsland::refreshMenu() {
    _markers->setDifferences(static_cast<int>(remainingItems().size()), _selection);
}

bool FDIsland::clickedItem(DisplayObject* target) {
    if (!FDScene::clickedItem(target))
        return false;
    auto* half = as<FDItem>(target);
    // The base accepts only a left half or its pair, so the target is an FDItem here.
    sendMarkerTo(half);
    sendMarkerTo(half->pair());
    return true;
}

void FDIsland::sendMarkerTo(FDItem* half) {
    launch(make<Bitmap>(_selection), MARKER_START, half->markerPosition(), Constants::FD_SNOW_PARTICLES, FLIGHT_STEP)
        .addListener(ParticleEvent::FINISHED, half, &FDItem::setFoundBitmap);
}

} // namespace game
