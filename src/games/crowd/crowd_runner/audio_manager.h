#pragma once

#include "engine/audio/audio_source.h"
#include "shell/sound/clip_list.h"
#include "shell/util/sole_instance.h"

namespace funfair::crowd_runner {

/// The game's music and effects by name, with two families of hits and deaths that are kept from piling up. It is
/// silent while the shell's music switch is off.
class AudioManager : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<AudioManager> instance;

    ClipList soundEffects;
    ClipList musics;
    Ref<AudioSource> musicSource, soundSource;

    void play(std::string_view name, bool loops);
    void stop() { musicSource->stop(); }
    void stopAudio();
    /// At once when `delay` is 0.
    void playOneShot(std::string_view clipName, float volume, float delay);
    void playHitEffect(int limitPlay, float volume);
    void playDeathEffect(int limitPlay, float volume);

private:
    static bool isOn();
    /// Plays it and counts it in `count` until it ends.
    void playCounted(const AudioClipPtr& clip, float volume, int& count);

    int deathEffectsPlaying = 0;
    int hitEffectsPlaying = 0;
};

}  // namespace funfair::crowd_runner
