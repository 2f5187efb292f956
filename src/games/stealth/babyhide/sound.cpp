/*
 * Plays a game's music and effects through two audio sources, whose volumes are set from the
 * player's settings when the component is enabled.
 */
#include "games/stealth/babyhide/sound.h"

#include "foundation/settings/shared_settings.h"

namespace funfair::babyhide {

void SoundManager::onEnable() {
    effects->volume = SharedSettings::enableFxSetting.get() ? 1.0f : 0.0f;
    // Muting is by zero volume alone, so playMusic needs no check of the setting.
    music->volume = SharedSettings::enableMusicSetting.get() ? musicVolume : 0.0f;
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
