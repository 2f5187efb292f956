#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "prelude/prelude.h"

namespace funfair::BHAS {

/// The game's music and effects, on two sources of its own that follow the player's music and effects settings.
class BHAS_SoundManager : public Component {
public:
    Ref<AudioSource> soundBG;
    float volumeMusicBg = 0.7f;
    Ref<AudioSource> soundEff;

    AudioClipPtr musicBgMenu;
    AudioClipPtr musicBgPlay;
    AudioClipPtr effKill;
    AudioClipPtr effMaleDie;
    AudioClipPtr effFemaleDie;
    AudioClipPtr effTimeOut;
    AudioClipPtr effWin;
    AudioClipPtr effLose;

    /// Nothing for no clip; a clip that is already on plays on from the start.
    void playSoundBG(const AudioClipPtr& clip);
    void playSoundFx(const AudioClipPtr& clip);
    void stopSoundBG();

private:
    /// The settings are read here, so a change during a level is heard from the next one.
    void onEnable() override;
};

}  // namespace funfair::BHAS
