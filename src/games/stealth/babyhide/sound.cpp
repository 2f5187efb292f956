#include "games/stealth/babyhide/sound.h"

#include "foundation/settings/shared_settings.h"

namespace funfair::BHAS {

void BHAS_SoundManager::onEnable() {
    soundEff->volume = SharedSettings::enableFxSetting.get() ? 1.0f : 0.0f;
    soundBG->volume = SharedSettings::enableMusicSetting.get() ? volumeMusicBg : 0.0f;
}

void BHAS_SoundManager::playSoundBG(const AudioClipPtr& clip) {
    if (!clip) return;
    if (soundBG->clip != clip) soundBG->clip = clip;
    soundBG->play();
}

void BHAS_SoundManager::playSoundFx(const AudioClipPtr& clip) {
    if (clip) soundEff->playOneShot(clip);
}

void BHAS_SoundManager::stopSoundBG() {
    soundBG->stop();
}

}  // namespace funfair::BHAS
