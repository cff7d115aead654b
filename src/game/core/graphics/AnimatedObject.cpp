/*
 * Plays frame animations from one shared engine, whose frame callback steps the running ones. A
 * creation call cuts or takes the frames and leaves the animation stopped; a start then enters it
 * in the engine's list, and each step turns elapsed time into pictures until the loops are used up
 * or it is stopped. Cut sheets are kept in the engine by name and counted, so that later creations
 * can reuse the cells. Suspension is a flag apart from running, so a suspended animation keeps its
 * place in the list.
 */
#include "game/core/graphics/AnimatedObject.h"

#include "game/core/Anchor.h"
#include "game/core/Shortcuts.h"
#include "game/objects/views/GameObjectSprite.h"

namespace game {
namespace {

/// Three ticks of 1/24 s must make up 1/8 s, whatever the rounding of their sum.
constexpr double TIME_TOLERANCE = 1e-9;

// The row count is rounded up: 10 frames in lines of 4 take 3 rows, the last one partly empty.
// Positions come from the fractional cell size, so the error does not add up along a line.
std::vector<Image> cutSheet(const Image& sheet, int frames, int framesInLine) {
    if (frames <= 0 || framesInLine <= 0)
        return {};
    const int rows = (frames + framesInLine - 1) / framesInLine;
    const double width = 1.0 * sheet.width() / framesInLine;
    const double height = 1.0 * sheet.height() / rows;
    // This also turns away a sheet without width or height.
    if (width < 1 || height < 1)
        return {};

    std::vector<Image> cells;
    for (int frame = 0; frame < frames; ++frame) {
        const int column = frame % framesInLine;
        const int row = frame / framesInLine;
        cells.push_back(sheet.cell(toInt(column * width), toInt(row * height), toInt(width), toInt(height)));
    }
    return cells;
}

} // namespace

/// What all animations share: the list of those that run, the callback that steps them, and the cut sheets.
class AnimatedObject::Engine : public Object {
public:
    struct Sheet {
        std::vector<Image> frames;
        int uses = 0;
    };

    // `start` and `startAt` go on to `run` only from the stopped state, so no animation is listed
    // twice.
    void add(AnimatedObject* animation) {
        _running.emplace_back(animation);
        everyFrame(this, &Engine::tick);
    }

    // Sweeps out freed animations along with the given one; null only sweeps. The callback ends
    // with the last entry, and `add` asks for it again.
    void remove(AnimatedObject* animation) {
        std::erase_if(_running, [animation](const auto& listed) { return !listed || listed.get() == animation; });
        if (_running.empty())
            cancelCalls(this, &Engine::tick);
    }

    /// The running members of a group, or all that run.
    std::vector<Ref<AnimatedObject>> running(const Holder& holder = {}) const {
        // The result is a separate list of strong references, because stepping or stopping a
        // member changes `_running` while the caller is still looping.
        std::vector<Ref<AnimatedObject>> members;
        for (AnimatedObject* animation : _running)
            if (animation && (holder == Holder() || animation->_holder == holder))
                members.emplace_back(animation);
        return members;
    }

    /// Stopped animations keep their suspension, so resuming a group must reach them too.
    std::vector<Weak<AnimatedObject>> suspended;
    std::map<std::string, Sheet> sheets;

private:
    // The flags are checked for each member just before its step, since a listener called by an
    // earlier step may have stopped or suspended it.
    void tick() {
        for (const auto& animation : running())
            if (!animation->_stopped && !animation->_paused)
                animation->step();
        remove(nullptr);
    }

    std::vector<Weak<AnimatedObject>> _running;
};

AnimatedObject::AnimatedObject(double frameRate, bool animatedDecor, Holder holder)
    : _engine(&service<Engine>()), _bitmap(make<Bitmap>()), _holder(std::move(holder)), _stepValue(1 / frameRate),
      _animatedDecor(animatedDecor) {
    if (!animatedDecor)
        addChild(_bitmap);
}

AnimatedObject::~AnimatedObject() {
    releaseSheet();
}

void AnimatedObject::create(std::vector<Image> baseAnimation, double time, int loops, int timeType) {
    stop();
    _paused = false;
    setFrames(std::move(baseAnimation), time, loops, 0, timeType);
}

bool AnimatedObject::createFromBitmapData(const std::string& bitmapData, int frames, int framesInLine, double time,
                                          int loops, int insideLoop, int timeType, bool cached,
                                          std::string_view library) {
    const auto known = cached ? _engine->sheets.find(bitmapData) : _engine->sheets.end();
    std::vector<Image> cells = known != _engine->sheets.end()
                                   ? known->second.frames
                                   : cutSheet(imageOf(bitmapData, library), frames, framesInLine);
    if (cells.empty())
        return false;

    // Figures are created again at every turn; the sheets that they have worn stay cut for the next time.
    _cachedSheet = cached ? bitmapData : "";
    if (cached) {
        Engine::Sheet& sheet = _engine->sheets[bitmapData];
        if (sheet.uses++ == 0)
            sheet.frames = cells;
    }
    stop();
    _paused = false;
    setFrames(std::move(cells), time, loops, insideLoop, timeType);
    return true;
}

void AnimatedObject::animation(std::vector<Image> frames, double time, int loops, int timeType) {
    setFrames(std::move(frames), time, loops, 0, timeType);
}

// Leaves `_stopped` and `_paused` alone. The first frame goes to the bitmap only; a decoration's
// parent view gets its first picture from `showFrame`.
void AnimatedObject::setFrames(std::vector<Image> frames, double time, int loops, int insideLoop, int timeType) {
    _frames = std::move(frames);
    _loops = loops;
    // An inner loop start outside the frames falls back to 0.
    _insideLoop = insideLoop > 0 && insideLoop < frameCount() ? insideLoop : 0;
    _current = _currentLoop = 0;
    _currentTime = 0;
    // `_time` ends up above zero here, which the divisions in `startAt` and `step` need. A loop
    // time of 2 s over 8 frames gives 0.25 s a picture.
    if (time <= 0 || _frames.empty())
        _time = _stepValue;
    else
        _time = timeType == ANIM_TIME_LOOP ? time / frameCount() : time;
    if (!_frames.empty()) {
        _bitmap->setImage(_frames.front());
        placeBitmap();
    }
}

void AnimatedObject::start() {
    if (_frames.empty() || !_stopped)
        return;
    _current = _currentLoop = 0;
    run();
    // The notice goes out when the animation is already running, so a listener can stop it.
    dispatch(ANIMATION_STARTED);
}

void AnimatedObject::startDelayed(double delay, bool useFrames) {
    _bitmap->setVisible(false);
    if (useFrames)
        afterFrames(this, toInt(delay), &AnimatedObject::start);
    else
        after(this, delay, &AnimatedObject::start);
}

// Turns the value into a number of pictures passed. At 24 ticks a second and 0.125 s a picture, 12
// ticks are 0.5 s, or 4 pictures.
void AnimatedObject::startAt(double value, int valueType) {
    if (_frames.empty() || !_stopped)
        return;
    const double seconds = valueType == ANIM_FRAME ? value * _stepValue : value;
    const int passed = std::max(0, toInt((valueType == ANIM_BITMAP ? value : seconds / _time) + TIME_TOLERANCE));
    // A start past the end stands on the last frame, with the loops passed counted: 9 pictures
    // into 4 frames give frame 3 and 2 loops.
    _current = std::min(passed, frameCount() - 1);
    _currentLoop = passed / frameCount();
    run();
    showFrame();
}

// Ends the hiding that `startDelayed` began. A suspension is not lifted, so a suspended animation
// is listed here but not stepped until it is resumed.
void AnimatedObject::run() {
    _bitmap->setVisible(true);
    _stopped = false;
    _currentTime = 0;
    _engine->add(this);
}

void AnimatedObject::stop() {
    if (!std::exchange(_stopped, true))
        _engine->remove(this);
}

void AnimatedObject::suspend() {
    if (_stopped || std::exchange(_paused, true))
        return;
    // An earlier entry of this animation is dropped first, because `resume` clears the flag
    // without touching the list.
    std::erase_if(_engine->suspended, [this](const auto& other) { return !other || other.get() == this; });
    _engine->suspended.emplace_back(this);
}

void AnimatedObject::suspendAll(const Holder& holder) {
    for (const auto& animation : service<Engine>().running(holder))
        animation->suspend();
}

void AnimatedObject::resumeAll(const Holder& holder) {
    // Without a holder, stopped animations stay suspended; with one, the whole group is released.
    // Resuming only clears a flag, so the list can be walked directly.
    for (AnimatedObject* animation : service<Engine>().suspended)
        if (animation && (holder == Holder() ? !animation->_stopped : animation->_holder == holder))
            animation->resume();
}

void AnimatedObject::stopAll(const Holder& holder) {
    for (const auto& animation : service<Engine>().running(holder))
        animation->stop();
}

int AnimatedObject::cacheUseCount(const std::string& sheet) {
    const auto& sheets = service<Engine>().sheets;
    const auto found = sheets.find(sheet);
    return found == sheets.end() ? 0 : found->second.uses;
}

void AnimatedObject::setBitmapOffsetY(double offset) {
    _offset.y = offset;
    placeBitmap();
}

void AnimatedObject::setAnimatedDecor(bool decor) {
    _animatedDecor = decor;
    if (decor)
        removeChild(_bitmap);
    else
        addChild(_bitmap);
}

void AnimatedObject::onDestroy() {
    stop();
    releaseSheet();
    // Without frames, a later `start` or `startAt` returns at once.
    _frames.clear();
    Sprite::onDestroy();
}

// Time left over is carried to the next picture. At 0.1 s a picture, three ticks of 1/24 s make
// 0.125 s: one picture on, with 0.025 s kept.
void AnimatedObject::step() {
    _currentTime += _stepValue;
    const int skip = toInt(_currentTime / _time + TIME_TOLERANCE);
    if (skip > 0 && !_frames.empty()) {
        // With 5 frames, a skip of 1 leads from frame 3 to 4, and from 4 to `_insideLoop`.
        _current = skip < frameCount() - _current ? _current + skip : _insideLoop;
        _currentTime -= skip * _time;
        showFrame();
        // A loop counts as soon as its last frame comes up, so an animation played once stops with
        // that frame showing.
        if (_current == frameCount() - 1)
            ++_currentLoop;
    }
    if (_loops == ANIM_LOOP_INFINITY || _currentLoop < _loops)
        return;
    // The stop precedes the notice, so that a listener can call `start` again, which ignores a
    // running animation. If `startAt` had already passed more loops than asked for, it stops
    // without the notice.
    stop();
    if (_currentLoop == _loops)
        dispatch(ANIMATION_FINISHED);
}

void AnimatedObject::showFrame() {
    _bitmap->setImage(_frames[_current]);
    placeBitmap();
    if (auto* view = _animatedDecor ? as<GameObjectSprite>(parent()) : nullptr)
        view->setContentBitmapData(_frames[_current]);
}

// Worked out anew for each picture, since the frames in a list may differ in size.
void AnimatedObject::placeBitmap() {
    const Image& frame = _bitmap->image();
    _bitmap->setXY(_offset - anchorPoint(_bitmapOrientation, frame.width(), frame.height()));
}

// The name is emptied first, so the destructor does not lower the count again after `onDestroy`.
void AnimatedObject::releaseSheet() {
    const std::string name = std::exchange(_cachedSheet, {});
    if (_engine && !name.empty() && --_engine->sheets[name].uses <= 0)
        _engine->sheets.erase(name);
}

} // namespace game
