/*
 * Shows one of up to three faces with texts laid over it, and changes the face on pointer events.
 * A push button shows its on face from press to release, a toggle swaps faces at each click, and
 * other kinds attach no listener of their own. The action is separate and comes from onClick. Each
 * change of face ends in setPos, because a new image can have another size and the texts are
 * placed relative to it.
 */
#include "game/core/widgets/Button.h"

#include "game/core/Anchor.h"
#include "game/core/Shortcuts.h"
#include "game/core/text/GameTextSprite.h"

namespace game {
namespace {

constexpr double SHOWN_PRESS_TIME = 0.5;

} // namespace

Button::Button(Image btnOn, Image btnOff, Image btnInactive, const ButtonOptions& options)
    : _content(add<Bitmap>()), _btnOn(std::move(btnOn)), _btnOff(std::move(btnOff)),
      _btnInactive(std::move(btnInactive)), _align(options.align), _currentState(options.state), _click(options.state) {
    setName(options.name);
    // Pointer events then go to the button as a whole, not to its bitmap or its texts.
    setChildrenTakeInput(false);
    if (!options.text.empty())
        _vecTexts.push_back({add<GameTextSprite>(options.text, options.textAlign, options.style, options.textAutoSize,
                                                 0, options.textLeading),
                             options.textOffsetX, options.textOffsetY, options.textAlign});
    showFace(options.state ? _btnOn : _btnOff);

    if (options.kind == ButtonKind::Push)
        addListener(PointerEvent::PRESS, this, &Button::onPress);
    else if (options.kind == ButtonKind::Toggle)
        addListener(PointerEvent::CLICK, this, &Button::onToggle);
}

Button::Button(Image btnOn, Image btnOff, const ButtonOptions& options)
    : Button(std::move(btnOn), std::move(btnOff), Image(), options) {}

void Button::onClick(Object* owner, std::function<void()> action) {
    on(PointerEvent::CLICK, owner, [this, action = std::move(action)] {
        // The flag is read at the time of the click, so an action may be registered while the
        // button is disabled.
        if (_enabled)
            action();
    });
}

void Button::addNewText(std::string_view text, std::string_view textFormatId, int textAlign, double textOffsetX,
                        double textOffsetY, TextAlign textAutoSize) {
    _vecTexts.push_back(
        {add<GameTextSprite>(text, textAlign, textFormatId, textAutoSize), textOffsetX, textOffsetY, textAlign});
    setPos();
}

void Button::changeTextPosition(int index, double newX, double newY) {
    if (!text(index))
        return;
    _vecTexts[index].offsetX = newX;
    _vecTexts[index].offsetY = newY;
    setPos();
}

const ButtonText* Button::text(int index) const {
    return index >= 0 && index < std::ssize(_vecTexts) ? &_vecTexts[index] : nullptr;
}

GameTextSprite* Button::gameTextSpriteAt(int index) const {
    return text(index) ? text(index)->textSprite.get() : nullptr;
}

void Button::setEnabled(bool enabled) {
    _enabled = enabled;
    // Without an inactive face the look stays as it is, and just the flag changes.
    if (_btnInactive)
        showFace(enabled ? _btnOff : _btnInactive);
}

void Button::setBtnOn(Image face) {
    _btnOn = std::move(face);
    if (_currentState)
        showFace(_btnOn);
}

void Button::setBtnOff(Image face) {
    _btnOff = std::move(face);
    if (!_currentState)
        showFace(_btnOff);
}

void Button::setInactive(Image face) {
    _btnInactive = std::move(face);
    if (!_enabled)
        showFace(_btnInactive);
}

void Button::animateDownAndUpAction() {
    // The events pass through the same listeners as a real press, so the button looks and sounds
    // pressed. The position is the button's own origin in global coordinates.
    dispatch(PointerEvent(PointerEvent::PRESS, localToGlobal({})));
    after(this, SHOWN_PRESS_TIME, [this] { dispatch(PointerEvent(PointerEvent::RELEASE, localToGlobal({}))); });
}

void Button::showFace(const Image& face) {
    // An empty image leaves the former face in place, but the layout still runs.
    if (face)
        _content->setImage(face);
    setPos();
}

void Button::setPos() {
    if (!_content->image())
        return;
    const double faceWidth = _content->width();
    const double faceHeight = _content->height();
    // The face is moved first, since the texts start from its position. With an anchor point of
    // (50, 20) the face goes to (-50, -20), and a text on the same point with offsets 0 and -3
    // lands at (0, -3).
    _content->setXY(anchorPoint(_align, faceWidth, faceHeight) * -1);
    for (const ButtonText& label : _vecTexts)
        if (label.align >= 1 && label.align <= 9)
            label.textSprite->setXY(_content->xy() + anchorPoint(label.align, faceWidth, faceHeight) +
                                    Point{label.offsetX, label.offsetY});
}

void Button::onPress() {
    // A disabled button returns before _held is set, so it can be pressed normally once enabled. A
    // second press before the release is ignored, which keeps the state from flipping twice.
    if (!_enabled || std::exchange(_held, true))
        return;
    // Listening on the stage catches a release outside the button as well, which would otherwise
    // leave it held.
    stage().addListener(PointerEvent::RELEASE, this, &Button::onRelease, {.capture = true});
    _currentState = !_currentState;
    showFace(_btnOn);
}

void Button::onRelease() {
    playEffect("okay");
    stage().removeListener(PointerEvent::RELEASE, this, &Button::onRelease);
    _held = false;
    // This undoes the flip made by onPress, so the state after a full press is the one before it.
    _currentState = !_currentState;
    // A button that was disabled while held ends on its inactive face, if it has one.
    showFace(!_enabled && _btnInactive ? _btnInactive : _btnOff);
}

void Button::onToggle() {
    // With a face missing there is nothing to swap to, so the toggle state stays unchanged too.
    if (!_btnOn || !_btnOff)
        return;
    _click = !_click;
    showFace(_click ? _btnOn : _btnOff);
}

} // namespace game
