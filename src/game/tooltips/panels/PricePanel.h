#pragma once

#include "game/Prelude.h"
#include "game/island/Item.h"

namespace game {

/// The slab that slides out from behind a tooltip with the lines of an upgrade's price. Those that the player cannot
/// cover at the moment it is made are red.
class PricePanel : public Sprite {
public:
    /// It starts hidden at `hiddenX`.
    PricePanel(const Price& price, double hiddenX);

    void slideOut(double shownX);
    /// Slides back and then destroys itself.
    void slideAway();

private:
    void addSlab(double height);

    double _hiddenX;
};

} // namespace game
