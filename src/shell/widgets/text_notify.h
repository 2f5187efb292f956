#pragma once

#include <string>

#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair {

/// A notice that sinks, fades and hides itself. Its object has a ui::Group.
class TextNotify : public Component {
public:
    Ref<ui::Label> text;
    /// How long it shows, of which the last second fades.
    float seconds = 3;

    /// One that is still showing starts again from its first place.
    void display(std::string message);

private:
    void finish();

    Vec3 startPosition_{0};
    Tween sinking_;
    Tween fading_;
};

}  // namespace funfair
