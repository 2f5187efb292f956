#pragma once

#include "engine/animation/clip.h"
#include "engine/ui/image.h"
#include "prelude/prelude.h"

namespace funfair {

/// Adapts two buttons of the lose panel to the way that going on is paid for, each time it is enabled.
class SwitchGameLose : public Component {
public:
    /// The entrance when going on costs a rewarded advertisement, and the one otherwise.
    SharedClip rewardedEntrance, plainEntrance;
    /// The pictures of the two buttons, which have four and three children to choose from.
    Ref<ui::Image> replayPicture, nextPicture;
    bool isSwap = false;

private:
    void onEnable() override;
    void swapAreas();
};

}  // namespace funfair
