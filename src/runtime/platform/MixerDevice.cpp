/*
 * Plays sounds through SDL_mixer: one streamed music track, and effects that are decoded once and
 * kept by path. `play` numbers each sound as a voice, and `setVolume` and `stop` find it again
 * through `_trackVoice` or `_channelVoices`. A voice whose place a later one has taken is ignored.
 */
#include "runtime/base/Log.h"
#include "runtime/base/Numbers.h"
#include "runtime/platform/QuietErrors.h"
#include "runtime/platform/Sdl.h"
#include "runtime/sound/AudioDevice.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

namespace rt {

namespace {

constexpr int SAMPLE_RATE = 44100;
// At 44100 samples a second, one buffer lasts about 23 milliseconds.
constexpr int BUFFER_SAMPLES = 1024;

struct MixerDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

// Full volume is 1, so 0.5 gives half of `MIX_MAX_VOLUME`; values outside 0 to 1 are clamped.
int mixerVolume(double volume) {
    return std::clamp(roundToInt(volume * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME);
}

/// Streams one track, and keeps the effects decoded.
class MixerDevice : public AudioDevice {
public:
    MixerDevice() : _open(_audio.running() && Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) == 0) {}

    ~MixerDevice() override {
        // Music and chunks must be freed while the mixer is still open. `_audio` ends after this
        // body, as a member.
        _track.reset();
        _effects.clear();
        if (_open)
            Mix_CloseAudio();
        Mix_Quit();
    }

    bool isOpen() const { return _open; }

    int play(SoundKind kind, const std::string& path, int times, double volume) override {
        // Music and effects share one count, and a sound that fails to start uses up a number too.
        const int voice = ++_voices;
        const bool started =
            kind == SoundKind::Music ? playTrack(voice, path, times, volume) : playEffect(voice, path, times, volume);
        if (!started)
            log::debug(3, "cannot play {}: {}", path, Mix_GetError());
        return voice;
    }

    void setVolume(int voice, double volume) override {
        if (voice == _trackVoice)
            Mix_VolumeMusic(mixerVolume(volume));
        else if (const int channel = channelOf(voice); channel >= 0)
            Mix_Volume(channel, mixerVolume(volume));
    }

    void stop(int voice) override {
        if (voice == _trackVoice)
            _track.reset();
        else if (const int channel = channelOf(voice); channel >= 0)
            Mix_HaltChannel(channel);
    }

private:
    bool playTrack(int voice, const std::string& path, int times, double volume) {
        _track.reset(Mix_LoadMUS(path.c_str()));
        // Set even if loading failed, since the former track has been freed and its voice must
        // control nothing.
        _trackVoice = voice;
        Mix_VolumeMusic(mixerVolume(volume));
        return _track && Mix_PlayMusic(_track.get(), times) == 0;
    }

    bool playEffect(int voice, const std::string& path, int times, double volume) {
        // A failed load leaves an empty entry, so the next play of this path tries again.
        auto& effect = _effects[path];
        if (!effect)
            effect.reset(Mix_LoadWAV(path.c_str()));
        // Channels are taken in turn, so a ninth effect cuts the oldest.
        const int channel = voice % MIX_CHANNELS;
        _channelVoices[channel] = voice;
        // Halted before the volume changes, or the sound being cut would jump to the new volume
        // first.
        Mix_HaltChannel(channel);
        Mix_Volume(channel, mixerVolume(volume));
        // The mixer counts repeats after the first playing, so three times are passed as 2.
        // `Mix_PlayMusic` takes the full number.
        return effect && Mix_PlayChannel(channel, effect.get(), times - 1) >= 0;
    }

    // With eight channels, voice 9 takes channel 1 from voice 1, and from then on voice 1 gives
    // -1.
    int channelOf(int voice) const { return _channelVoices[voice % MIX_CHANNELS] == voice ? voice % MIX_CHANNELS : -1; }

    // Declared before `_open`, whose initializer needs the audio subsystem running.
    SdlSubsystem _audio{SDL_INIT_AUDIO};
    bool _open;
    int _voices = 0;
    int _trackVoice = 0;
    std::array<int, MIX_CHANNELS> _channelVoices{};
    std::unique_ptr<Mix_Music, MixerDeleter> _track;
    std::map<std::string, std::unique_ptr<Mix_Chunk, MixerDeleter>> _effects;
};

} // namespace

std::shared_ptr<AudioDevice> AudioDevice::open() {
    const QuietErrors quiet;
    auto device = std::make_shared<MixerDevice>();
    return device->isOpen() ? device : nullptr;
}

} // namespace rt
