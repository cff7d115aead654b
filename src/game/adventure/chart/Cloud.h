#pragma once

#include "game/Prelude.h"

namespace game {

/// A bank of small clouds that hides one island of the sea chart until it lifts.
class Cloud : public Sprite {
public:
    /// `pictures` are those that the digits of the row's small clouds choose from.
    Cloud(const Xml& row, const std::vector<Image>& pictures);

    /// Drifts apart and fades, then destroys itself.
    void removeCloud();

private:
    struct SmallCloud {
        Ref<Bitmap> picture;
        Point finish;
    };

    std::vector<SmallCloud> _clouds;
    double _time;
};

} // namespace game
