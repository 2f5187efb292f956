#pragma once

#include "engine/ui/button.h"
#include "prelude/prelude.h"

namespace funfair {

/// A game's own light lose panel. Its button only closes it and asks for an interstitial: the game listens to the same
/// button to restart.
class LoseController : public Component {
public:
    Ref<ui::Button> buttonRetry;

private:
    void onCreate() override;
};

}  // namespace funfair
