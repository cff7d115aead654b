/*
 * Plays music and effects through one channel each. `playMusic` starts a track, and when its
 * channel reports COMPLETE, `onTrackEnded` picks the next from the playlist of the screen then on
 * show. Switches and focus change the volume and never stop a channel, so a silenced track keeps
 * its place in the playlist.
 */
#include "game/core/SoundManager.h"

#include "game/core/Core.h"

namespace game {
namespace {

constexpr double MUSIC_VOLUME = 0.3;
constexpr double EFFECT_VOLUME = 1;

std::vector<std::string> currentPlaylist() {
    // Tested first, because the menu can lie over a running game whose current scene is still set.
    if (displayLayers().menuLayer()->numChildren() > 0)
        return {"music_menu"};
    if (GameManager::instance().currentScene() == Constants::GAME_SCENE_ON)
        return {"music_scene", "music_menu"};
    return {"music_ho"};
}

// With music on but no focus, a new track starts at 0, and `unmuteSound` later raises it to 0.3.
double startingVolume(bool switchedOn, double full) {
    return switchedOn && Main::instance().hasFocus() ? full : 0;
}

} // namespace

SoundManager::SoundManager() : _musicOn(DataManager::instance().music()), _soundOn(DataManager::instance().sound()) {}

void SoundManager::playMusic(const std::string& id) {
    if (!_musicChannel || _musicChannel->soundName() != id)
        startTrack(id);
}

void SoundManager::playSound(const std::string& id, int loops) {
    _soundChannel.destroyAndReset();
    _soundChannel = make<SoundChannel>(SoundKind::Effect, id, loops, startingVolume(_soundOn, EFFECT_VOLUME));
}

void SoundManager::stopSound(std::string_view id) {
    if (_soundChannel && (id.empty() || id == _soundChannel->soundName()))
        _soundChannel->stop();
}

void SoundManager::changeMusicVolume(bool on) {
    if (!_musicChannel)
        return;
    setMusicOn(on);
    _musicChannel->setVolume(on ? MUSIC_VOLUME : 0);
}

void SoundManager::changeSoundVolume(bool on) {
    if (!_soundChannel)
        return;
    setSoundOn(on);
    _soundChannel->setVolume(on ? EFFECT_VOLUME : 0);
}

// Leaves `_musicOn` alone, so that `unmuteSound` can tell a lost focus from music the player has
// switched off.
void SoundManager::muteSound() {
    if (_musicChannel)
        _musicChannel->setVolume(0);
}

void SoundManager::unmuteSound() {
    if (_musicChannel && _musicOn)
        _musicChannel->setVolume(MUSIC_VOLUME);
}

void SoundManager::setMusicOn(bool on) {
    _musicOn = on;
    DataManager::instance().setMusic(on);
}

void SoundManager::setSoundOn(bool on) {
    _soundOn = on;
    DataManager::instance().setSound(on);
}

void SoundManager::startTrack(const std::string& id) {
    _musicChannel.destroyAndReset();
    _musicChannel = make<SoundChannel>(SoundKind::Music, id, 1, startingVolume(_musicOn, MUSIC_VOLUME));
    _musicChannel->addListener(Event::COMPLETE, this, &SoundManager::onTrackEnded);
}

void SoundManager::onTrackEnded() {
    // Copied, because `startTrack` destroys the channel that gave the name.
    const std::string ended = _musicChannel->soundName();
    const auto playlist = currentPlaylist();
    const auto place = std::ranges::find(playlist, ended);
    // A track outside the playlist repeats: "music_scene" ending on the sea chart, whose list is
    // just "music_ho", starts again. On the island "music_scene" leads to "music_menu", and that,
    // as the last entry, back to "music_scene".
    if (place == playlist.end())
        startTrack(ended);
    else
        startTrack(place + 1 == playlist.end() ? playlist.front() : place[1]);
}

} // namespace game
