/*
 * Builds a group of cloud pictures from one XML row, each with a precomputed place to drift to,
 * and later tweens them there while they fade out.
 */
#include "game/adventure/chart/Cloud.h"

#include <ranges>

namespace game {
namespace {

/// How long a lifted cloud is kept, as a multiple of its drift.
constexpr double LINGER = 1.2;

Image pictureNamed(const std::string& icoName, const std::vector<Image>& pictures) {
    // Only the part after the last underscore counts: a name ending in "_3" picks pictures[3].
    const int index = parseInt(split(icoName, "_").back());
    if (index >= 0 && index < std::ssize(pictures))
        return pictures[index];
    log::fault("The sea chart has no cloud picture \"{}\"", icoName);
    return {};
}

} // namespace

Cloud::Cloud(const Xml& row, const std::vector<Image>& pictures) : _time(row.realAttr("time")) {
    ignoreInput();
    const std::vector<Xml> smallClouds = row.children("smallCloud");
    for (const Xml& small : smallClouds | std::views::reverse) {
        const Point start{small.realAttr("startX"), small.realAttr("startY")};
        const Point drift{std::trunc(small.realAttr("tweenX")), std::trunc(small.realAttr("tweenY"))};
        const Ref<Bitmap> picture = add<Bitmap>(pictureNamed(small.attr("icoName"), pictures), start);
        picture->setSize(small.realAttr("width"), small.realAttr("height"));
        _clouds.push_back({picture, start + drift});
    }
}

void Cloud::removeCloud() {
    for (const auto& [picture, finish] : _clouds)
        tween(this, picture, _time).xy(finish.x, finish.y).alpha(0);
    // The object goes only after the drift is over: with a time of 2 it lasts 2.4, so no picture
    // vanishes in mid-fade.
    after(this, _time * LINGER, [this] { destroy(); });
}

} // namespace game
