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
    /// The figure, under `range`, which shows the turns in curves of their own: it comes round to face the runners
    /// only as the light's word turns red, and turns its back at once when the light turns green, so that its face
    /// never says otherwise than the word. The gaze turns evenly over both, and the figure, under a GREEN LIGHT,
    /// faced the runners at the start of a green and long before its end.
    Ref<Object> body;
    /// The middle of its head, where the gaze that catches a runner starts.
    Ref<Object> eyes;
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
    void onLateFrame() override;
    void turnBody(float to, bool isToLook);
    void idleOpen() { act("IdleOpen"); }
    void act(std::string_view state) { animator->crossFade(state, 0, Animator::kUpperLayer); }

    bool isOpen_ = false;
    /// The figure's turn about the vertical, in the doll's own frame: 180 faces the runners, as at the start, and so
    /// does -180, which it comes round to; 0 is its back to them.
    float yaw_ = 180;
    float turnFrom_ = 180;
    float turnFor_ = 0;
    bool isTurning_ = false;
    bool isTurnToLook_ = false;
};

}  // namespace funfair::redlight
