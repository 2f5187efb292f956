#include "games/stealth/babyhide/sound.h"

#include "foundation/settings/player_prefs_util.h"

namespace funfair::babyhide {

void SoundManager::onEnable() {
    effects->volume = PlayerPrefsUtil::EnableFxSetting.get() ? 1.0f : 0.0f;
    music->volume = PlayerPrefsUtil::EnableMusicSetting.get() ? musicVolume : 0.0f;
}

void SoundManager::playMusic(const AudioClipPtr& clip) {
    if (!clip) return;
    if (music->clip != clip) music->clip = clip;
    music->play();
}

void SoundManager::playEffect(const AudioClipPtr& clip) {
    if (clip) effects->playOneShot(clip);
}

void SoundManager::stopMusic() {
    music->stop();
}

}  // namespace funfair::babyhide
