#pragma once

#include "game/Prelude.h"

namespace game {

/// The five turning reels that cover the slot machine's board during a spin. They slow down from left to right, and
/// each rolls out on the picture that its column has been dealt.
class SlotReels : public Sprite {
public:
    /// What the reels ask of the game.
    struct Hooks {
        /// Called once the first reel crawls, until it gives the picture on which each column is to stop.
        std::function<std::vector<Image>()> deal;
        std::function<void(int column)> stopped;
        std::function<void()> allStopped;
    };

    /// `windows` are the columns' openings, each a card wide. A reel stops when its last picture has passed `stopY`.
    SlotReels(const std::vector<Rect>& windows, double stopY, const Image& cover, const std::vector<Image>& faces,
              Hooks hooks);

    void start();

private:
    struct Reel {
        /// Two strips that chase each other through the window, and the one that ends the run.
        std::array<Ref<Sprite>, 2> strips;
        Ref<Sprite> endStrip;
        Ref<Bitmap> endCell;
        /// Pixels a millisecond.
        double velocity = 0;
    };

    Reel createReel(const Rect& window, const Image& cover, const std::vector<Image>& faces);
    void slowDown();
    void alignEndStrip(const Reel& reel) const;
    void roll();
    void rollOut(int column, double distance);

    Hooks _hooks;
    std::vector<Reel> _reels;
    /// Measured from the top of the windows.
    double _bottom;
    double _stopY;
    double _cellHeight;
    double _lastRoll = 0;
    int _frame = 0;
    bool _dealt = false;
};

} // namespace game
