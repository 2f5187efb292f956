#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "prelude/prelude.h"

namespace funfair::prophide {

class MenuScreen;

/// An offer of another skin for one rewarded advertisement.
class SkinChoice : public Component {
public:
    int skinId = 2;
    Ref<ui::Image> skinPicture;
    Ref<ui::Button> skinButton;
    Ref<MenuScreen> menuScreen;

    void initialize(MenuScreen& menu, int skin, Sprite sprite);
    void choose();
};

}  // namespace funfair::prophide
