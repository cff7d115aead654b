#pragma once

#include "game/Prelude.h"

namespace game {

class Award;
class OutOfWindow;

/// One tab of the shortage offers. The price row of each of its cards decides how the card is bought: from the store,
/// through the offer wall, or inside the game.
class OutOfBookmark : public Sprite {
public:
    OutOfBookmark(OutOfWindow* window, int tab, double availableWidth);

    void show() { setVisible(true); }
    void hide() { setVisible(false); }

protected:
    void setUp() override;

private:
    /// The prefix, a word and the tab number, such as "ooef_info_1".
    std::string nameWith(std::string_view word) const;
    Ref<Sprite> makeCard(int index);
    void fillFreeCard(Sprite* card);
    void describe(Sprite* card, int amount) const;
    void buyInGame(int index, const Xml& priceRow, const Award& award);
    std::string consumableId(int index, const std::string& kind, int amount) const;

    Weak<OutOfWindow> _window;
    int _tab;
    double _availableWidth;
};

} // namespace game
