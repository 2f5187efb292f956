#pragma once

#include "engine/ui/button.h"
#include "prelude/prelude.h"

namespace funfair::prophide {

/// The guide of the first tutorial level: a line from the player to where the player's item belongs.
class TutorialLine : public Component {
public:
    /// Stretched along its z from the first point to the second.
    Ref<Object> lineRenderer;
    Ref<Object> lineTarget;
    Ref<Object> walker;
    /// Shown while the player is far off, and the hand once near, until the player is hidden.
    Ref<Object> teddy, lessonHand;
    float nearDistance = 6;
    float distanceLeft = 0;

private:
    /// The hand taps the place where the item belongs, until the end-hide button shows, which it then taps in its
    /// own place on the screen.
    void placeHand(bool isOnTarget);

    void onFirstFrame() override;
    void onFrame() override;
    /// The hand is the in-game screen's, and must not outlast the line.
    void onDisable() override;

    Ref<ui::Button> endHideButton_;
    Vec2 handAnchor_{0.5f}, handPosition_{0};
};

}  // namespace funfair::prophide
