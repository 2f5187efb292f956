#pragma once

#include "prelude/prelude.h"

namespace funfair::path_shooter {

class Hud;

/// A screen of the game's own.
class HudScreen : public Component {
public:
    Ref<Hud> hud;

    virtual void initialize(Hud& manager) { hud = manager; }
    virtual void activate() { object().setActive(true); }
    virtual void deactivate() { object().setActive(false); }
};

}  // namespace funfair::path_shooter
