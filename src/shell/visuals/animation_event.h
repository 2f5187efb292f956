#pragma once

#include <vector>

#include "prelude/prelude.h"

namespace funfair {

/// Passes the numbered events of an animation on to whoever listens.
class AnimationEvent1 : public Component {
public:
    std::vector<Event<>> action;

    void CallEvent(int i) const {
        if (i >= 0 && i < std::ssize(action)) action[i]();
    }
};

}  // namespace funfair
