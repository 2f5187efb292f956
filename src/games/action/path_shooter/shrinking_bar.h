#pragma once

#include "prelude/prelude.h"

namespace funfair::path_shooter {

/// A hit-point bar whose trailing part catches up in steps.
class ShrinkingBar : public Component {
public:
    Ref<Object> fill, trail;
    float trailSeconds = 0.05f;

    void setFill(float normalizeAmount);
    void deactivate() { object().setActive(false); }

private:
    void onFrame() override;
    static void setWidth(Object& bar, float fraction);

    float trailLeft_ = 0;
};

}  // namespace funfair::path_shooter
