#pragma once

#include "game/Prelude.h"

namespace game {

/// One track and one effect at a time. A track that ends is followed by the next of the screen's playlist. Both play
/// silently while their switch is off or the application lacks the focus.
class SoundManager : public Object {
public:
    static SoundManager& instance() { return service<SoundManager>(); }

    /// Takes the switches from the configuration.
    SoundManager();

    /// The running track goes on if it is the one asked for.
    void playMusic(const std::string& id);
    /// Cuts the running effect. 0 and 1 both play it once.
    void playSound(const std::string& id, int loops = 1);
    /// With an id, only if that is the last effect played.
    void stopSound(std::string_view id = {});

    /// Each sets and stores its switch, once its channel has played something.
    void changeMusicVolume(bool on);
    void changeSoundVolume(bool on);

    /// Silence and restore the track when the focus goes and comes.
    void muteSound();
    void unmuteSound();

    /// The setters store the switch in the configuration.
    bool musicOn() const { return _musicOn; }
    void setMusicOn(bool on);
    bool soundOn() const { return _soundOn; }
    void setSoundOn(bool on);

    /// The current track and the last effect; null before the first.
    const SoundChannel* musicChannel() const { return _musicChannel; }
    const SoundChannel* soundChannel() const { return _soundChannel; }

private:
    void startTrack(const std::string& id);
    void onTrackEnded();

    Ref<SoundChannel> _musicChannel;
    Ref<SoundChannel> _soundChannel;
    bool _musicOn;
    bool _soundOn;
};

} // namespace game
