/*
 * Shows a whale for one short swim, without the wait that land animals have. show chains fade-in,
 * two strokes and leave through completion callbacks, or hides the whale at once where the water
 * is too small.
 */
#include "game/objects/figures/GameWhale.h"

#include "game/core/Shortcuts.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"

namespace game {

namespace {

/// The water that it needs, counted from its square toward lower i and j.
constexpr GridPoint OPEN_WATER{6, 3};
constexpr Point STROKE{-50, -25};
constexpr double STROKE_SECONDS = 1.5;
constexpr double SURFACED_ALPHA = 0.75;
constexpr double SURFACED_GROWTH = 0.2;

} // namespace

void GameWhale::show() {
    takeRandomSquare();
    if (!hasOpenWater()) {
        hide();
        return;
    }
    const double scale = 0.3 + 0.7 * randomReal();
    setScale(scale);
    tween(this, this, FADE_SECONDS, Ease::Linear).alpha(SURFACED_ALPHA).onComplete([this, scale] {
        // It grows on the first stroke and shrinks back on the second: 0.5 goes to 0.7 and returns
        // to 0.5.
        swim(scale + SURFACED_GROWTH, [this, scale] { swim(scale, [this] { leave(); }); });
    });
}

bool GameWhale::hasOpenWater() const {
    // Checks 18 squares, its own among them; a single one of land is enough to refuse.
    for (int i = 0; i < OPEN_WATER.i; ++i)
        for (int j = 0; j < OPEN_WATER.j; ++j)
            if (currentIsland()->getSector(sector()->gridPosition() - GridPoint{i, j})->groundType() !=
                Constants::WATER)
                return false;
    return true;
}

void GameWhale::swim(double toScale, std::function<void()> then) {
    tween(this, this, STROKE_SECONDS, Ease::Linear)
        .xy(x() + STROKE.x, y() + STROKE.y)
        .scale(toScale)
        .onComplete(std::move(then));
}

} // namespace game
