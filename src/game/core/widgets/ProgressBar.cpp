/*
 * Turns percentages, amounts and targets into one change of a whole-number value, which is set at
 * once while the width of the skin's mask catches up in a tween. Each public move first finishes a
 * running tween through `breakProgress()`. `move()` then lets `leaveEnd()` handle a bar already at
 * its end, clamps the new value and either tweens or jumps. All of these paths close in
 * `endMove()`, which wraps or reports the maximum and then raises `FINISHED`.
 */
#include "game/core/widgets/ProgressBar.h"

#include "game/core/Anchor.h"
#include "game/core/text/GameTextSprite.h"

namespace game {
namespace {

constexpr Point SKIN_NUDGE{1, 2};
constexpr double TEXT_LEADING = -6;

Ease easeOf(int method) {
    switch (method) {
    case 1: return Ease::CircOut;
    case 2: return Ease::BounceIn;
    case 3: return Ease::BounceOut;
    case 4: return Ease::BounceInOut;
    default: return Ease::Linear;
    }
}

} // namespace

ProgressBar::ProgressBar(int min, int max, double width, double height, ProgressBarSkin* barSkin, Image background,
                         double current, double prgSpeed, Object* objDispatcher)
    : _minValue(min), _maxValue(max), _currValue(toInt(current)), _progressSpeed(prgSpeed), _size{width, height},
      _bar(barSkin), _obj(objDispatcher) {
    add<Bitmap>(std::move(background))->setSize(width, height);
    // Works from the unrounded `current`, held between empty and full. With a full width of 120, a
    // value of 50 out of 200 shows 30.
    _bar->setFillWidth(max > 0 ? _bar->fullWidth() * std::clamp(current / max, 0.0, 1.0) : 0);
    _bar->moveBy(SKIN_NUDGE.x, SKIN_NUDGE.y);
    addChild(_bar);
}

void ProgressBar::moveBarPer(double progress, bool next, int method) {
    // Rounded up, so a small positive share still moves the bar: 1 percent of 50 is 0.5 and
    // becomes 1.
    moveBarVal(std::ceil(progress * _maxValue / 100), next, method);
}

void ProgressBar::moveBarVal(double progress, bool next, int method, int newMax) {
    breakProgress();
    move(toInt(progress), next, method, newMax);
}

void ProgressBar::moveBarTo(double progress, bool next, int method, int newMax) {
    // Must come before the subtraction, because finishing the old move can wrap the value. If a
    // bar from 0 to 100 was on its way to 100 with `next`, it wraps to 0 here, and a move to 30 is
    // then +30, not -70.
    breakProgress();
    move(toInt(progress - _currValue), next, method, newMax);
}

void ProgressBar::breakProgress() {
    if (_isTweening)
        completeTweens(_bar->masker());
    _isTweening = false;
}

void ProgressBar::addTextArea(std::string_view text, int orientation, std::string_view style) {
    // Corner codes and unknown values fall back to 8, above the bar.
    const bool known = orientation == 2 || (orientation >= 4 && orientation <= 6);
    const int side = known ? orientation : 8;
    // On the keypad, opposite codes add up to 10: the text touches that side of the bar with its own opposite side.
    _textSprite.destroyAndReset();
    _textSprite = add<GameTextSprite>(text, 10 - side, style, TextAlign::Center, 0, TEXT_LEADING);
    _textSprite->setXY(anchorPoint(side, _size.x, _size.y));
}

void ProgressBar::changeText(std::string_view text) {
    if (_textSprite)
        _textSprite->changeText(text);
}

void ProgressBar::addToObject() {
    if (auto* owner = as<Sprite>(_obj))
        owner->addChild(this);
}

void ProgressBar::addToObjectParent() {
    if (const auto* owner = as<DisplayObject>(_obj); owner && owner->parent())
        owner->parent()->addChild(this);
}

void ProgressBar::removeFromParent() {
    // Detached first, so the notices of the completed move no longer bubble to the old parent.
    Sprite::removeFromParent();
    breakProgress();
}

void ProgressBar::setBar(ProgressBarSkin* skin) {
    // The running tween is keyed to the old skin's mask, so it has to end before `_bar` changes.
    breakProgress();
    skin->setXY(_bar->xy());
    removeChild(_bar);
    _bar = skin;
    addChild(skin);
}

void ProgressBar::onDestroy() {
    breakProgress();
    Sprite::onDestroy();
}

void ProgressBar::move(int change, bool next, int method, int newMax) {
    change = leaveEnd(change, next, newMax);
    if (change == 0) {
        endMove(next, newMax);
        return;
    }

    const int from = _currValue;
    // Added as double, since an int sum could overflow. Should the minimum exceed the maximum, the
    // minimum wins.
    _currValue = std::max(_minValue, std::min(_maxValue, toInt(1.0 * from + change)));
    // Whole seconds, in proportion to the distance: at speed 1 and maximum 100, a change of 60
    // takes 1 second, while 40 rounds to 0 and is shown at once.
    const int seconds = roundToInt(std::abs(_progressSpeed * (_currValue - from) / std::max(1, _maxValue)));
    if (method >= 0 && seconds > 0) {
        _isTweening = true;
        tween(this, _bar->masker(), seconds, easeOf(method))
            .value("fill", _bar->fillWidth(), std::round(widthOfValue()), [this](double to) { _bar->setFillWidth(to); })
            .onComplete([this, next, newMax] { endMove(next, newMax); });
    } else {
        // An immediate move rounds up, so a tiny value stays visible: 1 of 1000 on a width of 150
        // is 0.15 and shows as 1.
        _bar->setFillWidth(method < 0 ? std::ceil(widthOfValue()) : std::round(widthOfValue()));
        endMove(next, newMax);
    }
    raise(ProgressEvent::STATE_CHANGED);
}

int ProgressBar::leaveEnd(int change, bool next, int newMax) {
    const bool pastTop = _currValue >= _maxValue && change >= 0;
    const bool pastBottom = _currValue <= _minValue && change < 0;
    if (!pastTop && !pastBottom)
        return change;
    // The wrap happens before the move and the change is kept, so the bar then runs on from the
    // opposite end.
    if (next) {
        wrapTo(pastBottom, newMax);
        return change;
    }
    jumpTo(pastTop ? _maxValue : _minValue);
    raise(pastTop ? ProgressEvent::MAX_REACHED : ProgressEvent::MIN_REACHED);
    return 0;
}

void ProgressBar::endMove(bool next, int newMax) {
    _isTweening = false;
    if (_currValue >= _maxValue && next) {
        wrapTo(false, newMax);
    } else if (_currValue >= _maxValue) {
        jumpTo(_maxValue);
        raise(ProgressEvent::MAX_REACHED);
    }
    raise(ProgressEvent::FINISHED);
}

void ProgressBar::jumpTo(int value) {
    _currValue = value;
    _bar->setFillWidth(widthOfValue());
}

void ProgressBar::wrapTo(bool top, int newMax) {
    if (newMax > 0)
        _maxValue = newMax;
    jumpTo(top ? _maxValue : _minValue);
    raise(ProgressEvent::LEVEL_CHANGED);
}

double ProgressBar::widthOfValue() const {
    // The double width is multiplied first; dividing the two ints first would drop the fraction.
    return _maxValue > 0 ? _bar->fullWidth() * _currValue / _maxValue : 0;
}

void ProgressBar::raise(std::string_view type) {
    dispatch(ProgressEvent(type, _obj));
}

} // namespace game
