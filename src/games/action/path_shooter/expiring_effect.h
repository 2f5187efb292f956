#pragma once

#include "prelude/prelude.h"

namespace funfair::path_shooter {

/// Removes its object a moment after it appears: for short-lived marks and bursts.
class ExpiringEffect : public Component {
public:
    float lifeSeconds = 0.8f;

private:
    void onCreate() override { object().destroy(lifeSeconds); }
};

}  // namespace funfair::path_shooter
