#pragma once

#include "game/adventure/maps/MapArt.h"

namespace game {

class Button;

/// One row of a map's column of scenes: name, picture, energy cost, and either the anchors won with the way to the next
/// or a lock that says what opens it.
class hoPanel : public Sprite {
public:
    hoPanel(const MapArt& art, int scene, bool special);

    void setTextDetails(const std::string& name, const std::string& cost);
    void addAnchors(int amount);
    void generateProgressBar(const Image& pbSkin, int startValue, int maxValue);

    // A panel is given at most one of these locks.

    /// Its button only shows the way; taps on it count for the panel.
    void lockUntilAnchor(const MapArt& art);
    /// The map listens to its button.
    void lockUntilBought(const MapArt& art, int price);
    void lockAsComingSoon(const MapArt& art);

    bool covered() const { return _lock != nullptr; }
    void uncover();

    /// The tap target of an open panel.
    Sprite* hoIco() const { return _hoIco; }
    /// Null unless the lock has one.
    Button* unlockButton() const { return _unlockButton; }

private:
    void setLockDetails(const MapArt& art, MapArt::Panel sign, Point position);

    Image _archon;
    Ref<Sprite> _hoIco;
    Ref<Sprite> _lock;
    Ref<Button> _unlockButton;
};

} // namespace game
