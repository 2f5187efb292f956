#pragma once

#include "engine/ui/button.h"
#include "prelude/prelude.h"

namespace funfair {

/// The button that shows a booster until it is used.
class SkillButton : public Component {
public:
    Ref<ui::Button> button;
    Ref<ui::Image> icon;
    Ref<ui::Label> caption;
    /// How high up the right edge it comes to rest, as a share of the screen's height: the middle unless a game's
    /// field needs that place.
    float restHeight = 0.5f;

    /// Shows it with this picture. None, or one named "ads", hides it.
    void activate(const Sprite& sprite);
    /// Puts it where it rests on the right edge.
    void comeToRest();
};

}  // namespace funfair
