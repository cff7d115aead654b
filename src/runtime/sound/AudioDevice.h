#pragma once

#include "runtime/sound/SoundChannel.h"

namespace rt {

/// What makes sounds audible. A voice is one playing, numbered from 1; one that has ended is ignored.
class AudioDevice {
public:
    /// The system's audio device, or null when there is none.
    static std::shared_ptr<AudioDevice> open();

    virtual ~AudioDevice() = default;

    virtual int play(SoundKind kind, const std::string& path, int times, double volume) = 0;
    virtual void setVolume(int voice, double volume) = 0;
    virtual void stop(int voice) = 0;
};

} // namespace rt
