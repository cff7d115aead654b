#pragma once

#include "game/core/graphics/LibraryLease.h"

namespace game {

/// The pictures of a map screen, as its art list names them.
class MapArt {
public:
    /// The rows of the list's groups "panels" and "iconsAdds", in their order.
    enum class Panel {
        Background,
        Shade,
        Anchor,
        SpecialBackground,
        Lock,
        NeedsAnchorOn,
        NeedsAnchorOff,
        BuyOn,
        BuyOff,
        ComingSoon
    };
    enum class Icon { Frame, Shade, Anchor, SpecialFrame };

    MapArt(Xml list, const LibraryLease& library, int mapId)
        : _list(std::move(list)), _library(library), _mapId(std::to_string(mapId)) {}

    Image operator[](Panel row) const { return named(nameAt("panels", static_cast<int>(row))); }
    Image operator[](Icon row) const { return named(nameAt("iconsAdds", static_cast<int>(row))); }
    Image named(std::string_view name) const { return _library.image(name); }
    Image background() const { return named(_list.child("background").find("asset", "id", _mapId).attr("name")); }

    int sceneCount() const { return _list.child("icons").childCount(); }
    Image scenePicture(int scene) const { return named(nameAt("icons", scene) + _mapId); }

private:
    std::string nameAt(std::string_view group, int row) const { return _list.child(group).child(row).attr("name"); }

    Xml _list;
    const LibraryLease& _library;
    std::string _mapId;
};

} // namespace game
