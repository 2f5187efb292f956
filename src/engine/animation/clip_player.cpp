/*
 * Plays one clip at a time on scene objects. crossFade() sets the playhead and the fade, and each
 * advance() moves the head, poses the objects and then raises the marks it passed. Listeners may
 * start another clip meanwhile, which starts_ reveals.
 */
#include "engine/animation/clip_player.h"

#include "engine/scene/object.h"

namespace engine {

ClipPlayer& ClipPlayer::add(SharedClip clip) {
    const auto same = std::ranges::find(clips_, clip->name(), [](const SharedClip& other) { return other->name(); });
    if (same == clips_.end()) {
        // Order matters: play() without a name takes the first clip. A replacement keeps its
        // predecessor's place.
        clips_.push_back(std::move(clip));
    } else {
        *same = std::move(clip);
    }
    return *this;
}

SharedClip ClipPlayer::clip(std::string_view name) const {
    for (const SharedClip& clip : clips_) {
        if (clip->name() == name) return clip;
    }
    return {};
}

void ClipPlayer::play() {
    play(clips_.empty() ? "" : clips_.front()->name());
}

void ClipPlayer::crossFade(std::string_view name, float seconds) {
    const SharedClip next = clip(name);
    if (!next) return Log::error("on {}: there is no clip \"{}\"", object().path(), name);
    playing_ = next;
    head_ = Playhead(next->loops());
    fadeLeft_ = seconds;
    ++starts_;
    if (seconds <= 0) targets_.apply(object(), *next, 0, 1);
}

void ClipPlayer::onEnable() {
    Animated::onEnable();
    if (playsOnEnable) play();
}

void ClipPlayer::advance(float seconds) {
    if (!playing_) return;
    // Held here because stop() or a listener can let go of playing_ while the clip is still in
    // use.
    const SharedClip clip = playing_;
    const int start = starts_;
    head_.advance(seconds / clip->length());
    const bool ended = !head_.loops() && head_.hasReachedEnd();
    // Stopping before the marks are raised leaves a clip started by a listener running.
    if (ended) stop();

    // Covering this step's share of the way that is left arrives just as the fade ends.
    const float weight = ended || fadeLeft_ <= seconds ? 1 : seconds / fadeLeft_;
    // With 0.5 seconds left and steps of 0.25, the weights are 0.5 and 1, and stay 1 afterwards.
    fadeLeft_ -= seconds;
    targets_.apply(object(), *clip, ended ? 1 : head_.phase(), weight);

    for (const Clip::Mark& mark : clip->marks()) {
        // Once a listener has started a clip, head_ belongs to that one, so the old clip's
        // remaining marks are dropped.
        for (int times = head_.timesPassed(mark.phase); times > 0 && start == starts_; --times) marked(mark.name);
    }
}

}  // namespace engine
