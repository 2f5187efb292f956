#pragma once

#include "engine/audio/audio_source.h"
#include "shell/data/prefs_utils.h"
#include "shell/sound/audio_container.h"
#include "shell/util/singleton.h"

namespace funfair {

/// Lends clips to the AudioController for as long as its object is active. They go before the controller's own.
class LentClips : public Component {
public:
    AudioContainerSO commonSound;
    AudioContainerSO musics;

    /// Known to the controller from the start, so that even the creation steps before its own can play its clips.
    LentClips();
};

/// Plays effects, music and ambience by name, if the player's switches allow. An unknown name is only a warning.
class AudioController : public Singleton<AudioController> {
public:
    /// Only 1 is on. Music covers ambience too.
    static constexpr StoredInt MusicSetting{"music_setting", 1};
    static constexpr StoredInt SoundSetting{"sound_setting", 1};

    /// `musics` holds the ambience loops and the player's sounds as well.
    AudioContainerSO commonSound;
    AudioContainerSO musics;
    Ref<AudioSource> soundPlayer, musicPlayer, ambiencePlayer, Player;

    void PlayOneShot(std::string_view clipName, float volume = 1, float delay = 0);
    void PlayOneShot(const AudioClipPtr& clip, float volume = 1, float delay = 0);
    void PlayMusic(std::string_view clipName, float volume = 1, bool isLoop = true);
    void PlayMusic(const AudioClipPtr& clip, float volume = 1, bool isLoop = true);
    void PlayAmbience(std::string_view clipName, float volume = 1, bool isLoop = true);
    /// Only another of its kind, or the end of the game, stops it.
    void PlayPlayerSound(std::string_view clipName, float volume = 1, bool isLoop = false);

    /// All but the player's sound.
    void StopAll();
    void StopMusic() { musicPlayer->stop(); }
    void StopSound() { soundPlayer->stop(); }
    void StopAmbience() { ambiencePlayer->stop(); }

    /// Also makes the music that is playing loud or silent.
    void EnableMusic(int status);
    void EnableSound(int status) { SoundSetting.set(status); }
    static bool isMusicOn() { return MusicSetting.get() == 1; }
    static bool isSoundOn() { return SoundSetting.get() == 1; }

private:
    void onCreate() override;
    Routine playLater(AudioClipPtr clip, float volume, float delay);
};

}  // namespace funfair
