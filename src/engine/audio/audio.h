#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"

/// What concerns all sound at once. It all belongs to the current world.
namespace engine::audio {

/// Makes sound audible. Returns at once and opens the sound card in the background; with no card it stays silent.
/// Only a host calls this. Without it nothing is decoded, and everything else behaves the same.
void openDevice();

/// Plays a clip once, with no source: it runs to its end whatever happens to the scene.
void play(const AudioClipPtr& clip, float volume = 1, float pitch = 1);

/// Scales every sound of the game. 1 at first.
void setListenerVolume(float volume);
float listenerVolume();

/// The game's own global pause: sounds stand still, and those started meanwhile wait. They still count as playing.
void setPaused(bool paused);
bool isPaused();

/// Fires each time a clip is started.
Event<const AudioClip&>& onPlay();

/// Clips and one-shots that are under way and not paused by their source.
int playingCount();

/// While one exists all sound stands still, from that moment and even if no frame runs: for a full-screen
/// advertisement or a minimised window. It leaves the game's own pause and volume alone.
class Hold {
public:
    Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold();

private:
    Ref<class Mixer> mixer_;
};

}  // namespace engine::audio
