#pragma once

#include "game/core/widgets/ProgressBarSkin.h"

namespace game {

class GameTextSprite;

/// A notice of a progress bar. It bubbles, so an owner can listen on the bar's parent.
struct ProgressEvent : Event {
    static constexpr char STATE_CHANGED[] = "currentValueChanged";
    static constexpr char MAX_REACHED[] = "maxValueReached";
    static constexpr char MIN_REACHED[] = "minValueReached";
    static constexpr char LEVEL_CHANGED[] = "levelChanged";
    static constexpr char FINISHED[] = "progressBarSet";

    ProgressEvent(std::string_view type, Object* params) : Event(type, true), params(params) {}

    /// The object that the bar belongs to, if any.
    Object* params;
};

/// Shows a whole number between a minimum and a maximum. The value jumps to its target and the fill follows over whole
/// seconds. A new move, a break, a removal or a destroy first completes the running move, notices included.
class ProgressBar : public Sprite {
public:
    /// `prgSpeed` is the time of a move over the whole range. The skin is nudged 1 px right and 2 px down.
    ProgressBar(int min, int max, double width, double height, ProgressBarSkin* barSkin, Image background = {},
                double current = 0, double prgSpeed = 1, Object* objDispatcher = nullptr);

    /// Move by a percentage of the range, by an amount, or to a value. With `next` a bar that reaches its end wraps
    /// round into the range `newMax` (if above 0). `method` is 0 for linear, 1 circular, 2 to 4 bounce in, out and
    /// both, and below 0 at once.
    void moveBarPer(double progress, bool next = false, int method = 0);
    void moveBarVal(double progress, bool next = false, int method = 0, int newMax = 0);
    void moveBarTo(double progress, bool next = false, int method = 0, int newMax = 0);
    void breakProgress();

    /// The fill follows at the next move.
    void updateMaxValue(int value) { _maxValue = value; }

    /// `orientation` puts the text above (8), below (2), left of (4), right of (6) or on (5) the bar.
    void addTextArea(std::string_view text, int orientation = 8, std::string_view style = "PROG_BAR_1");
    void changeText(std::string_view text);

    void addToParent(Sprite* parent) { parent->addChild(this); }
    void addToObject();
    void addToObjectParent();
    /// Each detaches the bar and then breaks its move.
    void removeFromParent();
    void removeFromObject() { removeFromParent(); }
    void removeFromObjectParent() { removeFromParent(); }

    int minValue() const { return _minValue; }
    void setMinValue(double value) { _minValue = toInt(value); }
    int maxValue() const { return _maxValue; }
    void setMaxValue(double value) { _maxValue = toInt(value); }
    int currValue() const { return _currValue; }
    double progressSpeed() const { return _progressSpeed; }
    void setProgressSpeed(double seconds) { _progressSpeed = seconds; }
    bool isTweening() const { return _isTweening; }

    /// The skin. A new one takes the old one's place.
    ProgressBarSkin* bar() const { return _bar; }
    void setBar(ProgressBarSkin* skin);
    Object* obj() const { return _obj; }
    GameTextSprite* textSprite() const { return _textSprite; }

protected:
    void onDestroy() override;

private:
    void move(int change, bool next, int method, int newMax);
    /// Deals with a move that starts at the end it points to; gives what is left of the change.
    int leaveEnd(int change, bool next, int newMax);
    void endMove(bool next, int newMax);
    void jumpTo(int value);
    void wrapTo(bool top, int newMax);
    double widthOfValue() const;
    void raise(std::string_view type);

    int _minValue;
    int _maxValue;
    int _currValue;
    double _progressSpeed;
    Point _size;
    Ref<ProgressBarSkin> _bar;
    Ref<GameTextSprite> _textSprite;
    Weak<Object> _obj;
    bool _isTweening = false;
};

} // namespace game
