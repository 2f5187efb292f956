#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/clip.h"
#include "engine/animation/playhead.h"
#include "engine/core/event.h"

namespace engine {

/// Plays one clip at a time on the objects at and below its own: popups, doors, traps. For states and bones see
/// Animator.
class ClipPlayer : public Animated {
public:
    /// Whether the first clip starts each time the player is enabled.
    bool playsOnEnable = false;
    /// Raised with the name of each mark that is passed.
    Event<const std::string&> marked;

    /// Registers a clip under its own name, in place of any that had that name.
    ClipPlayer& add(SharedClip clip);
    /// Null when there is none.
    SharedClip clip(std::string_view name) const;

    /// Starts a clip from its beginning and applies its first pose at once. An unknown name is an error.
    void play(std::string_view name) { crossFade(name, 0); }
    /// The same for the first clip that was added.
    void play();
    /// Starts a clip, and eases the objects into it from wherever they are.
    void crossFade(std::string_view name, float seconds);
    /// Leaves the objects where they are.
    void stop() { playing_ = {}; }

    bool isPlaying() const { return static_cast<bool>(playing_); }
    bool isPlaying(std::string_view name) const { return playing_ && playing_->name() == name; }

private:
    void onEnable() override;
    void onDisable() override { stop(); }
    void advance(float seconds) override;

    std::vector<SharedClip> clips_;
    SharedClip playing_;
    ClipTargets targets_;
    Playhead head_;
    float fadeLeft_ = 0;
    int starts_ = 0;
};

}  // namespace engine
