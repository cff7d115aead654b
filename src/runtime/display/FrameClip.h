#pragma once

#include "runtime/display/Sprite.h"

namespace rt {

class Bitmap;

/// A sprite that loops through pictures by itself, one a frame, from the moment it is made.
class FrameClip : public Sprite {
public:
    explicit FrameClip(std::vector<Image> frames);

    void play();

    /// Frames are counted from 0.
    void showFrame(int frame);
    int currentFrame() const { return _current; }
    int frameCount() const { return static_cast<int>(_frames.size()); }

private:
    void advance() { showFrame(_current + 1); }

    std::vector<Image> _frames;
    Ref<Bitmap> _picture;
    int _current = 0;
};

} // namespace rt
