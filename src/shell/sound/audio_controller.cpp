/*
 * Plays clips on four separate sources, so that one kind can be stopped or replaced without the
 * others. A request by name checks the player's switch, looks through the lenders' lists and then
 * the controller's own, and hands the clip to a source. One-shots go to `soundPlayer`; the other
 * kinds restart their source with the new clip.
 */
#include "shell/sound/audio_controller.h"

#include "engine/scene/world.h"

namespace funfair {
namespace {

struct Lenders : Service {
    /// The newest first.
    std::vector<Ref<LentClips>> all;
};

// `lent` picks which of a lender's two lists to search. Lenders are searched without a warning, so
// a name is reported only when the controller's own list lacks it too.
AudioClipPtr findClip(std::string_view name, ClipList LentClips::*lent, const ClipList& own) {
    for (const Ref<LentClips>& lender : service<Lenders>().all) {
        if (!lender || !lender->isActiveAndEnabled()) continue;
        if (AudioClipPtr clip = ((*lender).*lent).find(name)) return clip;
    }
    return own.getClip(name);
}

void restart(AudioSource& source, const AudioClipPtr& clip, float volume, bool isLoop) {
    // A clip that was not found leaves the source playing what it had.
    if (!clip) return;
    source.clip = clip;
    source.loop = isLoop;
    source.volume = volume;
    source.play();
}

}  // namespace

LentClips::LentClips() {
    auto& all = service<Lenders>().all;
    // References to lenders that are gone equal null; dropping them here keeps the list from
    // growing without end.
    std::erase(all, nullptr);
    all.insert(all.begin(), this);
}

void AudioController::onCreate() {
    for (Ref<AudioSource>* source : {&soundPlayer, &musicPlayer, &ambiencePlayer, &playerSoundPlayer}) {
        if (!*source) *source = object().add<AudioSource>();
    }
    scenes::keep(object());
}

void AudioController::playOneShot(std::string_view clipName, float volume, float delay) {
    // The switch is tested before the search, so a silenced effect gives no warning either.
    if (isSoundOn()) playOneShot(findClip(clipName, &LentClips::commonSound, commonSound), volume, delay);
}

void AudioController::playOneShot(const AudioClipPtr& clip, float volume, float delay) {
    if (!isSoundOn() || !clip) return;
    if (delay > 0) {
        run(playLater(clip, volume, delay));
    } else {
        soundPlayer->playOneShot(clip, volume);
    }
}

// The clip is taken by value because the routine outlives the call that started it, and a
// reference could dangle during the wait.
Routine AudioController::playLater(AudioClipPtr clip, float volume, float delay) {
    co_await seconds(delay);
    soundPlayer->playOneShot(clip, volume);
}

void AudioController::playMusic(std::string_view clipName, float volume, bool isLoop) {
    if (isMusicOn()) playMusic(findClip(clipName, &LentClips::musics, musics), volume, isLoop);
}

void AudioController::playMusic(const AudioClipPtr& clip, float volume, bool isLoop) {
    if (isMusicOn()) restart(*musicPlayer, clip, volume, isLoop);
}

void AudioController::playAmbience(std::string_view clipName, float volume, bool isLoop) {
    if (isMusicOn()) restart(*ambiencePlayer, findClip(clipName, &LentClips::musics, musics), volume, isLoop);
}

void AudioController::playPlayerSound(std::string_view clipName, float volume, bool isLoop) {
    if (isSoundOn()) restart(*playerSoundPlayer, findClip(clipName, &LentClips::musics, musics), volume, isLoop);
}

void AudioController::stopAll() {
    stopMusic();
    stopSound();
    stopAmbience();
}

void AudioController::enableMusic(int status) {
    musicSetting.set(status);
    // The source is muted, not stopped, so the track runs on unheard and comes back further along.
    musicPlayer->volume = isMusicOn() ? 1 : 0;
}

}  // namespace funfair
