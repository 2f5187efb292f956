#pragma once

#include "prelude/prelude.h"

namespace funfair::VanTorTab {

/// Removes its object a moment after it appears: for short-lived marks and bursts.
class DestroyAfterTimeParticle : public Component {
public:
    float timeToDestroy = 0.8f;

private:
    void onCreate() override { object().destroy(timeToDestroy); }
};

}  // namespace funfair::VanTorTab
