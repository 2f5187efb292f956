#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "prelude/prelude.h"

namespace funfair::redlight {

/// The giant toy at the far end, which sings with its back turned and then looks round.
class Doll : public Component {
public:
    /// Turns with its gaze: unturned, it looks away from the runners.
    Ref<Object> range;
    Ref<Animator> animator;
    Ref<AudioSource> source;
    /// A song for each length of green light.
    std::vector<AudioClipPtr> audioClips;

    void chooseSong(int variant) { source->clip = audioClips[variant]; }
    void sing();
    void pauseSong() { source->pause(); }
    void resumeSong() { source->play(); }

    void openEyes();
    void closeEyes();
    /// Falls silent and drops its gesture.
    void refresh();

private:
    void onFirstFrame() override { chooseSong(0); }
    void idleOpen() { act("IdleOpen"); }
    void act(std::string_view state) { animator->crossFade(state, 0, Animator::kUpperLayer); }

    bool isOpen_ = false;
};

}  // namespace funfair::redlight
