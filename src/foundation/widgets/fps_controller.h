#pragma once

#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair {

/// Shows the smoothed frame time over everything else.
class FpsController : public Component {
public:
    /// The label's top left corner, in fractions of the screen from its own top left.
    float xShow = 0;
    float yShow = 0.5f;

private:
    void onCreate() override;
    void onFrame() override;

    float deltaTime_ = 0;
    Ref<ui::Label> label_;
};

}  // namespace funfair
