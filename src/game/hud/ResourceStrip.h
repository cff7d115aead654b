#pragma once

#include "game/Prelude.h"
#include "game/hud/Drawer.h"

namespace game {

class GameTextSprite;

/// The drawer above the slide menu that lists the inhabitants and the ten building materials.
class ResourceStrip : public Drawer {
public:
    /// How far the handle reaches out to the left of the strip.
    static constexpr double HANDLE_OVERHANG = 16;

    void setCount(std::string_view key, std::int64_t value);

protected:
    void setUp() override;

private:
    std::map<std::string, Ref<GameTextSprite>, std::less<>> _counts;
};

} // namespace game
