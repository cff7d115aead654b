/*
 * Draws one row of the scene column and keeps its lock. The constructor lays down background and
 * picture; the map then adds texts and either progress or a lock. A lock is a sprite over the
 * whole row, and its mere existence is what makes the panel covered.
 */
#include "game/adventure/maps/hoPanel.h"

#include "game/core/Core.h"

namespace game {
namespace {

using Art = MapArt::Panel;

// These positions are relative to the panel's own top left corner; negative ones reach beyond its
// edge.
constexpr Point PICTURE{245, 12};
constexpr double PICTURE_SCALE = 0.9;
constexpr Point TITLE{14, 23};
/// Short of the picture, and of the HUD's offer button, which overhangs the first panel.
constexpr double TITLE_WIDTH = 190;
constexpr Point COST{207, 70};
constexpr Point FIRST_ANCHOR{19, 43};
constexpr double ANCHOR_PITCH = 33;
constexpr Rect BAR{12, 81.5, 146, 16};

constexpr Point LOCK{-47, 40};
constexpr Point ANCHOR_BUTTON{78, -20};
constexpr Point ANCHOR_LABEL{-15, 30};
constexpr Point BUY_BUTTON{78, 45};
constexpr Point BUY_LABEL{15, -2};
constexpr Point COMING_SOON{37, 20};

} // namespace

hoPanel::hoPanel(const MapArt& art, int scene, bool special) : _archon(art[Art::Anchor]) {
    add<Bitmap>(art[special ? Art::SpecialBackground : Art::Background]);
    // The picture gets a sprite of its own so that the map can listen for taps on it apart from
    // the rest of the panel.
    _hoIco = add<Sprite>();
    _hoIco->add<Bitmap>(art.scenePicture(scene));
    _hoIco->setXY(PICTURE);
    _hoIco->setScale(PICTURE_SCALE);
}

void hoPanel::setTextDetails(const std::string& name, const std::string& cost) {
    addText(this, name, "ISLAND_SCENE_NAME", TITLE, 4, TextAlign::Left)->shrinkToFit(TITLE_WIDTH);
    addText(this, cost, "ISLAND_SCENE_COST", COST);
}

void hoPanel::addAnchors(int amount) {
    // Anchors stand at x 19, 52, 85 and so on; a second call would draw over the first ones.
    for (int i = 0; i < amount; ++i)
        add<Bitmap>(_archon, FIRST_ANCHOR + Point{i * ANCHOR_PITCH, 0});
}

void hoPanel::generateProgressBar(const Image& pbSkin, int startValue, int maxValue) {
    // Keeps the range from being empty: a maxValue of 0 gives a bar from 0 to 1. The start value
    // is then clamped, so -20 shows as empty and 180 of 150 as full.
    const int maximum = std::max(1, maxValue);
    const Ref<ProgressBarSkin> skin = make<ProgressBarSkin>(BAR.width, BAR.height, false, pbSkin);
    add<ProgressBar>(0, maximum, BAR.width, BAR.height, skin, Image(), std::clamp(startValue, 0, maximum))
        ->setXY(BAR.topLeft());
    skin->setXY(0, 0);
}

void hoPanel::setLockDetails(const MapArt& art, MapArt::Panel sign, Point position) {
    // From here on covered answers true. The shade goes in before the sign, and a button added
    // later lies above both.
    _lock = add<Sprite>();
    _lock->add<Bitmap>(art[Art::Shade]);
    _lock->add<Bitmap>(art[sign], position);
}

void hoPanel::lockUntilAnchor(const MapArt& art) {
    setLockDetails(art, Art::Lock, LOCK);
    _unlockButton = _lock->add<Button>(art[Art::NeedsAnchorOn], art[Art::NeedsAnchorOff],
                                       ButtonOptions{.text = textOf("as_get") + " 1",
                                                     .style = "ISLAND_SCENE_NAME",
                                                     .align = 7,
                                                     .textOffsetX = ANCHOR_LABEL.x,
                                                     .textOffsetY = ANCHOR_LABEL.y});
    _unlockButton->setXY(ANCHOR_BUTTON);
    // Without this the button would take the tap itself, and the panel's handler, which animates
    // the button of the first locked scene, would not run.
    _unlockButton->ignoreInput();
}

void hoPanel::lockUntilBought(const MapArt& art, int price) {
    setLockDetails(art, Art::Lock, LOCK);
    // Unlike the other lock's button, this one keeps its input, since the purchase starts from it.
    _unlockButton = _lock->add<Button>(art[Art::BuyOn], art[Art::BuyOff],
                                       ButtonOptions{.text = fmt::format("{} {}", textOf("as_unlock_for"), price),
                                                     .style = "ISLAND_SCENE_NAME",
                                                     .align = 7,
                                                     .textAlign = 4,
                                                     .textOffsetX = BUY_LABEL.x,
                                                     .textOffsetY = BUY_LABEL.y});
    _unlockButton->setXY(BUY_BUTTON);
}

void hoPanel::lockAsComingSoon(const MapArt& art) {
    setLockDetails(art, Art::ComingSoon, COMING_SOON);
}

void hoPanel::uncover() {
    // The button is a child of the lock, so it goes first. Both references end up null, which
    // makes the panel count as open.
    _unlockButton.destroyAndReset();
    _lock.destroyAndReset();
}

} // namespace game
