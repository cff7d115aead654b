#pragma once

#include "game/Prelude.h"

namespace game {

/// One spark of a trail. Each life begins wherever its emitter is at that moment; the spark then sinks, shrinks and
/// fades, and starts again until it is stopped. It takes no taps.
class HintParticle : public Sprite {
public:
    static constexpr Color DEFAULT_TINT = 0xEEE8AA;

    explicit HintParticle(double lifeTime);

    /// The picture that all sparks share, and the amber edge under it that sets it off from sand and sky.
    static Image picture();
    static Image edge();

    /// Hides the spark and begins its lives after the delay.
    void init(double initAfter);
    /// It ends the life it is in, or the one it is waiting for, and then leaves its parent.
    void stop() { _start = false; }

    void setPoint(Point emitter) { _ptPoint = emitter; }
    /// From the next life on.
    void setTintColor(Color tint) { _tintColor = tint; }

protected:
    virtual void start();
    /// Shows the spark at full size, centred on `center`.
    void appearAt(Point center);
    void finish();
    /// These centre the spark on the value, at the size it has just then.
    void setXPos(double x) { setX(x - width() / 2); }
    void setYPos(double y) { setY(y - height() / 2); }

    double _lifeTime;
    Point _ptPoint;

private:
    Ref<Bitmap> _heart;
    Color _tintColor = DEFAULT_TINT;
    bool _start = false;
};

} // namespace game
