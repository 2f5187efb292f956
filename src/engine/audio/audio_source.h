#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// What can be set on an AudioSource. Volume, pitch, loop and mute also act on what is already playing.
struct AudioSettings {
    /// What the next `play` starts.
    AudioClipPtr clip;
    /// May be above 1.
    float volume = 1;
    /// Speed of playback: 2 is an octave higher and half as long.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    /// For sound that is not the game's, such as an advertisement: the listener's volume and pause pass it by.
    bool ignoresListener = false;
};

/// Plays one clip at a time, and any number of one-shots over it. It is heard the same wherever its object is.
///
/// What it reports follows the unscaled clock, with or without a sound card. It falls silent when it is disabled or
/// its object deactivated, and starts nothing until it is back.
class AudioSource : public Component, public AudioSettings {
public:
    using Options = AudioSettings;
    explicit AudioSource(Options options = {}) : AudioSettings(std::move(options)) {}

    /// Starts `clip` from its beginning, or goes on from where that same clip was paused.
    void play();
    /// Plays a clip once over whatever is playing, at this source's volume times `volumeScale`.
    void playOneShot(const AudioClipPtr& shot, float volumeScale = 1);
    /// These three act on the one-shots too.
    void pause();
    void resume();
    void stop();

    /// Whether the clip or a one-shot is under way and this source is not paused.
    bool isPlaying() const;
    /// Seconds into the clip; 0 when it is stopped.
    float time() const;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
