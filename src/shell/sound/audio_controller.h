#pragma once

#include "engine/audio/audio_source.h"
#include "shell/data/shell_settings.h"
#include "shell/sound/clip_list.h"
#include "shell/util/singleton.h"

namespace funfair {

/// Lends clips to the AudioController for as long as its object is active. They go before the controller's own.
class LentClips : public Component {
public:
    ClipList commonSound;
    ClipList musics;

    /// Known to the controller from the start, so that even the creation steps before its own can play its clips.
    LentClips();
};

/// Plays effects, music and ambience by name, if the player's switches allow. An unknown name is only a warning.
class AudioController : public Singleton<AudioController> {
public:
    /// Only 1 is on. Music covers ambience too.
    static constexpr StoredInt musicSetting{"music_setting", 1};
    static constexpr StoredInt soundSetting{"sound_setting", 1};

    /// `musics` holds the ambience loops and the player's sounds as well.
    ClipList commonSound;
    ClipList musics;
    Ref<AudioSource> soundPlayer, musicPlayer, ambiencePlayer, playerSoundPlayer;

    void playOneShot(std::string_view clipName, float volume = 1, float delay = 0);
    void playOneShot(const AudioClipPtr& clip, float volume = 1, float delay = 0);
    void playMusic(std::string_view clipName, float volume = 1, bool isLoop = true);
    void playMusic(const AudioClipPtr& clip, float volume = 1, bool isLoop = true);
    void playAmbience(std::string_view clipName, float volume = 1, bool isLoop = true);
    /// Only another of its kind, or the end of the game, stops it.
    void playPlayerSound(std::string_view clipName, float volume = 1, bool isLoop = false);

    /// All but the player's sound.
    void stopAll();
    void stopMusic() { musicPlayer->stop(); }
    void stopSound() { soundPlayer->stop(); }
    void stopAmbience() { ambiencePlayer->stop(); }

    /// Also makes the music that is playing loud or silent.
    void enableMusic(int status);
    void enableSound(int status) { soundSetting.set(status); }
    static bool isMusicOn() { return musicSetting.get() == 1; }
    static bool isSoundOn() { return soundSetting.get() == 1; }

private:
    void onCreate() override;
    Routine playLater(AudioClipPtr clip, float volume, float delay);
};

}  // namespace funfair
