#pragma once

#include "runtime/events/EventDispatcher.h"

namespace rt {

enum class SoundKind { Music, Effect };

/// One playing of a sound. It raises `Event::COMPLETE` at its end, by the run clock, with or without an audio device.
/// Hold it for as long as that matters. Only one track sounds at a time.
class SoundChannel : public EventDispatcher {
public:
    /// Plays "sound/NAME.ogg" of the application folder `times` times in a row (at least once). An unknown name is a
    /// fault and gives a silent channel that never ends.
    SoundChannel(SoundKind kind, std::string_view name, int times, double volume);

    const std::string& soundName() const { return _name; }
    bool playing() const { return _playing; }

    /// From 0 to 1.
    double volume() const { return _volume; }
    void setVolume(double volume);

    /// Stops without the end notice.
    void stop();

protected:
    void onDestroy() override;

private:
    void finish();

    std::string _name;
    double _volume;
    bool _playing = false;
    int _voice = 0;
};

} // namespace rt
