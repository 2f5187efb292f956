#include "games/stealth/babyhide/sound.h"

#include "foundation/settings/player_prefs_util.h"

namespace funfair::BHAS {

void BHAS_SoundManager::onEnable() {
    soundEff->volume = PlayerPrefsUtil::EnableFxSetting.get() ? 1.0f : 0.0f;
    soundBG->volume = PlayerPrefsUtil::EnableMusicSetting.get() ? volumeMusicBg : 0.0f;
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
