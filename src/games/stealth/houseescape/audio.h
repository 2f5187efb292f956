#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "shell/util/sole_instance.h"

namespace funfair::houseescape {

/// The game's own music and sound, under its own two switches, which are apart from the shell's.
class AudioManager : public Component {
public:
    static inline SoleInstance<AudioManager> instance;

    std::vector<AudioClipPtr> effectClips;
    std::vector<AudioClipPtr> musics;
    Ref<AudioSource> musicSource;
    Ref<AudioSource> soundSource;

    static bool musicOn();
    static bool soundOn();

    /// Plays `clip` as the music, while music is on.
    void play(const AudioClipPtr& clip, bool isLooping = true);
    /// Plays `clip` once after `delay` seconds, while sound is on.
    void playOneShot(const AudioClipPtr& clip, float volume = 1, float delay = 0);
    void stop();

private:
    void onCreate() override { instance.set(*this); }
};

/// A sound of its own beside a source: a chase that counts as music, or a door's creaks.
class AudioPlayer : public Component {
public:
    /// Plays as soon as it is made. Clear it for a sound that waits for its moment.
    bool playOnAwake = true;
    bool isOneShot = false;
    bool isLoop = false;
    float volume = 1;
    AudioClipPtr audioClip;

    /// Only while music is on, and only for a player that is not a one-shot one.
    void play();
    /// Only while sound is on, and only for a one-shot player.
    void playOneShot(float shotVolume);
    /// Only while sound is on.
    void playOneShot(const AudioClipPtr& clip, float shotVolume);
    void stop();

private:
    void onCreate() override;

    Ref<AudioSource> source_;
};

}  // namespace funfair::houseescape
