#pragma once

#include "prelude/prelude.h"

namespace funfair::path_shooter {

/// Shows its object while a toy of the current wave is close enough to catch the player soon, so that a loss never
/// comes unannounced.
class DangerWarning : public Component {
public:
    Ref<Object> warning;

private:
    void onLateFrame() override;
};

}  // namespace funfair::path_shooter
