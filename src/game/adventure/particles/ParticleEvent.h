#pragma once

#include "game/Prelude.h"

namespace game {

/// The notices of a flight. `UPDATING` carries where the flying object is.
struct ParticleEvent : Event {
    static constexpr char STARTED[] = "STARTED";
    static constexpr char UPDATING[] = "UPDATING";
    static constexpr char FINISHED[] = "FINISHED";

    explicit ParticleEvent(std::string_view type, Point particlePoint = {})
        : Event(type), particlePoint(particlePoint) {}

    Point particlePoint;
};

} // namespace game
