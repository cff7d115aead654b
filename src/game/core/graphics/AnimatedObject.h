#pragma once

#include "game/Prelude.h"

#include <variant>

namespace game {

/// A frame animation, cut from a sprite sheet or played from a list of images. One shared callback steps all running
/// animations 24 times a second. Those that share a holder can be suspended, resumed and stopped together.
class AnimatedObject : public Sprite {
public:
    /// The key of a group: a name such as "pirates", an object, or nothing.
    struct Holder {
        Holder() {}
        Holder(std::nullptr_t) {}
        Holder(const char* name) : key(std::string(name)) {}
        Holder(std::string name) : key(std::move(name)) {}
        Holder(const Object* object) : key(object) {}
        bool operator==(const Holder&) const = default;

        std::variant<std::monostate, std::string, const Object*> key;
    };

    static constexpr char ANIMATION_FINISHED[] = "ANIMATION_FINISHED";
    static constexpr char ANIMATION_STARTED[] = "ANIMATION_STARTED";

    /// As a time: one picture a tick.
    static constexpr int ANIM_SWAP_EVERY_FRAME = 0;
    /// Time types: the time is that of one picture, or of a whole loop.
    static constexpr int ANIM_TIME_SWAP = 0;
    static constexpr int ANIM_TIME_LOOP = 1;
    static constexpr int ANIM_LOOP_INFINITY = 0;
    static constexpr int ANIM_LOOP_ONCE = 1;
    static constexpr int ANIM_LOOP_TWICE = 2;
    /// What the value of `startAt` counts: ticks, seconds or pictures.
    static constexpr int ANIM_FRAME = 0;
    static constexpr int ANIM_TIME = 1;
    static constexpr int ANIM_BITMAP = 2;

    /// A decoration shows nothing itself: it writes its frames into the island object's view that is its parent.
    explicit AnimatedObject(double frameRate = FRAMES_PER_SECOND, bool animatedDecor = false, Holder holder = {});
    ~AnimatedObject() override;

    /// Each creation leaves the animation stopped on its first frame.
    void create(std::vector<Image> baseAnimation, double time = 0, int loops = 0, int timeType = ANIM_TIME_SWAP);

    /// Cuts a sheet of equal cells. After its last frame the animation returns to frame `insideLoop`. False, with
    /// nothing changed, when the sheet is missing or too small.
    bool createFromBitmapData(const std::string& bitmapData, int frames, int framesInLine, double time = 0,
                              int loops = 0, int insideLoop = 0, int timeType = ANIM_TIME_SWAP, bool cached = true,
                              std::string_view library = "animatedObjects");

    /// Replaces the frames and starts over, running or stopped as before.
    void animation(std::vector<Image> frames, double time = 0, int loops = 0, int timeType = ANIM_TIME_SWAP);

    void start();
    /// Hides the picture until it starts, after that many seconds or frames.
    void startDelayed(double delay, bool useFrames);
    /// Starts from a point inside the animation, without the notice.
    void startAt(double value, int valueType = ANIM_TIME);
    /// The frame shown stays, and so does a suspension.
    void stop();
    void suspend();
    void resume() { _paused = false; }
    void remove() { removeFromParent(); }

    /// Without a holder these reach every running animation.
    static void suspendAll(const Holder& holder = {});
    static void resumeAll(const Holder& holder = {});
    static void stopAll(const Holder& holder = {});

    /// How many creations hold a sheet's frames in the cache.
    static int cacheUseCount(const std::string& sheet);

    /// The anchor code of the picture (7 at first) and its offsets. Only the vertical offset takes effect at once; the
    /// others do when the next frame is shown.
    int bitmapOrientation() const { return _bitmapOrientation; }
    void setBitmapOrientation(int code) { _bitmapOrientation = code; }
    double bitmapOffsetX() const { return _offset.x; }
    void setBitmapOffsetX(double offset) { _offset.x = offset; }
    double bitmapOffsetY() const { return _offset.y; }
    void setBitmapOffsetY(double offset);

    bool paused() const { return _paused; }
    bool stopped() const { return _stopped; }
    bool animatedDecor() const { return _animatedDecor; }
    void setAnimatedDecor(bool decor);

    /// Never null.
    Bitmap* bitmap() const { return _bitmap; }
    int currentFrame() const { return _current; }
    int frameCount() const { return static_cast<int>(_frames.size()); }

protected:
    void onDestroy() override;

private:
    class Engine;

    void setFrames(std::vector<Image> frames, double time, int loops, int insideLoop, int timeType);
    void run();
    void step();
    void showFrame();
    void placeBitmap();
    void releaseSheet();

    Weak<Engine> _engine;
    Ref<Bitmap> _bitmap;
    std::vector<Image> _frames;
    std::string _cachedSheet;
    Holder _holder;
    Point _offset;
    double _stepValue;
    /// Seconds for each picture, and those that the present one has been shown.
    double _time = 0;
    double _currentTime = 0;
    int _current = 0;
    int _insideLoop = 0;
    int _loops = 0;
    int _currentLoop = 0;
    int _bitmapOrientation = 7;
    bool _animatedDecor;
    bool _stopped = true;
    bool _paused = false;
};

} // namespace game
