/*
 * Turns tables of sound names into clip lists on a root object, either as lists alone or inside a
 * manager that also gets two audio sources of its own, one for music and one for sounds.
 */
#include "shell/content/sounds.h"

namespace funfair::shell {

void addSounds(Object& root, SoundTable effects, SoundTable music) {
    auto& lent = root.add<LentClips>();
    lent.commonSound.clips = kit::audioClips(effects);
    lent.musics.clips = kit::audioClips(music);
}

AudioManager& addAudioManager(Object& root, SoundTable effects, SoundTable music) {
    const Ref musicSource = root.add<AudioSource>();
    const Ref soundSource = root.add<AudioSource>();
    auto& manager = root.add<AudioManager>();
    manager.soundsFx.clips = kit::audioClips(effects);
    manager.musics.clips = kit::audioClips(music);
    manager.musicSource = musicSource;
    manager.soundSource = soundSource;
    return manager;
}

}  // namespace funfair::shell
