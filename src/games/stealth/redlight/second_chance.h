#pragma once

#include "engine/ui/button.h"
#include "prelude/prelude.h"

namespace funfair::redlight {

/// The race's own offer of a revive. It stays closed while the shell's lose panel makes that offer.
class SecondChance : public Component {
public:
    Ref<ui::Button> reviveButton, notReviveButton;

private:
    void onCreate() override;
    void askForAdvertisement();
    void revive();
    void giveUp();
};

}  // namespace funfair::redlight
