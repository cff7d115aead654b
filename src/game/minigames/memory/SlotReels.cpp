/*
 * Animates reels as strips of cards that slide down through clipped windows. start sets off two
 * loops: slowDown lowers the speeds frame by frame and fetches the final pictures, while roll
 * moves the strips by the time elapsed. A reel's velocity doubles as its state: above MIN_VELOCITY
 * it is spinning, at exactly that value it crawls, and at 0 it has stopped. Once the pictures are
 * dealt, a crawling reel lets its end strip follow the others down, and the game's own card takes
 * over where it stops.
 */
#include "game/minigames/memory/SlotReels.h"

namespace game {
namespace {

constexpr int STRIP_CELLS = 10;
constexpr int END_CELLS = 5;
constexpr double COVER_SHARE = 0.6;
constexpr double BASE_VELOCITY = 10;
constexpr double MIN_VELOCITY = 0.8;
/// Each frame's loss of speed, and the frames by which each column begins it later than the one before.
constexpr double SLOW_DOWN = 0.95;
constexpr int FRAME_DELAY = 40;
/// Milliseconds; a longer hitch is not made up for.
constexpr double LONGEST_STEP = 100;

} // namespace

SlotReels::SlotReels(const std::vector<Rect>& windows, double stopY, const Image& cover,
                     const std::vector<Image>& faces, Hooks hooks)
    : _hooks(std::move(hooks)), _bottom(windows.front().height), _stopY(stopY - windows.front().y),
      _cellHeight(cover.height()) {
    ignoreInput();
    for (const Rect& window : windows)
        _reels.push_back(createReel(window, cover, faces));
}

SlotReels::Reel SlotReels::createReel(const Rect& window, const Image& cover, const std::vector<Image>& faces) {
    const Ref<Sprite> opening = add<Sprite>();
    opening->setXY(window.topLeft());
    opening->setScrollRect(Rect{0, 0, window.width, window.height});

    Reel reel;
    double top = 0;
    for (Ref<Sprite>& strip : reel.strips) {
        strip = opening->add<Sprite>();
        for (int cell = 0; cell < STRIP_CELLS; ++cell) {
            const bool covered = randomReal() < COVER_SHARE;
            strip->add<Bitmap>(covered ? cover : faces[randomBelow(static_cast<int>(faces.size()))],
                               Point{0, cell * _cellHeight});
        }
        // The strips start 10 and 20 cells above the window's top, stacked without a gap, and
        // enter from above.
        top -= STRIP_CELLS * _cellHeight;
        strip->setY(top);
    }
    reel.endStrip = opening->add<Sprite>();
    reel.endStrip->setY(-END_CELLS * _cellHeight);
    // The dealt picture goes into the topmost cell, which enters the window last because the strip
    // moves down.
    reel.endCell = reel.endStrip->add<Bitmap>(cover);
    for (int cell = 1; cell < END_CELLS; ++cell)
        reel.endStrip->add<Bitmap>(cover, Point{0, cell * _cellHeight});
    reel.velocity = BASE_VELOCITY;
    return reel;
}

void SlotReels::start() {
    _lastRoll = app().runClock();
    everyFrame(this, &SlotReels::slowDown);
    everyRefresh(this, &SlotReels::roll);
}

void SlotReels::slowDown() {
    // The first reel slows down before the others, so its crawl is the earliest moment at which a
    // picture is needed. An empty answer leaves _dealt false, and the question is repeated next
    // frame.
    if (!_dealt && _reels.front().velocity <= MIN_VELOCITY) {
        const std::vector<Image> pictures = _hooks.deal();
        for (std::size_t column = 0; column < pictures.size(); ++column)
            _reels[column].endCell->setImage(pictures[column]);
        _dealt = !pictures.empty();
    }
    for (int column = 0; column < std::ssize(_reels); ++column) {
        Reel& reel = _reels[column];
        // Column 2 keeps full speed up to frame 80. From 10, it then takes 50 steps of 0.95 to
        // reach 0.8. A stopped reel, at 0, is also passed over and so never starts again.
        if (_frame <= column * FRAME_DELAY || reel.velocity <= MIN_VELOCITY)
            continue;
        // The clamp lands on MIN_VELOCITY exactly, which the equality tests here and in roll rely
        // on.
        reel.velocity = std::max(MIN_VELOCITY, reel.velocity * SLOW_DOWN);
        if (reel.velocity == MIN_VELOCITY)
            alignEndStrip(reel);
    }
    ++_frame;
}

void SlotReels::alignEndStrip(const Reel& reel) const {
    const double top = reel.strips.front()->y();
    // Finds the cell edge at or just above the window's top, so that the end strip joins the
    // pattern without a step. With cells 120 high and a strip at 250, the edge is 250 - 3 * 120 =
    // -110, and the end strip starts at -710.
    const double boundaryAboveWindow = top - std::ceil(top / _cellHeight) * _cellHeight;
    reel.endStrip->setY(boundaryAboveWindow - END_CELLS * _cellHeight);
}

void SlotReels::roll() {
    const double now = app().runClock();
    const double elapsed = std::min(now - std::exchange(_lastRoll, now), LONGEST_STEP);
    for (int column = 0; column < std::ssize(_reels); ++column) {
        const Reel& reel = _reels[column];
        const double distance = reel.velocity * elapsed;
        for (Sprite* strip : reel.strips) {
            strip->moveBy(0, distance);
            // A strip that has left the window jumps up 20 cells, the length of both strips, and
            // lands directly above the other.
            if (strip->y() > _bottom)
                strip->moveBy(0, -2 * STRIP_CELLS * _cellHeight);
        }
        if (reel.velocity != MIN_VELOCITY)
            continue;
        if (_dealt)
            rollOut(column, distance);
        else
            alignEndStrip(reel);
    }
    if (std::ranges::all_of(_reels, [](const Reel& reel) { return reel.velocity == 0; }))
        _hooks.allStopped();
}

void SlotReels::rollOut(int column, double distance) {
    Reel& reel = _reels[column];
    reel.endStrip->moveBy(0, distance);
    // The end strip's lower edge has passed the window's bottom, so the rolling strips are no
    // longer needed behind it.
    if (reel.endStrip->y() + END_CELLS * _cellHeight > _bottom)
        for (Sprite* strip : reel.strips)
            strip->setVisible(false);
    if (reel.endStrip->y() < _stopY)
        return;
    reel.velocity = 0;
    reel.endStrip->setVisible(false);
    _hooks.stopped(column);
}

} // namespace game
