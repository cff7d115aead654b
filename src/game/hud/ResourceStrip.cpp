/*
 * Builds a column of rows, each with a background, a picture and a count, and keeps the count
 * texts in a map by key so that setCount() can change one later. The table of rows ties each key
 * to the Player method that gives its first value. After setUp() the numbers change only through
 * setCount(); the strip does not watch the player.
 */
#include "game/hud/ResourceStrip.h"

#include "game/core/Core.h"
#include "game/player/Player.h"

namespace game {
namespace {

constexpr Point HANDLE{-ResourceStrip::HANDLE_OVERHANG, 158};
constexpr Point FIRST_ROW{27, 29.1};
constexpr double ROW_HEIGHT = 33;
constexpr Point ICON_CENTRE{31, 16.5};
constexpr Point COUNT_CENTRE{123.5, 16.5};
constexpr double COUNT_WIDTH = 78;

struct Row {
    const char* key;
    int (Player::*amount)() const;
};

// The order here decides both a row's place and the number of its picture.
constexpr Row ROWS[] = {{"inhabitants", &Player::houseInhabitants},
                        {"wood", &Player::wood},
                        {"stone", &Player::stone},
                        {"linen", &Player::linen},
                        {"woodPlank", &Player::woodPlanks},
                        {"stoneBlocks", &Player::stoneBlocks},
                        {"rope", &Player::rope},
                        {"cloth", &Player::cloth},
                        {"canon", &Player::canon},
                        {"metal", &Player::metal},
                        {"crystal", &Player::crystal}};

} // namespace

void ResourceStrip::setUp() {
    addBitmap(this, "hud_inventor_bg", "gui");
    addHandle("inventorShow", "hud_inventor", HANDLE);

    const Player* player = currentPlayer();
    int index = 0;
    for (const Row& row : ROWS) {
        // Row 2, for example, starts at 29.1 + 2 * 33 = 95.1.
        const Point corner = FIRST_ROW + Point{0, index * ROW_HEIGHT};
        addBitmap(this, "hud_inventor_ico_bg", "gui", corner);
        const auto icon = addBitmap(this, fmt::format("hud_inventor_ico_{}", index++), "gui");
        // Placed by the centre of its bounds, so that pictures of different sizes all sit in the
        // middle of their slots.
        icon->setXY(corner + ICON_CENTRE - icon->localBounds().center());
        _counts[row.key] = addText(this, "0", "HUD_INVENTOR", corner + COUNT_CENTRE);
        setCount(row.key, player ? (player->*row.amount)() : 0);
    }
}

void ResourceStrip::setCount(std::string_view key, std::int64_t value) {
    const auto found = _counts.find(key);
    if (found == _counts.end()) {
        log::debug(3, "the resource strip has no row {}", key);
        return;
    }
    GameTextSprite& count = *found->second;
    count.changeText(std::to_string(value));
    // Back to full scale before fitting, or a number that was once shrunk would stay small after
    // becoming shorter.
    count.setScale(1);
    count.shrinkToFit(COUNT_WIDTH);
}

} // namespace game
