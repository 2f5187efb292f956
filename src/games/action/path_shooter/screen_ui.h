/*
 * Gives screens a shared base that keeps the manager passed to initialize and shows or hides the
 * screen's whole object.
 */
#pragma once

#include "prelude/prelude.h"

namespace funfair::VanTorTab {

class VantorTabUIManager;

/// A screen of the game's own.
class ScreenUI : public Component {
public:
    Ref<VantorTabUIManager> uiManager;

    virtual void initialize(VantorTabUIManager& manager) { uiManager = manager; }
    virtual void activate() { object().setActive(true); }
    virtual void deactivate() { object().setActive(false); }
};

}  // namespace funfair::VanTorTab
