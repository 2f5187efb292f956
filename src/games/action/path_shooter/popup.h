#pragma once

#include "prelude/prelude.h"

namespace funfair::path_shooter {

class Hud;

/// A popup of the game's own.
class Popup : public Component {
public:
    Ref<Hud> hud;
    Callback<> onClose;

    virtual void initialize(Hud& manager) { hud = manager; }
    virtual void show(Callback<> close);
    /// Runs the close action once.
    virtual void hide();
};

}  // namespace funfair::path_shooter
