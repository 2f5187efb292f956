#pragma once

#include "engine/audio/audio_source.h"
#include "shell/sound/clip_list.h"
#include "shell/util/sole_instance.h"

namespace funfair {

/// The older sound service, which ignores the player's switches. A game that uses it carries one in its own template,
/// so its sounds end with the game. A name that it does not have plays nothing.
class AudioManager : public Component {
public:
    /// The one created last.
    static inline SoleInstance<AudioManager> instance;

    ClipList soundsFx;
    ClipList musics;
    Ref<AudioSource> musicSource, soundSource;
    /// The effects that were started in the last fifth of a second.
    int playing = 0;

    void play(std::string_view name, bool loops = true);
    void playOneShot(std::string_view name, float volume = 1);
    /// Stops the music and the effects.
    void stop();
    /// These three are for the music alone.
    void stopMusic() { musicSource->stop(); }
    void pause() { musicSource->pause(); }
    void resume() { musicSource->play(); }

private:
    void onCreate() override { instance.set(*this); }
};

}  // namespace funfair
