#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "prelude/prelude.h"

namespace funfair::babyhide {

/// The game's music and effects, on two sources of its own that follow the player's music and effects settings.
class SoundManager : public Component {
public:
    Ref<AudioSource> music;
    float musicVolume = 0.7f;
    Ref<AudioSource> effects;

    AudioClipPtr menuMusic;
    AudioClipPtr gameMusic;
    AudioClipPtr killSound;
    AudioClipPtr boyCry;
    AudioClipPtr girlCry;
    AudioClipPtr timeOutSound;
    AudioClipPtr winSound;
    AudioClipPtr loseSound;

    /// Nothing for no clip; a clip that is already on plays on from the start.
    void playMusic(const AudioClipPtr& clip);
    void playEffect(const AudioClipPtr& clip);
    void stopMusic();

private:
    /// The settings are read here, so a change during a level is heard from the next one.
    void onEnable() override;
};

}  // namespace funfair::babyhide
