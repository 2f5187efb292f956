#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "prelude/prelude.h"

namespace funfair::HN {

class MenuScreen;

/// An offer of another skin for one rewarded advertisement.
class ChangerPlayer : public Component {
public:
    int idPlayer = 2;
    Ref<ui::Image> skinImg;
    Ref<ui::Button> bnt;
    Ref<MenuScreen> menuScreen;

    void initialize(MenuScreen& menu, int skin, Sprite sprite);
    void switchPlayer();
};

}  // namespace funfair::HN
