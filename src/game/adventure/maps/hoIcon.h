#pragma once

#include "game/adventure/maps/MapArt.h"

namespace game {

/// A scene's marker on the map picture: its picture in a frame, its energy cost and its anchors, shaded while locked.
class hoIcon : public Sprite {
public:
    hoIcon(const MapArt& art, int scene, bool special, const std::string& cost);

    void addAnchors(int amount);
    bool covered() const { return _hoIcoShd->visible(); }
    void setCovered(bool covered) { _hoIcoShd->setVisible(covered); }

private:
    Image _anchor;
    Ref<Bitmap> _hoIcoShd;
};

} // namespace game
