#pragma once

#include "prelude/prelude.h"

namespace funfair::VanTorTab {

class VantorTabUIManager;

/// A screen of the game's own.
class ScreenUI : public Component {
public:
    Ref<VantorTabUIManager> uiManager;

    virtual void Initialize(VantorTabUIManager& manager) { uiManager = manager; }
    virtual void Active() { object().setActive(true); }
    virtual void Deactive() { object().setActive(false); }
};

}  // namespace funfair::VanTorTab
