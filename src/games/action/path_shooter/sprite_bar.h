#pragma once

#include "prelude/prelude.h"

namespace funfair::VanTorTab {

/// A hit-point bar whose trailing part catches up in steps.
class SpriteBar : public Component {
public:
    Ref<Object> fillbar, shrinkBar;
    float shrinkTime = 0.05f;

    void UpdateBar(float normalizeAmount);
    void deactivate() { object().setActive(false); }

private:
    void onFrame() override;
    static void setWidth(Object& bar, float fraction);

    float shrinkTimer = 0;
};

}  // namespace funfair::VanTorTab
