/*
 * Plays a sound on the device, if there is one, but times its end by a delayed call set from the
 * file's duration. Without a duration nothing is started or scheduled. Stopping cancels the call,
 * so completion is raised only for a sound that runs out.
 */
#include "runtime/sound/SoundChannel.h"

#include "runtime/Application.h"
#include "runtime/base/Log.h"
#include "runtime/sound/Audio.h"
#include "runtime/time/Calls.h"

namespace rt {

SoundChannel::SoundChannel(SoundKind kind, std::string_view name, int times, double volume)
    : _name(name), _volume(volume) {
    const std::string path = app().files().applicationDir() + "sound/" + _name + ".ogg";
    const std::optional<double> duration = app().audio().duration(path);
    if (!duration) {
        log::fault("there is no sound \"{}\"", _name);
        return;
    }

    times = std::max(times, 1);
    _playing = true;
    // A sound of 2.5 seconds played 3 times finishes after 7.5.
    after(this, *duration * times, &SoundChannel::finish);
    if (AudioDevice* device = app().audio().device())
        _voice = device->play(kind, path, times, volume);
}

void SoundChannel::setVolume(double volume) {
    _volume = volume;
    if (_voice != 0)
        app().audio().device()->setVolume(_voice, volume);
}

void SoundChannel::stop() {
    _playing = false;
    cancelCalls(this, &SoundChannel::finish);
    // Clearing the voice keeps a later stop, as from `onDestroy`, off the device.
    if (_voice != 0)
        app().audio().device()->stop(std::exchange(_voice, 0));
}

void SoundChannel::onDestroy() {
    stop();
}

void SoundChannel::finish() {
    _playing = false;
    dispatch(Event::COMPLETE);
}

} // namespace rt
