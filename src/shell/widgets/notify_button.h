#pragma once

#include "engine/ui/image.h"
#include "prelude/prelude.h"

namespace funfair {

/// Sends out a ripple for ever, to draw the eye to a button.
class NotifyButton : public Component {
public:
    /// It grows to twenty times its size as it fades.
    Ref<ui::Image> target;

private:
    void onFirstFrame() override;
};

}  // namespace funfair
