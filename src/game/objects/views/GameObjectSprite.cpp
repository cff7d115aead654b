/*
 * Shows a game object as a picture and draws its selection or queue glow. `setUp` binds the object
 * to this view and shows its picture, at once or after a library has loaded; later picture changes
 * go through `show`, which also redraws the glow. Selection works on all `parts()`, so an object
 * drawn as two views lights up as one.
 */
#include "game/objects/views/GameObjectSprite.h"

#include "game/core/Core.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/GameSpecialItem.h"
#include "game/objects/Home.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/tooltips/ToolTipManager.h"

namespace game {

namespace {

/// An object's depth reference lies this far above its square for each row of its footprint.
constexpr double DEPTH_PER_ROW = 35;
constexpr int EFFECT_DELAY_FRAMES = 10;

/// The shadows painted into pictures are never more opaque than this.
constexpr int SHADOW_ALPHA = 140;
constexpr int GLOW_BLUR = 10;
constexpr double GLOW_STRENGTH = 3;
constexpr Color SELECTED_COLOR = 0xFFFF00;
constexpr std::array<Color, 5> QUEUE_COLORS{0x00FFFF, 0x2EFE2E, 0xFF8000, 0xFE2EF7, 0xFF0040};
constexpr Color OTHER_COLOR = 0xFFBF00;

// Modes 0 to 4 pick a queue colour; any other mode apart from `SELECTED`, such as 5, falls back to
// `OTHER_COLOR`.
Color glowColor(int mode) {
    if (mode == GameObjectSprite::SELECTED)
        return SELECTED_COLOR;
    return mode >= 0 && mode < std::ssize(QUEUE_COLORS) ? QUEUE_COLORS[mode] : OTHER_COLOR;
}

} // namespace

GameObjectSprite::GameObjectSprite(GameObject* object, bool isSurface)
    : _gameObject(object), _contentBitmap(add<Bitmap>()), _isSurface(isSurface) {}

void GameObjectSprite::setUp() {
    setChildrenTakeInput(false);
    // A footprint of 3 rows gives an offset of 105.
    setSortPos(DEPTH_PER_ROW * _gameObject->sizeY());
    _gameObject->setParent(this);
    _selectable = _gameObject->countSelectionLimit();

    // Special items take their pictures from a library that is loaded on demand, so nothing is
    // shown until `libraryLoaded` runs. `_library` is set first because the later picture lookups
    // use it.
    if (auto* item = as<GameSpecialItem>(_gameObject)) {
        item->setGraphicsName(item->iconName());
        _library = "specialItems";
        _lease.load(this, _library, [this] { libraryLoaded(); });
        return;
    }
    showObject();
}

// A surface view leaves the object and the tooltips alone. Any other view destroys its object only
// while it is still the object's parent, so an object that has moved to another view lives on.
void GameObjectSprite::onDestroy() {
    _lease.release();
    if (!_isSurface) {
        if (ToolTipManager* toolTips = home::toolTips())
            toolTips->forget(this);
        if (_gameObject->parent() == this)
            _gameObject->destroy();
    }
    GameDisplayObject::onDestroy();
}

void GameObjectSprite::libraryLoaded() {
    _graphicsLoaded = true;
    showObject();
    dispatch(GRAPHICS_LOADED);
}

void GameObjectSprite::showObject() {
    setContentBitmap(_isSurface ? "BaseSquare" : _gameObject->graphicsName(), _gameObject->xPos(), _gameObject->yPos());
}

void GameObjectSprite::setContentBitmap(const std::string& name, double x, double y) {
    show(imageOf(name, _library), {x, y});
}

// Looks the picture up by the object's current name, so it must be called after a change of name,
// as on an upgrade. The picture is mirrored only when the view stands on a mirrored square.
void GameObjectSprite::updateContentBitmap() {
    const Image picture = imageOf(_gameObject->objectName(), _library);
    const bool mirrored = sector() && sector()->mirrorState() < 0;
    show(mirrored ? picture.mirrored() : picture, Point(_gameObject->xPos(), _gameObject->yPos()));
}

void GameObjectSprite::setContentBitmapData(Image image) {
    show(std::move(image), _contentBitmap->xy());
}

// The object is told the offset too, and the glow is drawn again because it is made from the
// picture itself.
void GameObjectSprite::show(Image picture, Point offset) {
    _contentBitmap->setImage(std::move(picture));
    _contentBitmap->setXY(offset);
    _gameObject->setCurrentBitmapPos(offset);
    drawGlow();
}

// A pixel with alpha 140 still counts as shadow, and one with 141 as solid.
bool GameObjectSprite::isSolidAt(Point pixel) const {
    return contentBitmapData().alphaAt(pixel.x, pixel.y) > SHADOW_ALPHA;
}

// The selection limit is counted afresh for each part. A part that can never be selected still
// glows for `SELECTED`, but not for a place in the queue.
void GameObjectSprite::setSelection(int mode) {
    for (GameObjectSprite* part : parts()) {
        part->_isSelected = true;
        part->_selectable = part->_gameObject->countSelectionLimit();
        const bool glows = mode == SELECTED || part->_selectable != GameObject::NEVER_SELECTABLE;
        part->setGlow(glows ? std::optional(mode) : std::nullopt);
    }
}

void GameObjectSprite::removeSelection() {
    for (GameObjectSprite* part : parts()) {
        part->_isSelected = false;
        part->_selectable = part->_gameObject->countSelectionLimit();
        part->setGlow(std::nullopt);
    }
    // Called once, on this view's own object, after both parts have lost their glow.
    _gameObject->deselected();
}

void GameObjectSprite::setGlow(std::optional<int> mode) {
    // The queue sets every glow again at each change, and blurring a large picture is costly.
    if (mode == _glowMode)
        return;
    _glowMode = mode;
    drawGlow();
}

void GameObjectSprite::drawGlow() {
    // The old glow goes first, and the picture's alpha is set even when no new glow follows, so
    // that clearing the mode brings the picture back.
    _glowBitmap.destroyAndReset();
    // The glow includes the picture, whose shadow would darken if it were drawn twice.
    _contentBitmap->setAlpha(_glowMode ? 0 : 1);
    if (!_glowMode || !contentBitmapData())
        return;
    const Image glow = contentBitmapData().withGlow(glowColor(*_glowMode), GLOW_BLUR, GLOW_STRENGTH);
    // The glow image is 10 pixels wider on each side, so for a picture at (20, 30) it is placed at
    // (10, 20). It goes directly above the picture and below the children that follow.
    _glowBitmap = make<Bitmap>(glow, _contentBitmap->xy() - Point{GLOW_BLUR, GLOW_BLUR});
    addChildAt(_glowBitmap, indexOf(_contentBitmap) + 1);
}

// Reduces the limit to a yes or no: 0 when it is used up or the object can never be selected,
// otherwise 1.
int GameObjectSprite::selectable() const {
    return _selectable > GameObject::NEVER_SELECTABLE && _selectable != 0 ? 1 : 0;
}

void GameObjectSprite::setSelectable(int limit) {
    for (GameObjectSprite* part : parts())
        part->_selectable = limit;
}

// Replaces any effect still running. The new animation exists as soon as this returns, although it
// starts 10 frames later, so a caller can move it first, as the shipyard does.
void GameObjectSprite::playEffect(const std::string& effect, int anchor, double offsetY) {
    _objectAnimation.destroyAndReset();
    _objectAnimation = add<AnimatedObject>();
    _objectAnimation->setBitmapOrientation(anchor);
    _objectAnimation->create(home::avatar()->loadBitmaps(effect), AnimatedObject::ANIM_SWAP_EVERY_FRAME,
                             AnimatedObject::ANIM_LOOP_ONCE);
    _objectAnimation->setBitmapOffsetY(offsetY);
    _objectAnimation->startDelayed(EFFECT_DELAY_FRAMES, true);
}

void GameObjectSprite::removeAnimation() {
    for (GameObjectSprite* part : parts())
        part->_objectAnimation.destroyAndReset();
}

// A partner that is this view itself is left out, so no part is handled twice.
std::vector<GameObjectSprite*> GameObjectSprite::parts() {
    if (GameObjectSprite* partner = _gameObject->partnerView(); partner && partner != this)
        return {this, partner};
    return {this};
}

} // namespace game
