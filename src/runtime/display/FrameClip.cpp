/*
 * Keeps one child bitmap and gives it the next picture at every frame; a single picture needs no
 * frame calls.
 */
#include "runtime/display/FrameClip.h"

#include "runtime/display/Bitmap.h"
#include "runtime/time/Calls.h"

namespace rt {

FrameClip::FrameClip(std::vector<Image> frames) : _frames(std::move(frames)), _picture(add<Bitmap>()) {
    showFrame(0);
    play();
}

void FrameClip::play() {
    if (frameCount() > 1)
        everyFrame(this, &FrameClip::advance);
}

void FrameClip::showFrame(int frame) {
    if (_frames.empty())
        return;
    // Negative numbers show frame 0 and large ones wrap: of 4 frames, 5 shows 1.
    _current = std::max(frame, 0) % frameCount();
    _picture->setImage(_frames[_current]);
}

} // namespace rt
