/*
 * Flies a glowing hint from one point to another along a random curve and ends with a shrinking
 * spiral around the destination. Each step is a short tween whose completion starts the next,
 * first over the curve's points and then over the spiral. On the way the spark trail follows the
 * glow, and events report start, position and end.
 */
#include "game/adventure/particles/HintParticleSystem.h"

#include "game/adventure/Bezier.h"
#include "game/adventure/particles/ParticleEvent.h"
#include "game/core/Core.h"

namespace game {
namespace {

constexpr double CURVE_STEP = 0.01;
/// Pixels a second.
constexpr double SPEED = 500;
/// How much further than the straight distance the curve may swing out.
constexpr int SWING = 300;
constexpr int SPIRAL_RADIUS = 50;
constexpr double SPIRAL_TURN = 15;
constexpr double RADIANS_PER_DEGREE = 0.01744;
constexpr Color SPIRAL_TINT = 0xFBCC34;

} // namespace

HintParticleSystem::HintParticleSystem(Sprite* parent, const std::string& hintAnimation)
    : _parent(parent), _hint(make<Sprite>()), _clip(make<AnimatedObject>()),
      _trail(Constants::HOFD_HINT_PARTICLES, Constants::HOFD_HINT_PARTICLE_LIFE_TIME) {
    // The edge is added first, to lie under the picture, and both are centred on the sprite's
    // origin.
    for (const Image& glow : {HintParticle::edge(), HintParticle::picture()})
        _hint->add<Bitmap>(glow, Point{-glow.width() / 2.0, -glow.height() / 2.0});

    const Xml row = dataFile("Animations.xml").child("hofd").find("asset", "id", hintAnimation);
    _clip->setBitmapOrientation(5);
    _clip->createFromBitmapData(hintAnimation, row.intAttr("frames"), row.intAttr("framesInLine"),
                                AnimatedObject::ANIM_SWAP_EVERY_FRAME, AnimatedObject::ANIM_LOOP_INFINITY,
                                row.intAttr("insideLoop"), AnimatedObject::ANIM_TIME_SWAP, false);
    _clip->setScale(row.realAttr("scale"));
}

void HintParticleSystem::start(Point from, Point destination) {
    const int swing = toInt(distance(from, destination)) + SWING;
    const Point first{from.x, from.y - randomBelow(swing)};
    // Spreads evenly to both sides of the destination: a swing of 400 gives offsets from -399 to
    // 399. The clamp then keeps the control point within the stage's height.
    const double secondY = destination.y + randomBelow(2 * swing - 1) - (swing - 1);
    const Point second{destination.x, std::clamp<double>(secondY, 0, stage().stageHeight())};
    // The curve aims 50 to the right of the destination because the spiral starts there, at angle
    // 0 and full radius, so the two join without a jump.
    _curve = Bezier::innerPoints({from, first, second, destination + Point{SPIRAL_RADIUS, 0}}, CURVE_STEP);
    _destination = destination;

    _hint->setXY(from - Point{_hint->width() / 2, _hint->height() / 2});
    _clip->setXY(_hint->xy());
    _trail.start(*_parent, _hint->xy(), Constants::HOFD_HINT_PARTICLE_MAX_INIT_TIME);
    _parent->addChild(_hint);
    _parent->addChild(_clip);
    _clip->start();
    dispatch(ParticleEvent(ParticleEvent::STARTED));
    flyStep(0);
}

void HintParticleSystem::flyStep(std::size_t step) {
    if (step == _curve.size()) {
        _trail.setTint(SPIRAL_TINT);
        // The point before the last shows where the hint came from. Arriving from below it turns
        // upwards, otherwise downwards, and so carries on in its direction. This needs a curve of
        // at least two points.
        circleStep(0, _curve[step - 2].y > _destination.y ? -SPIRAL_TURN : SPIRAL_TURN);
        return;
    }
    // Dividing by the speed keeps the pace even however far apart the points are: 5 pixels take
    // 0.01 seconds.
    tween(this, _hint, distance(_hint->xy(), _curve[step]) / SPEED, Ease::Linear)
        .xy(_curve[step].x, _curve[step].y)
        .onUpdate([this] {
            _clip->setXY(_hint->xy());
            update();
        })
        .onComplete([this, step] { flyStep(step + 1); });
}

void HintParticleSystem::circleStep(int step, double turn) {
    if (step == SPIRAL_RADIUS) {
        finish();
        return;
    }
    // The radius shrinks by one pixel a step while the angle grows by 15 degrees: step 10 lies 40
    // pixels out at 150 degrees. After 50 steps the radius would be 0 and the flight ends.
    const double angle = step * turn * RADIANS_PER_DEGREE;
    const Point to = _destination + Point{std::cos(angle), std::sin(angle)} * (SPIRAL_RADIUS - step);
    tween(this, _hint, 1.0 / FRAMES_PER_SECOND, Ease::Linear)
        .xy(to.x, to.y)
        .onUpdate([this] { update(); })
        .onComplete([this, step, turn] { circleStep(step + 1, turn); });
}

void HintParticleSystem::update() {
    _trail.moveTo(_hint->xy());
    dispatch(ParticleEvent(ParticleEvent::UPDATING, _hint->xy()));
}

void HintParticleSystem::finish() {
    _clip->stop();
    _clip->remove();
    _hint->removeFromParent();
    _trail.stop();
    // The spiral's colour is taken back so that the next flight starts with the usual one.
    _trail.setTint(HintParticle::DEFAULT_TINT);
    dispatch(ParticleEvent(ParticleEvent::FINISHED));
}

// Glow and clip are on the parent only during a flight, so they are destroyed here and not left to
// it.
void HintParticleSystem::onDestroy() {
    _trail.destroy();
    _clip->destroy();
    _hint->destroy();
    EventDispatcher::onDestroy();
}

} // namespace game
